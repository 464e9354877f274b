/*
 * Shows the outcome of a purchase: the item, what it cost and, for an Inventory entry, the card
 * capacity on both sides of it. Initialize does this in one pass and reads the player store, so it
 * has to run after the server's answer was taken in; the purchase flow opens the popup from the
 * success callback for that reason.
 */
#include "pages/shop/shop/shop_purchase_completed_popup.h"

#include <string>

#include "app/shell/icon.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/shop/shop/shop_purchase_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Shop {

using ::DTO::Accessor::MessageMasterAccessor;

void ShopPurchaseCompletedPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopPurchaseCompletedPopup>("ShopPurchaseCompletedPopup")
      .Field("_itemIcon", &ShopPurchaseCompletedPopup::_itemIcon)
      .Field("_description", &ShopPurchaseCompletedPopup::_description)
      .Field("_itemName", &ShopPurchaseCompletedPopup::_itemName)
      .Field("_cardMaxContainer", &ShopPurchaseCompletedPopup::_cardMaxContainer)
      .Field("_cardMaxBefore", &ShopPurchaseCompletedPopup::_cardMaxBefore)
      .Field("_cardMaxAfter", &ShopPurchaseCompletedPopup::_cardMaxAfter);
}

void ShopPurchaseCompletedPopup::Initialize(Logic::ShopItem item, int buyCount) {
  if (App::Icon* icon = _itemIcon.get()) icon->Create(item);
  if (UI::TextBase* description = _description.get()) {
    // The cost comes from the same PurchaseCost as in the purchase popup, so both show one figure:
    // 3 pieces at 50 give 150.
    description->SetText(MessageMasterAccessor::GetFormatMessage(MessageDefine::item_purchase_confirm_message,
                                                                 {std::to_string(PurchaseCost(buyCount, item.price))}));
  }
  if (UI::TextBase* name = _itemName.get()) name->SetText(item.Name());
  const bool inventory = item.type == EnumList::ShopItemType::Inventory;
  if (Engine::GameObject* block = _cardMaxContainer.get()) block->SetActive(inventory);
  // Other kinds stop here, with the capacity block hidden and its two texts left unset.
  if (!inventory) return;
  // The answer merged the capacity already: "after" is the present one.
  const std::int64_t after = Player::UserData::data().card;
  const std::int64_t quantity = Game::MasterDataAccessor::shopInventory().Find(item.masterId).quantity;
  // The earlier capacity is worked back from the present one: with 120 now and 2 pieces of
  // quantity 5, it shows 110.
  if (UI::TextBase* text = _cardMaxBefore.get()) text->SetText(std::to_string(after - buyCount * quantity));
  if (UI::TextBase* text = _cardMaxAfter.get()) text->SetText(std::to_string(after));
}

}  // namespace Velmo::Pages::Shop

/*
 * Fills a popup with one shop entry: icon, name, description, event note and rewards. Each of the
 * upper parts is tested on its own, so a missing handle skips just that part, while the reward
 * rows need both the template and the content object. The rows are copies of the template, made in
 * reward order and kept as handles in `_rows`.
 */
#include "pages/shop/shop/shop_item_detail_popup.h"

#include <string>

#include "app/shell/icon.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Shop {

using ::DTO::Accessor::MessageMasterAccessor;

void ShopItemDetailPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopItemDetailPopup>("ShopItemDetailPopup")
      .Field("_shopItemIcon", &ShopItemDetailPopup::_shopItemIcon)
      .Field("_nameText", &ShopItemDetailPopup::_nameText)
      .Field("_descriptionText", &ShopItemDetailPopup::_descriptionText)
      .Field("_attentionText", &ShopItemDetailPopup::_attentionText)
      .Field("_itemTemplate", &ShopItemDetailPopup::_itemTemplate)
      .Field("_scrollView", &ShopItemDetailPopup::_scrollView);
}

void ShopItemDetailPopup::Initialize(Logic::ShopItem shopItem) {
  if (App::Icon* icon = _shopItemIcon.get()) icon->Create(shopItem);
  if (UI::TextBase* name = _nameText.get()) name->SetText(shopItem.Name());
  if (UI::TextBase* description = _descriptionText.get()) description->SetText(shopItem.Description());
  if (UI::TextBase* attention = _attentionText.get()) {
    std::string text;
    // An event id below 1 means no event; the text is then set to empty, so nothing from the
    // layout stays visible.
    if (shopItem.eventId >= 1) {
      auto& events = Game::MasterDataAccessor::eventManager();
      const std::string title = events.GetMessage(shopItem.eventId, events.Find(shopItem.eventId).title);
      text = MessageMasterAccessor::GetFormatMessage(MessageDefine::dialog_item_detail_message, {title});
    }
    attention->SetText(text);
  }
  UI::ReceiveRewardsResultListItem* prototype = _itemTemplate.get();
  Engine::GameObject* content = _scrollView.get();
  if (!prototype || !content) return;
  // The template only serves for copying and stays hidden; each copy is switched on by itself
  // below.
  prototype->gameObject()->SetActive(false);
  for (std::size_t n = 0; n < shopItem.rewardList.size(); ++n) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*prototype->gameObject(), content);
    auto* row = copy ? copy->GetComponent<UI::ReceiveRewardsResultListItem>() : nullptr;
    // A copy without the row component is left out of `_rows`, while n still follows the index in
    // the reward list.
    if (!row) continue;
    copy->SetName("Reward" + std::to_string(n));
    copy->SetActive(true);
    row->Initialize(shopItem.rewardList[n]);
    // True for the last reward only: of three, n = 2 gives 2 + 1 == 3.
    row->updateLastItemState(n + 1 == shopItem.rewardList.size());
    _rows.emplace_back(row);
  }
}

}  // namespace Velmo::Pages::Shop

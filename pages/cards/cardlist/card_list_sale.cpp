// The card list's sale: the sale popups over the chosen cards, the
// server's sale, what it granted, and the list without the sold cards.
// Also the card box extension.
#include <string>

#include "app/api/appli_api_manager.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/card/card_requests.h"
#include "pages/cards/cardlist/card_list_controller.h"
#include "pages/cards/cardlist/card_list_navigation.h"
#include "pages/cards/shared/card_sell_popup_openers.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Cards {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

}  // namespace

void CardListController::OpenSellPopup() {
  if (_sellList.empty()) return;
  OpenCardSellPopup(_sellList, [self = Engine::Handle<CardListController>(this)] {
    if (CardListController* page = self.get()) page->SendCardSellAPI();
  });
}

void CardListController::SendCardSellAPI() {
  auto request = App::AppliAPIManager::CreateRequest<API::CardSellRequest>();
  if (!request) return;
  API::CardSellPost post;
  for (const Player::Card& card : _sellList) post.userCardIds.push_back(card.id);
  request->SetData(post);
  const Engine::Handle<CardListController> self(this);
  // Errors go to the app's policy; the popups stay as they are.
  request->Send(
      [self](const std::shared_ptr<API::CardDeletingResponse>& response) {
        if (!self.get() || !response) return;
        OpenCardSellCompletedPopup(response->Reward.value_or(std::vector<Logic::Reward>{}), [self] {
          if (CardListController* page = self.get()) page->AfterSale();
        });
      },
      nullptr);
}

void CardListController::AfterSale() {
  UI::PopupManager::instance().Clear();
  std::erase_if(_cardList, [this](const Player::Card& card) { return IsChosen(_sellList, card.id); });
  RefreshView();
}

void CardListController::OnClickAddCardCountPopup() {
  const ::DTO::DTOInventory inventory = MasterData::Lookups::Inventory::GetCardInventory();
  ::DTO::DTOShopInventory row;
  for (const auto& shop : Game::MasterDataAccessor::shopInventory().All()) {
    if (shop.masterId == inventory.id) {
      row = shop;
      break;
    }
  }
  if (Player::UserData::card() + row.quantity > inventory.upperLimit) {
    UI::PopupManager::instance().OpenMessagePopup(Message(MessageDefine::card_limit),
                                                  Message(MessageDefine::card_inventory_full));
    return;
  }
  // The purchase popup of the shop sells the extension; its end refreshes
  // the capacity shown.
  OpenCardBoxPurchase(row.id, [self = Engine::Handle<CardListController>(this)] {
    if (CardListController* page = self.get()) page->UpdateCardCountText();
  });
}

}  // namespace Velmo::Pages::Cards

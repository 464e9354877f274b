// The card list's sale: what the chosen cards yield, asked once more when
// a rare card is among them, the server's sale, what it granted, and the
// list without the sold cards. Also the card box extension.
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
#include "player/logic/card_sale.h"
#include "player/store/user_data.h"
#include "ui/icon_maker.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Cards {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

std::vector<const Player::Card*> Pointers(const std::vector<Player::Card>& cards) {
  std::vector<const Player::Card*> pointers;
  pointers.reserve(cards.size());
  for (const Player::Card& card : cards) pointers.push_back(&card);
  return pointers;
}

// One line per item the sale yields, then the rarity warning.
std::string SaleText(const std::vector<Logic::CardSellResult>& results) {
  std::string text;
  for (const Logic::CardSellResult& result : results) {
    text += MessageMasterAccessor::GetMessage(result.item.name) + " " +
            MessageMasterAccessor::GetFormatMessage(MessageDefine::form_count_2, {result.quantity}) + "\n";
  }
  if (Logic::CardSaleNeedsWarning(results)) text += Message(MessageDefine::card_sell_rarity_alert);
  return text;
}

// One line per card: "[series]name".
std::string ConfirmText(const std::vector<Player::Card>& cards) {
  std::string text;
  for (const Player::Card& card : cards)
    text += MessageMasterAccessor::GetFormatMessage(MessageDefine::form_icon, {card.Series(), card.Name()}) + "\n";
  return text;
}

std::string RewardText(const std::vector<Logic::Reward>& rewards) {
  std::string text;
  for (const Logic::Reward& reward : rewards) {
    text += UI::IconMaker::GetItemName(static_cast<::EnumList::RewardType>(reward.type), reward.masterId, 0) + " " +
            MessageMasterAccessor::GetFormatMessage(MessageDefine::form_count_2, {reward.number}) + "\n";
  }
  return text;
}

}  // namespace

void CardListController::OpenSellPopup() {
  if (_sellList.empty()) return;
  const std::vector<const Player::Card*> cards = Pointers(_sellList);
  const bool rare = !Logic::RareCardsOfSale(cards).empty();
  const Engine::Handle<CardListController> self(this);
  auto& popups = UI::PopupManager::instance();
  popups.OpenMessagePopup(
      UI::MessagePopup::Size::Large, Message(MessageDefine::card_sell_title), SaleText(Logic::AggregateCardSale(cards)),
      [] { UI::PopupManager::instance().Pop(); },
      [self, rare] {
        CardListController* page = self.get();
        if (!page) return;
        if (!rare) return page->SendCardSellAPI();
        // The confirmation takes the sale popup's place and lists every
        // chosen card, not only the rare ones.
        auto& stack = UI::PopupManager::instance();
        stack.Pop();
        stack.OpenMessagePopup(
            UI::MessagePopup::Size::Large, Message(MessageDefine::card_sell_title), ConfirmText(page->sellList()),
            [] { UI::PopupManager::instance().Pop(); },
            [self] {
              if (CardListController* p = self.get()) p->SendCardSellAPI();
            });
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
        const std::vector<Logic::Reward> rewards = response->Reward.value_or(std::vector<Logic::Reward>{});
        // Either button clears the popups and refreshes the list.
        const auto afterSale = [self] {
          if (CardListController* page = self.get()) page->AfterSale();
        };
        UI::PopupManager::instance().OpenMessagePopup(Message(MessageDefine::card_sell_title), RewardText(rewards),
                                                      afterSale, afterSale);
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

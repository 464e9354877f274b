// The popups of a card sale: the sale popup lists the flower items the
// chosen cards yield (with a warning when one of them is rare), the
// confirmation lists every chosen card once more when a card of rarity 3
// or higher is among them, and the completed popup lists what the server
// granted. The popups only show; the page that opened them sells.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "masterdata/records/item.h"
#include "player/logic/card_sale.h"
#include "player/records/card.h"
#include "player/records/progress.h"
#include "ui/popup_base.h"
#include "ui/receive_rewards_result_list_item.h"

namespace Velmo::Pages::Cards {

class CardSellPopup : public Engine::ComponentBase<CardSellPopup, UI::PopupBase<std::vector<Player::Card>>> {
 public:
  // One per distinct item the sale yields, in the order of its first card.
  using SellResult = Logic::CardSellResult;

  static void RegisterLayoutType();
  void Initialize(std::vector<Player::Card> cards) override;

  // The chosen cards of rarity above 2: the sale asks once more for them.
  const std::vector<Player::Card>& RareCardList() const { return _rareCardList; }
  const std::vector<SellResult>& sellResults() const { return _sellResults; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _warningText.Remap(map);
    _scrollView.Remap(map);
    _itemTemplate.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _warningText;
  Engine::Handle<Engine::ScrollRect> _scrollView;
  Engine::Handle<UI::ReceiveRewardsResultListItem> _itemTemplate;
  std::vector<Player::Card> _rareCardList;
  std::vector<SellResult> _sellResults;
};

class CardSellConfirmPopupItem : public Engine::ComponentBase<CardSellConfirmPopupItem> {
 public:
  Engine::Handle<Engine::Text> itemName;  // set by the layout

  static void RegisterLayoutType();
  void Initialize(const std::string& text);

  void RemapReferences(const Engine::ReferenceMap& map) override { itemName.Remap(map); }
};

class CardSellConfirmPopup
    : public Engine::ComponentBase<CardSellConfirmPopup, UI::PopupBase<std::vector<Player::Card>>> {
 public:
  static void RegisterLayoutType();
  // One row "[series]name" per card, in order.
  void Initialize(std::vector<Player::Card> cards) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scrollView.Remap(map);
    _itemTemplate.Remap(map);
  }

 private:
  Engine::Handle<Engine::ScrollRect> _scrollView;
  Engine::Handle<CardSellConfirmPopupItem> _itemTemplate;
};

class CardSellCompletedPopup
    : public Engine::ComponentBase<CardSellCompletedPopup, UI::PopupBase<std::vector<Logic::Reward>>> {
 public:
  static void RegisterLayoutType();
  // One reward row per reward, in order.
  void Initialize(std::vector<Logic::Reward> rewards) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scrollView.Remap(map);
    _itemTemplate.Remap(map);
  }

 private:
  Engine::Handle<Engine::ScrollRect> _scrollView;
  Engine::Handle<UI::ReceiveRewardsResultListItem> _itemTemplate;
};

// Item rows of the same look for lists of items alone: the name, the count
// ("×n") and the icon; the completed form shows the count before and after.
class CardSellPopupItem : public Engine::ComponentBase<CardSellPopupItem> {
 public:
  Engine::Handle<Engine::Text> _itemName;
  Engine::Handle<Engine::Text> _itemCount;
  Engine::Handle<Engine::GameObject> _icon;  // carries the reward icon

  static void RegisterLayoutType();
  void Initialize(const ::DTO::DTOItem& item, std::int32_t quantity);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _itemName.Remap(map);
    _itemCount.Remap(map);
    _icon.Remap(map);
  }
};

class CardSellCompletedPopupItem : public Engine::ComponentBase<CardSellCompletedPopupItem> {
 public:
  Engine::Handle<Engine::Text> _itemName;
  Engine::Handle<Engine::Text> _itemBeforeCount;
  Engine::Handle<Engine::Text> _itemAfterCount;
  Engine::Handle<Engine::GameObject> _icon;  // carries the reward icon

  static void RegisterLayoutType();
  void Initialize(const ::DTO::DTOItem& item, std::int32_t countBefore, std::int32_t countAfter);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _itemName.Remap(map);
    _itemBeforeCount.Remap(map);
    _itemAfterCount.Remap(map);
    _icon.Remap(map);
  }
};

void RegisterCardSellPopupTypes();

}  // namespace Velmo::Pages::Cards

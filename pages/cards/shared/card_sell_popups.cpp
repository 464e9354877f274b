/*
 * Turns lists of cards and rewards into popup rows by copying a row template that the layout
 * supplies. Each popup's Initialize walks its list in order, and AddRow makes and shows one copy
 * per entry. The sale popup first reduces its cards to totals per item and a list of rare cards,
 * and keeps both so that its opener can read them afterwards. The registration functions tie
 * layout field names to the handles; a handle that is empty when Initialize reads it is skipped or
 * ends the list, and raises no error.
 */
#include "pages/cards/shared/card_sell_popups.h"

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/reward_icon.h"

namespace Velmo::Pages::Cards {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

constexpr std::int32_t kItemReward = 4;  // the reward type of items

// A copy of the row template under the template's own parent (the list's
// content), shown.
template <class Row>
Row* AddRow(const Engine::Handle<Row>& rowTemplate) {
  // Null comes back for an empty handle, a failed copy or a copy without a Row component, so
  // callers must test the result before they fill the row.
  const Row* source = rowTemplate.get();
  if (!source) return nullptr;
  Engine::GameObject* copy =
      Engine::Runtime::Current().Instantiate(*source->gameObject(), source->gameObject()->parent());
  auto* row = copy ? copy->GetComponent<Row>() : nullptr;
  // Only the copy is switched on. The template keeps its own state, so it can stay hidden in the
  // layout and still yield visible rows.
  if (row) copy->SetActive(true);
  return row;
}

void AddRewardRows(const Engine::Handle<UI::ReceiveRewardsResultListItem>& rowTemplate,
                   const std::vector<Logic::Reward>& rewards) {
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    UI::ReceiveRewardsResultListItem* row = AddRow(rowTemplate);
    // The same template serves every reward, so once it gives no row the rest of the list is given
    // up too.
    if (!row) return;
    row->Initialize(rewards[i]);
    // Called for each row, not just the last, so the others are told false. With three rewards the
    // index 2 gives 2 + 1 == 3 and marks the third row.
    row->updateLastItemState(i + 1 == rewards.size());
  }
}

// Looks for the IRewardIcon interface and not a concrete class, so whichever component on the
// object implements it draws the icon. Without the object or the component the row simply has no
// icon.
void ShowItemIcon(const Engine::Handle<Engine::GameObject>& icon, std::int32_t itemId) {
  if (Engine::GameObject* object = icon.get())
    if (auto* view = object->GetComponent<UI::IRewardIcon>()) view->CreateRewardIcon(kItemReward, itemId, 0);
}

}  // namespace

// A component type added to these popups needs its own call here.
void RegisterCardSellPopupTypes() {
  CardSellPopup::RegisterLayoutType();
  CardSellConfirmPopupItem::RegisterLayoutType();
  CardSellConfirmPopup::RegisterLayoutType();
  CardSellCompletedPopup::RegisterLayoutType();
  CardSellPopupItem::RegisterLayoutType();
  CardSellCompletedPopupItem::RegisterLayoutType();
}

// Sale -------------------------------------------------------------------------

void CardSellPopup::RegisterLayoutType() {
  // The strings are the names used on the layout's side, so a renamed member must keep its old
  // string unless the layout changes with it.
  Engine::ComponentRegistry::Register<CardSellPopup>("CardSellPopup")
      .Field("_warningText", &CardSellPopup::_warningText)
      .Field("_scrollView", &CardSellPopup::_scrollView)
      .Field("_itemTemplate", &CardSellPopup::_itemTemplate);
}

void CardSellPopup::Initialize(std::vector<Player::Card> cards) {
  // The sale logic works on pointers, which point into the cards parameter and are valid only
  // until this function returns. That is why the rare cards are copied by value into _rareCardList
  // below.
  std::vector<const Player::Card*> chosen;
  chosen.reserve(cards.size());
  for (const Player::Card& card : cards) chosen.push_back(&card);
  _sellResults = Logic::AggregateCardSale(chosen);
  // The rare cards are appended one at a time, so the list is emptied first; _sellResults needs no
  // clearing because it is assigned whole.
  _rareCardList.clear();
  for (const Player::Card* card : Logic::RareCardsOfSale(chosen)) _rareCardList.push_back(*card);
  // Without a rare item the layout's own text stays.
  if (Logic::CardSaleNeedsWarning(_sellResults))
    if (Engine::Text* warning = _warningText.get())
      warning->text = MessageMasterAccessor::GetMessage(MessageDefine::card_sell_rarity_alert);
  // The row component takes a Logic::Reward, so each sale result is rewritten as an item reward.
  // Results of 5 of item 7 and 2 of item 9 become two rows, with masterId 7 and number 5, then
  // masterId 9 and number 2.
  std::vector<Logic::Reward> rows;
  rows.reserve(_sellResults.size());
  for (const SellResult& result : _sellResults) {
    Logic::Reward reward;
    reward.type = kItemReward;
    reward.masterId = result.item.id;
    reward.number = result.quantity;
    rows.push_back(reward);
  }
  AddRewardRows(_itemTemplate, rows);
}

// Confirmation -----------------------------------------------------------------

void CardSellConfirmPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardSellConfirmPopupItem>("CardSellConfirmPopupItem")
      .Field("itemName", &CardSellConfirmPopupItem::itemName);
}

// The text arrives already formatted and is shown as it is; an empty handle leaves the row with
// the layout's text.
void CardSellConfirmPopupItem::Initialize(const std::string& text) {
  if (Engine::Text* name = itemName.get()) name->text = text;
}

void CardSellConfirmPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardSellConfirmPopup>("CardSellConfirmPopup")
      .Field("_scrollView", &CardSellConfirmPopup::_scrollView)
      .Field("_itemTemplate", &CardSellConfirmPopup::_itemTemplate);
}

void CardSellConfirmPopup::Initialize(std::vector<Player::Card> cards) {
  for (const Player::Card& card : cards) {
    CardSellConfirmPopupItem* row = AddRow(_itemTemplate);
    // A missing template ends the list at the first card, and the popup then shows no rows.
    if (!row) return;
    row->Initialize(MessageMasterAccessor::GetFormatMessage(MessageDefine::form_icon, {card.Series(), card.Name()}));
  }
}

// Result -------------------------------------------------------------------------

void CardSellCompletedPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardSellCompletedPopup>("CardSellCompletedPopup")
      .Field("_scrollView", &CardSellCompletedPopup::_scrollView)
      .Field("_itemTemplate", &CardSellCompletedPopup::_itemTemplate);
}

// The rewards are neither merged nor sorted here: two entries for the same item make two rows.
void CardSellCompletedPopup::Initialize(std::vector<Logic::Reward> rewards) { AddRewardRows(_itemTemplate, rewards); }

// Item rows ------------------------------------------------------------------------

void CardSellPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardSellPopupItem>("CardSellPopupItem")
      .Field("_itemName", &CardSellPopupItem::_itemName)
      .Field("_itemCount", &CardSellPopupItem::_itemCount)
      .Field("_icon", &CardSellPopupItem::_icon);
}

void CardSellPopupItem::Initialize(const ::DTO::DTOItem& item, std::int32_t quantity) {
  // item.name is a message key and not display text, so it goes through the message table first.
  if (Engine::Text* name = _itemName.get()) name->text = MessageMasterAccessor::GetMessage(item.name);
  if (Engine::Text* count = _itemCount.get())
    count->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_count_2, {quantity});
  ShowItemIcon(_icon, item.id);
}

void CardSellCompletedPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardSellCompletedPopupItem>("CardSellCompletedPopupItem")
      .Field("_itemName", &CardSellCompletedPopupItem::_itemName)
      .Field("_itemBeforeCount", &CardSellCompletedPopupItem::_itemBeforeCount)
      .Field("_itemAfterCount", &CardSellCompletedPopupItem::_itemAfterCount)
      .Field("_icon", &CardSellCompletedPopupItem::_icon);
}

// Both counts come from the caller and are shown as plain numbers, without the form_count_2 format
// of CardSellPopupItem. Nothing here checks that they fit each other.
void CardSellCompletedPopupItem::Initialize(const ::DTO::DTOItem& item, std::int32_t countBefore,
                                            std::int32_t countAfter) {
  if (Engine::Text* name = _itemName.get()) name->text = MessageMasterAccessor::GetMessage(item.name);
  if (Engine::Text* before = _itemBeforeCount.get()) before->text = std::to_string(countBefore);
  if (Engine::Text* after = _itemAfterCount.get()) after->text = std::to_string(countAfter);
  ShowItemIcon(_icon, item.id);
}

}  // namespace Velmo::Pages::Cards

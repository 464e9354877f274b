/*
 * Runs the level-up and limit-break popups and registers the card popup types. In both popups
 * Initialize builds a plan from the card, and the plan holds the rules and the current choice,
 * while the popup only draws it. A button handler changes the plan and then redraws texts, marks
 * and button states from it, so the screen keeps no second copy of the choice. The result is read
 * from the plan when the positive button is pressed.
 */
#include "pages/cards/carddetail/card_popups.h"

#include <string>

#include "app/shell/sprite_utils.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward_type.h"
#include "pages/cards/carddetail/card_detail_messages.h"
#include "pages/cards/carddetail/card_popup_openers.h"
#include "pages/cards/carddetail/card_texts.h"
#include "pages/cards/shared/card_sell_popups.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"
#include "ui/icon_maker.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Cards {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// This and the next value are ids handed to Constant below, not amounts: 3 is the key under which
// the greatest number of limit breaks is stored.
constexpr int kMaxTalent = 3;  // constant: limit breaks a card can take
// Key of the number of levels that one limit break adds to the cap.
constexpr int kCardExceedAddLevel = 29;

// A constant that is not found counts as 0, so texts built from it show 0 instead of failing.
int Constant(int id) { return MasterData::DateTimeUtil::ConstantInt(id).value_or(0); }

template <class T>
void RemapAll(std::vector<Engine::Handle<T>>& handles, const Engine::ReferenceMap& map) {
  for (auto& h : handles) h.Remap(map);
}

// Binds a button to a member function of the popup. A button absent from the layout is skipped,
// and the listener goes through a handle, so a click after the popup is gone does nothing.
template <class Popup>
void Connect(Popup* popup, const Engine::Handle<UI::ButtonBase>& button, void (Popup::*action)()) {
  UI::ButtonBase* b = button.get();
  if (!b) return;
  Engine::Handle<Popup> self(popup);
  b->onClick.AddListener([self, action] {
    if (Popup* p = self.get()) (p->*action)();
  });
}

}  // namespace

void RegisterCardPopupTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a repeated or nested call returns at once and nothing is
  // registered twice.
  done = true;
  CardEnhancePopup::RegisterLayoutType();
  CardExceedPopupItem::RegisterLayoutType();
  CardExceedPopup::RegisterLayoutType();
  CardDetailPopupCharmRewardItem::RegisterLayoutType();
  CardDetailPopup::RegisterLayoutType();
  // Pages of other folders open the card popup through the popup manager.
  UI::PopupManager::SetCardDetailPopupOpeners(
      {[](std::vector<Player::Card> cardList, int index) { OpenCardDetailPopup(std::move(cardList), index); },
       [](const std::vector<std::int32_t>& masterCardIds, int index) { OpenCardDetailPopup(masterCardIds, index); }});
  // The sale popups of the card pages.
  RegisterCardSellPopupTypes();
}

// Level-up popup ----------------------------------------------------------------

void CardEnhancePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardEnhancePopup>("CardEnhancePopup")
      .Field("_descriptionText", &CardEnhancePopup::_descriptionText)
      .Field("_pointBeforeText", &CardEnhancePopup::_pointBeforeText)
      .Field("_pointAfterText", &CardEnhancePopup::_pointAfterText)
      .Field("_paramBeforeTexts", &CardEnhancePopup::_paramBeforeTexts)
      .Field("_paramAfterTexts", &CardEnhancePopup::_paramAfterTexts)
      .Field("_levelBeforeText", &CardEnhancePopup::_levelBeforeText)
      .Field("_levelAfterText", &CardEnhancePopup::_levelAfterText)
      .Field("_decreaseButton", &CardEnhancePopup::_decreaseButton)
      .Field("_increaseButton", &CardEnhancePopup::_increaseButton)
      .Field("_maxButton", &CardEnhancePopup::_maxButton)
      .Field("_errorText", &CardEnhancePopup::_errorText);
}

// Each handle registered above is remapped here as well; a new handle field needs an entry in both
// places.
void CardEnhancePopup::RemapReferences(const Engine::ReferenceMap& map) {
  _descriptionText.Remap(map);
  _pointBeforeText.Remap(map);
  _pointAfterText.Remap(map);
  RemapAll(_paramBeforeTexts, map);
  RemapAll(_paramAfterTexts, map);
  _levelBeforeText.Remap(map);
  _levelAfterText.Remap(map);
  _decreaseButton.Remap(map);
  _increaseButton.Remap(map);
  _maxButton.Remap(map);
  _errorText.Remap(map);
}

// The before side is filled once here, as it does not change while the popup is open. The after
// side is left to UpdateAfterUI, which needs the plan to exist.
void CardEnhancePopup::Initialize(Player::Card card) {
  _plan.emplace(card, Logic::GetEnhanceItemQuantity());
  SetText(_pointBeforeText, std::to_string(_plan->have()));
  SetParamTexts(_paramBeforeTexts, card);
  SetText(_levelBeforeText, MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kLevelForm, {card.Level()}));
  ConnectButtons();
  // The popup opens with one level already chosen: a card at level 12 starts with 13 as its
  // target.
  UpdateAfterUI(card.Level() + 1);
}

void CardEnhancePopup::ConnectButtons() {
  Connect(this, _decreaseButton, &CardEnhancePopup::OnClickedDecreaseLevel);
  Connect(this, _increaseButton, &CardEnhancePopup::OnClickedIncreaseLevel);
  Connect(this, _maxButton, &CardEnhancePopup::OnClickedMaxLevel);
}

// The single place that redraws the after side. Every level button ends here, so texts, button
// states and the points to spend come from the same target.
void CardEnhancePopup::UpdateAfterUI(int level) {
  if (!_plan) return;
  // The points held are read again: the header may have changed them.
  _plan.emplace(_plan->before(), Logic::GetEnhanceItemQuantity());
  // Must come before the reads below, since they all describe the plan for this target.
  _plan->SetTarget(level);
  SetText(_pointAfterText, std::to_string(_plan->PointsAfter()));
  SetParamTexts(_paramAfterTexts, _plan->after());
  SetText(_levelAfterText,
          MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kLevelForm, {_plan->after().Level()}));
  if (UI::ButtonBase* b = _decreaseButton.get()) b->SetEnable(_plan->CanDecrease());
  if (UI::ButtonBase* b = _increaseButton.get()) b->SetEnable(_plan->CanIncrease());
  if (UI::ButtonBase* b = _maxButton.get()) b->SetEnable(_plan->CanIncrease());
  // One answer drives both the positive button and the error text, so exactly one of them is on:
  // the error shows just when sending is blocked.
  const bool canSend = _plan->CanSend();
  if (UI::ButtonBase* positive = GetPositiveButton()) positive->SetEnable(canSend);
  SetActive(_errorText, !canSend);
  SetText(_descriptionText,
          MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kEnhanceDescription, {UsePoint()}));
}

void CardEnhancePopup::OnClickedDecreaseLevel() {
  // Steps from the planned level, not the card's real one: with 15 planned the request is 14. The
  // max keeps the request from going below 0.
  if (_plan) UpdateAfterUI(std::max(0, _plan->after().Level() - 1));
}

void CardEnhancePopup::OnClickedIncreaseLevel() {
  // Capped at the plan's highest level: with a maximum of 40, a planned 39 gives 40 and a planned
  // 40 stays at 40.
  if (_plan) UpdateAfterUI(std::min(_plan->maxLevel(), _plan->after().Level() + 1));
}

void CardEnhancePopup::OnClickedMaxLevel() {
  if (_plan) UpdateAfterUI(_plan->maxLevel());
}

// Limit-break popup ---------------------------------------------------------------

void CardExceedPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardExceedPopupItem>("CardExceedPopupItem")
      .Field("_icon", &CardExceedPopupItem::_icon)
      .Field("_lockMask", &CardExceedPopupItem::_lockMask)
      .Field("_button", &CardExceedPopupItem::_button)
      .Field("_checkImage", &CardExceedPopupItem::_checkImage)
      .Field("_inDeckMark", &CardExceedPopupItem::_inDeckMark)
      .Field("_lockMark", &CardExceedPopupItem::_lockMark);
}

void CardExceedPopupItem::RemapReferences(const Engine::ReferenceMap& map) {
  _icon.Remap(map);
  _lockMask.Remap(map);
  _button.Remap(map);
  _checkImage.Remap(map);
  _inDeckMark.Remap(map);
  _lockMark.Remap(map);
}

// Sets what stays fixed for the row, which is its icon, deck mark, lock mark and click action. The
// parts that change with the selection are left to Show, which runs again at each redraw.
void CardExceedPopupItem::Initialize(const ExceedPlan::Candidate& candidate, std::function<void()> onClicked) {
  if (App::Icon* icon = _icon.get()) icon->Create(candidate.card, false, true);
  SetActive(_inDeckMark, candidate.inDeck);
  SetActive(_lockMark, candidate.anyLocked);
  if (UI::ButtonBase* button = _button.get()) button->onClick.AddListener(std::move(onClicked));
  Show(candidate);
}

void CardExceedPopupItem::Show(const ExceedPlan::Candidate& candidate) {
  SetActive(_checkImage, candidate.checked);
  SetActive(_lockMask, candidate.locked);
  // A checked row stays clickable even when it is locked; otherwise the user could not take the
  // check back.
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(!candidate.locked || candidate.checked);
}

// The check image's own active state is the record here, so the answer is what the last Show drew,
// and false if the image is absent.
bool CardExceedPopupItem::IsChecked() const {
  const Engine::GameObject* check = _checkImage.get();
  return check && check->activeSelf();
}

void CardExceedPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardExceedPopup>("CardExceedPopup")
      .Field("_tabHeader", &CardExceedPopup::_tabHeader)
      .Field("_largeCard", &CardExceedPopup::_largeCard)
      .Field("_countBeforeText", &CardExceedPopup::_countBeforeText)
      .Field("_countAfterText", &CardExceedPopup::_countAfterText)
      .Field("_capBeforeText", &CardExceedPopup::_capBeforeText)
      .Field("_capAfterText", &CardExceedPopup::_capAfterText)
      .Field("_rowTemplate", &CardExceedPopup::_rowTemplate)
      .Field("_cardList", &CardExceedPopup::_cardList)
      .Field("_itemContainer", &CardExceedPopup::_itemContainer)
      .Field("_itemCountBeforeText", &CardExceedPopup::_itemCountBeforeText)
      .Field("_itemCountAfterText", &CardExceedPopup::_itemCountAfterText)
      .Field("_itemIcon", &CardExceedPopup::_itemIcon)
      .Field("_itemErrorText", &CardExceedPopup::_itemErrorText)
      .Field("_cardErrorText", &CardExceedPopup::_cardErrorText);
}

void CardExceedPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _tabHeader.Remap(map);
  _largeCard.Remap(map);
  _countBeforeText.Remap(map);
  _countAfterText.Remap(map);
  _capBeforeText.Remap(map);
  _capAfterText.Remap(map);
  _rowTemplate.Remap(map);
  _cardList.Remap(map);
  _itemContainer.Remap(map);
  _itemCountBeforeText.Remap(map);
  _itemCountAfterText.Remap(map);
  _itemIcon.Remap(map);
  _itemErrorText.Remap(map);
  _cardErrorText.Remap(map);
}

// Builds the plan from the card and the user's cards, fills the item side, then makes one row per
// candidate. The plan must come first, because all the rest reads from it.
void CardExceedPopup::Initialize(Player::Card card) {
  _plan.emplace(card, Player::UserData::Card());
  if (App::LargeCard* picture = _largeCard.get()) picture->Initialize(card);
  const ExceedPlan& plan = *_plan;
  if (App::Icon* icon = _itemIcon.get())
    icon->Create(static_cast<int>(::EnumList::RewardType::Item), plan.item().id, 0);
  SetText(_itemCountBeforeText,
          MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kFraction, {plan.held(), plan.cost()}));
  // Never shows a negative remainder: holding 8 at a cost of 5 gives 3, while holding 3 at the
  // same cost gives 0 and the fraction text shows the shortage.
  SetText(_itemCountAfterText, std::to_string(std::max(0, plan.held() - plan.cost())));
  SetActive(_itemErrorText, !plan.canExceedByItem());

  CardExceedPopupItem* source = _rowTemplate.get();
  Engine::GameObject* parent = source ? source->gameObject()->parent() : nullptr;
  // Without a template or a parent to hold the copies the loop does not run, and the popup opens
  // without rows.
  for (std::size_t row = 0; source && parent && row < plan.candidates().size(); ++row) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source->gameObject(), parent);
    auto* item = copy ? copy->GetComponent<CardExceedPopupItem>() : nullptr;
    if (!item) continue;
    copy->SetName("Row" + std::to_string(row));
    copy->SetActive(true);
    Engine::Handle<CardExceedPopup> self(this);
    // The row number is captured by value, so each row keeps its own candidate index after the
    // loop has moved on.
    item->Initialize(plan.candidates()[row], [self, row] {
      if (CardExceedPopup* popup = self.get()) popup->OnClickedItem(row);
    });
    _rows.emplace_back(item);
  }
  // Only after copying is the template hidden; it serves as a pattern and never stands for a
  // candidate. The copies are activated one by one above.
  if (source) source->gameObject()->SetActive(false);
  SetActive(_cardErrorText, plan.candidates().empty());
  if (UI::PopupHeadTab* tabs = _tabHeader.get()) {
    Engine::Handle<CardExceedPopup> self(this);
    tabs->_onClickedButton.AddListener([self] {
      if (CardExceedPopup* popup = self.get()) popup->OnClickedTab();
    });
  }
  // Draws the first state at once, since the tab header is not initialized until Start.
  OnClickedTab();
}

// The tab header finds its buttons among the active objects, so it starts
// once the popup is shown.
void CardExceedPopup::Start() {
  CardExceedPopupBase::Start();
  // Index 0 is the card list, the same tab that OnClickedTab falls back to without a header.
  if (UI::PopupHeadTab* tabs = _tabHeader.get()) tabs->Initialize(0);
}

void CardExceedPopup::OnClickedTab() {
  if (!_plan) return;
  const int tab = _tabHeader ? _tabHeader->Index() : 0;
  _plan->SelectTab(tab);
  // Tab 0 shows the cards to spend and tab 1 the item side; any other index would hide both.
  SetActive(_cardList, tab == 0);
  SetActive(_itemContainer, tab == 1);
  Redraw();
}

void CardExceedPopup::OnClickedItem(std::size_t row) {
  if (!_plan) return;
  _plan->Toggle(row);
  // The whole list is redrawn, not just this row, because a toggle can change which other rows are
  // locked.
  Redraw();
}

void CardExceedPopup::Redraw() {
  SetNextExceed(_plan->NextExceed());
  for (std::size_t row = 0; row < _rows.size() && row < _plan->candidates().size(); ++row) {
    if (CardExceedPopupItem* item = _rows[row].get()) item->Show(_plan->candidates()[row]);
  }
  if (UI::ButtonBase* positive = GetPositiveButton()) positive->SetEnable(_plan->CanSend());
}

// Shows the result of next further limit breaks. With 1 break done, a limit of 4 and next at 2,
// the count goes from 1 to 3 out of 4.
void CardExceedPopup::SetNextExceed(int next) {
  const Player::Card& card = _plan->card();
  const int most = Constant(kMaxTalent);
  SetText(_countBeforeText,
          MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kFraction, {card.exceed, most}));
  SetText(_countAfterText,
          MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kFraction, {card.exceed + next, most}));
  SetText(_capBeforeText, std::to_string(card.CurrentLevelMax()));
  // With a current cap of 50, 5 levels per break and next at 2, this shows 60. With next at 0 both
  // caps are equal.
  SetText(_capAfterText, std::to_string(card.CurrentLevelMax() + next * Constant(kCardExceedAddLevel)));
}

}  // namespace Velmo::Pages::Cards

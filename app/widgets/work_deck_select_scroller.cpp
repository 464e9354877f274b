/*
 * Supplies the deck slider with its deck count, the current deck and the content of its cells.
 * Initialize stores the work, event and encore settings before Connect, and FillCell hands them to
 * a cell each time it is filled.
 */
#include "app/widgets/work_deck_select_scroller.h"

#include "app/navigation/tutorial_seams.h"
#include "framework/util/string_util.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/deck_rules.h"
#include "player/store/user_data.h"

namespace Velmo::App {

void WorkDeckSelectScroller::RegisterLayoutType() {
  RegisterCommonFields(Engine::ComponentRegistry::Register<WorkDeckSelectScroller>("WorkDeckSelectScroller"));
}

void WorkDeckSelectScroller::Initialize(bool showPartText, int workId, int eventId, bool isEncore) {
  CheckLayout();
  // A running tutorial or a special work of the event limits the slider to one deck; otherwise a
  // master data constant, stored as text, gives the count.
  const bool single =
      Game::TutorialSeams::HasAnyStep() || Game::MasterDataAccessor::eventManager().IsSpecialWork(eventId);
  _maxDeckNum =
      single ? 1
             : Util::StringUtil::StringToInt(Game::MasterDataAccessor::constant().Find(kWorkDeckCountConstant).value);
  _showPartText = showPartText;
  _workId = workId;
  _eventId = eventId;
  _isEncore = isEncore;
  _sliderDot->Initialize(_maxDeckNum);
  _sliderDot->Active(_currentDeckListIndex);
  Connect();
}

void WorkDeckSelectScroller::Refresh() {
  const WorkDeckEntry deck = CurrentDeck();
  // Falls back to deck number 1 when there is no current entry.
  SetData(deck ? deck->deckNo : 1);
}

WorkDeckEntry WorkDeckSelectScroller::CurrentDeck() const {
  // A negative index becomes a huge unsigned number, so the single bounds check below rejects it
  // too.
  const auto index = static_cast<size_t>(CurrentDeckIndex());
  return index < _deckList.size() ? _deckList[index] : nullptr;
}

WorkDeckEntry WorkDeckSelectScroller::LoadDeck(int deckNo) const {
  return Game::TutorialSeams::HasAnyStep() ? Logic::GetTutorialDummyWorkDeck(deckNo)
                                           : Player::UserData::GetWorkDeck(deckNo, _eventId);
}

void WorkDeckSelectScroller::FillCell(WorkDeckSelectScrollerItem& cell, const WorkDeckEntry& deck) const {
  cell.Initialize(_showPartText, _workId, _eventId, _isEncore);
  // Without a deck the cell gets an empty card list.
  cell.SetData(deck ? deck->CardList() : std::vector<const Player::Card*>{});
}

}  // namespace Velmo::App

/*
 * Supplies the lesson-deck parts of a shared carousel: how many decks there are, how one is loaded
 * and how a cell is filled. The base class is a friend so that it can reach the private LoadDeck
 * and FillCell. The tutorial test appears both in Initialize and in LoadDeck, which must agree.
 */
#include "app/widgets/lesson_deck_select_scroller.h"

#include "app/navigation/tutorial_seams.h"
#include "framework/util/string_util.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/deck_rules.h"
#include "player/store/user_data.h"

namespace Velmo::App {

void LessonDeckSelectScroller::RegisterLayoutType() {
  RegisterCommonFields(Engine::ComponentRegistry::Register<LessonDeckSelectScroller>("LessonDeckSelectScroller"));
}

void LessonDeckSelectScroller::Initialize() {
  if (_isInitialized) return;
  CheckLayout();
  const int deckCount =
      Util::StringUtil::StringToInt(Game::MasterDataAccessor::constant().Find(kLessonDeckCountConstant).value);
  // With a constant of "10", a running tutorial step gives one page but still ten dots.
  _maxDeckNum = Game::TutorialSeams::HasAnyStep() ? 1 : deckCount;
  // The dots always show every lesson deck, also while the tutorial lists
  // only its one deck.
  _sliderDot->Initialize(deckCount);
  _sliderDot->Active(_currentDeckListIndex);
  Connect();
  _isInitialized = true;
}

void LessonDeckSelectScroller::Refresh() {
  const Player::LessonDeck* deck = currentDeck();
  // Deck numbers start at 1, unlike the list index, so 1 is the first deck when none is selected.
  SetData(deck ? deck->deckNo : 1);
}

const Player::LessonDeck* LessonDeckSelectScroller::currentDeck() const {
  if (_currentDeckListIndex < 0 || _currentDeckListIndex >= static_cast<int>(_deckList.size())) return nullptr;
  // The pointer refers into _deckList and is valid only until that list changes.
  return &_deckList[static_cast<size_t>(_currentDeckListIndex)];
}

Player::LessonDeck LessonDeckSelectScroller::LoadDeck(int deckNo) const {
  return Game::TutorialSeams::HasAnyStep() ? Logic::GetTutorialDummyLessonDeck(deckNo)
                                           : Player::UserData::GetLessonDeck(deckNo);
}

void LessonDeckSelectScroller::FillCell(LessonDeckSelectScrollerItem& cell, const Player::LessonDeck& deck) const {
  cell.Initialize(deck.CardList());
}

}  // namespace Velmo::App

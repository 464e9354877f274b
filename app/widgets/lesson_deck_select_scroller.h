// The lesson deck carousel of the lesson detail and rehearsal pages: the
// player's lesson decks (one tutorial deck while a tutorial step runs),
// with as many page dots as the game has lesson decks.
#pragma once

#include "app/widgets/deck_select_scroller.h"
#include "app/widgets/lesson_deck_select_scroller_item.h"
#include "player/records/deck.h"

namespace Velmo::App {

class LessonDeckSelectScroller
    : public Engine::ComponentBase<
          LessonDeckSelectScroller,
          DeckSelectScrollerBase<LessonDeckSelectScroller, Player::LessonDeck, LessonDeckSelectScrollerItem>> {
 public:
  // The master constant of the number of lesson decks.
  static constexpr int kLessonDeckCountConstant = 1;

  // Once; later calls do nothing.
  void Initialize();
  void Refresh();

  // The selected deck; none until a jump after `SetData` has completed.
  const Player::LessonDeck* currentDeck() const;
  int CurrentDeckIndex() const { return _currentDeckListIndex; }

  static void RegisterLayoutType();

 private:
  friend class DeckSelectScrollerBase<LessonDeckSelectScroller, Player::LessonDeck, LessonDeckSelectScrollerItem>;
  Player::LessonDeck LoadDeck(int deckNo) const;
  void FillCell(LessonDeckSelectScrollerItem& cell, const Player::LessonDeck& deck) const;

  bool _isInitialized = false;
};

}  // namespace Velmo::App

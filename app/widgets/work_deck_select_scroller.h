// The work deck carousel of the work detail page: the player's work decks
// (the event's special deck alone for a special-work event, one tutorial
// deck while a tutorial step runs), each page marking the slots the
// player's level has not unlocked.
#pragma once

#include <memory>

#include "app/widgets/deck_select_scroller.h"
#include "app/widgets/work_deck_select_scroller_item.h"
#include "player/records/deck.h"

namespace Velmo::App {

using WorkDeckEntry = std::shared_ptr<Player::WorkDeck>;

class WorkDeckSelectScroller
    : public Engine::ComponentBase<WorkDeckSelectScroller, DeckSelectScrollerBase<WorkDeckSelectScroller, WorkDeckEntry,
                                                                                  WorkDeckSelectScrollerItem>> {
 public:
  // The master constant of the number of work decks.
  static constexpr int kWorkDeckCountConstant = 2;

  void Initialize(bool showPartText = false, int workId = 0, int eventId = 0, bool isEncore = false);
  void Refresh();

  // The selected deck; deck 1 while a jump after `SetData` runs, none
  // before any `SetData`.
  WorkDeckEntry CurrentDeck() const;
  int CurrentDeckIndex() const { return _currentDeckListIndex < 0 ? 0 : _currentDeckListIndex; }

  static void RegisterLayoutType();

 private:
  friend class DeckSelectScrollerBase<WorkDeckSelectScroller, WorkDeckEntry, WorkDeckSelectScrollerItem>;
  WorkDeckEntry LoadDeck(int deckNo) const;
  void FillCell(WorkDeckSelectScrollerItem& cell, const WorkDeckEntry& deck) const;

  int _workId = 0;
  int _eventId = 0;  // below 1: a normal work
  bool _isEncore = false;
  bool _showPartText = false;
};

}  // namespace Velmo::App

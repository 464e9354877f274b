/*
 * Decides whether a saved lesson record fits the running lesson, and folds played turns and their
 * gains into that record. The functions keep no state of their own: the caller passes the record
 * in, and the two Add functions change it in place.
 */
#include "pages/lesson/lesson/lesson_progress.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Velmo::Pages::Lesson {

bool SavedStatusMatches(const App::LessonStatus& saved, const Player::UserLessonStatus* running) {
  // The null test must stay first: && stops there, and the later terms read through running.
  return running != nullptr && saved.IsValid() && saved.lessonId == running->lessonId &&
         saved.deckNo == running->deckNo && static_cast<std::int32_t>(saved.lessonType) == running->lessonType &&
         saved.eventId == running->eventId;
}

void AddTurn(App::LessonStatus& status, const SavedTurn& turn, const Logic::LessonTurn::SynchroGauge& gauge) {
  App::LessonStatus::Turn saved;
  saved.number = turn.number;
  saved.userCardId = turn.userCardId;
  saved.isSkill = turn.isSkill;
  saved.isColorfulMode = gauge.forSaveColorfulMode;
  status.turnHistory.push_back(saved);
  // Inside a colourful period the saved points stay as they were until the count reaches 0.
  if (gauge.forSaveColorfulMode) {
    status.colorfulCount = gauge.colorfulCount;
    // The gauge empties itself on the period's last turn.
    if (gauge.colorfulCount == 0) status.colorPoint = 0;
  } else {
    // Points above the maximum are cut: 120 with a maximum of 100 saves 100.
    status.colorPoint = std::min(gauge.colorPointMax, gauge.colorPoint);
  }
}

void AddDrops(App::LessonStatus& status, const std::vector<Logic::LessonTurn::Drop>& drops,
              const std::vector<Logic::LessonLotteryReward>& tickets) {
  for (const Logic::LessonTurn::Drop& drop : drops) {
    // Searched anew for each drop, so repeats within one call merge too: 1 and 2 of item 7 on an
    // empty record give one entry of 3.
    auto held = std::find_if(status.droppedItem.begin(), status.droppedItem.end(),
                             [&](const App::LessonDroppedItem& item) { return item.itemId == drop.itemId; });
    if (held != status.droppedItem.end()) {
      held->number += drop.quantity;
    } else {
      status.droppedItem.push_back({drop.itemId, drop.quantity});
    }
  }
  for (const Logic::LessonLotteryReward& ticket : tickets) {
    auto held = std::find_if(status.lotteryRewards.begin(), status.lotteryRewards.end(),
                             [&](const Logic::LessonLotteryReward& item) { return item.itemId == ticket.itemId; });
    if (held != status.lotteryRewards.end()) {
      held->quantity += ticket.quantity;
    } else {
      status.lotteryRewards.push_back(ticket);
    }
  }
}

std::int32_t RandomConciergeIndex(std::int32_t count) {
  // A negative count would turn into a huge size in the cast below.
  if (count < 1) return 0;
  return static_cast<std::int32_t>(Engine::Random::Index(static_cast<std::size_t>(count)));
}

}  // namespace Velmo::Pages::Lesson

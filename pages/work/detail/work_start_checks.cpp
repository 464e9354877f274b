/*
 * Works purely on the snapshot it is handed and changes nothing, so acting on the outcome is left
 * to the caller.
 */
#include "pages/work/detail/work_start_checks.h"

namespace Velmo::Pages::Work {

StartCheck CheckStart(const StartCheckInput& in) {
  if (in.scrolling) return StartCheck::Scrolling;
  // Having exactly enough passes: 10 points cover a boost of 10, 9 do not.
  if (in.workPoint < in.selectedAp) return StartCheck::PointShortage;
  if (!in.isStartDeck) return StartCheck::TeamRule;
  if (!in.isSetFirstDeck) return StartCheck::FirstSlotEmpty;
  if (in.isEncoreStage && !in.encoreValid) return StartCheck::EncoreOver;
  if (in.needsPass && !in.runProgressing && in.passesHeld == 0) return StartCheck::PassShortage;
  if (in.isStarting) return StartCheck::AlreadyStarting;
  if (in.tutorial) return StartCheck::Tutorial;
  return StartCheck::Start;
}

}  // namespace Velmo::Pages::Work

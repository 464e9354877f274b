// Resuming a work that still runs on the server (the app was left in its
// middle): the game page's parameter built from the running status record,
// and the saved play kept only when it is this run's, so that no other
// play's cards or turns come back. The work list's and the event top's
// resume offers call it.
#pragma once

#include <cstdint>

#include "player/records/work.h"

namespace Velmo::Pages::Work {

// Opens the work game page on the running play. A row whose attribute is
// 0 takes the strongest attribute of the team when `teamAttributeForNone`.
void ResumeWorkPlay(std::int32_t eventId, bool isEncore, const Logic::BaseWorkStatus& running,
                    bool teamAttributeForNone);

}  // namespace Velmo::Pages::Work

// The parameter of the work game page, as its starters fill it (the detail
// page, the resumes of the home page, the work list and the event pages,
// the tutorial). The copy of its stage fields into the saved play is the
// settings record's (app/settings/work_stage_info.h).
#pragma once

#include <cstdint>
#include <string>

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Work {

class WorkStartParam : public UI::SceneChangeParam {
 public:
  WorkStartParam() { changeSceneMask = "work"; }

  bool isEncore = false;
  bool isSpecial = false;  // carried for the starters; the game neither sets nor reads it
  std::int32_t eventId = 0;
  std::int32_t deckNo = 0;  // 1-based
  std::int32_t workId = 0;  // the encore id for an encore
  std::int32_t usedAp = 0;
  std::int32_t level = 0;
  std::int32_t attribute = 0;
  std::int32_t boost = 0;
  bool skip = false;
  std::int32_t campaignId = 0;    // 0 when none (resumes leave it 0)
  std::int32_t stoppedBgmId = 0;  // set by the game: the music slot stopped for the movie
};

}  // namespace Velmo::Pages::Work

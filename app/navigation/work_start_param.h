// The parameter of the work game page "work/game/index", as its starters
// fill it (the detail page, the resumes of the home page, the work list and
// the event pages, the tutorial), and the copy of its stage fields into the
// saved play.
#pragma once

#include <cstdint>

#include "app/settings/saved_play_records.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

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

// Copies deckNo, isEncore, eventId, workId, usedAp, level, attribute, boost
// and skip from the parameter.
void SetStageInfo(WorkPlayData& data, const WorkStartParam& param);

}  // namespace Velmo::App

// The parameter of the work result page, as the work game fills it from
// the end answer kept in the saved play.
#pragma once

#include <cstdint>
#include <vector>

#include "net/endpoints/response_base.h"
#include "player/records/progress.h"
#include "player/records/user_tables.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Work {

class WorkResultParam : public UI::SceneChangeParam {
 public:
  WorkResultParam() { changeSceneMask = "work"; }

  bool isEncore = false;
  std::int32_t eventId = 0;
  std::int32_t workId = 0;  // the encore's id for an encore
  std::int32_t encoreId = 0;
  std::int32_t level = 0;       // the stage level played
  std::int32_t deckNo = 0;      // 1-based
  std::int32_t experience = 0;  // the player's experience after the work
  std::int32_t charaId = 0;     // the leading member; 0 without a first card
  std::vector<std::int32_t> appealCharaIds;
  std::vector<Player::UserMemoryCharaStory> charaStory;
  std::int32_t currentWorkScore = 0;
  std::int32_t beforeWorkScore = 0;
  std::int32_t appealChanceUserExp = 0;
  std::vector<Logic::Reward> rewards;
  std::int64_t extendSpecialPoint = 0;
  std::int64_t addedEventPoint = 0;
  std::int64_t totalEventPoint = 0;
  std::int64_t addedCenterPoint = 0;
  std::int64_t totalCenterPoint = 0;
  std::int32_t campaignId = 0;
  std::int32_t attribute = 0;
  API::Extra extra;
};

}  // namespace Velmo::Pages::Work

// The parameters of a producer event's rehearsal pages: the detail page
// "event/rehearsal_detail/index" (the deck, boost and rehearsal chosen
// first), and the record the detail page hands to the rehearsal page
// "event/rehearsal/index" and the result page
// "event/rehearsal_result/index": the rehearsal played, the player's
// standing before it and what the server answered.
#pragma once

#include <cstdint>
#include <vector>

#include "player/records/card.h"
#include "player/records/chara.h"
#include "player/records/progress.h"
#include "player/records/user_tables.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

class EventPrdRehearsalDetailParam : public UI::SceneChangeParam {
 public:
  static constexpr std::int32_t DEFAULT_BOOST = 1;
  static constexpr std::int32_t DEFAULT_REHEARSAL_ID = 1;

  std::int32_t eventId = 0;
  std::int32_t deckNo = 0;       // 0 or less: the deck used last
  std::int32_t boost = 0;        // 0: DEFAULT_BOOST
  std::int32_t rehearsalId = 0;  // 0: DEFAULT_REHEARSAL_ID
};

class EventPrdRehearsalResultParam : public UI::SceneChangeParam {
 public:
  std::int32_t eventId = 0;
  std::int32_t rehearsalId = 0;
  std::int32_t deckNo = 0;
  std::int32_t boost = 0;
  std::vector<Logic::Reward> rewards;
  std::vector<Player::UserMemoryCharaStory> unlockedCharaStories;
  std::int32_t prevTraining = 0;
  std::int32_t prevLevel = 0;
  std::int32_t prevMaxLP = 0;
  std::int32_t prevExperience = 0;
  std::int32_t prevTotalExperience = 0;
  std::int32_t prevNextExperience = 0;
  std::int32_t prevRouletteValue = 0;
  Logic::Chara prevChara;
  std::vector<Player::Card> prevCards;
  std::int64_t addedCenterPoint = 0;
  std::int64_t extendSpecialPoint = 0;
  std::int64_t totalCenterPoint = 0;
};

}  // namespace Velmo::App

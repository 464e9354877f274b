// What the result page shows of one lesson: the played stage, the deck,
// the rewards, and the player's standing before the lesson (the standing
// after it is read from the player state, where the end exchange merged
// it). Made from the lesson page's result parameter.
#pragma once

#include <cstdint>
#include <vector>

#include "app/navigation/lesson_result_param.h"
#include "player/logic/lesson_stage.h"
#include "player/records/card.h"
#include "player/records/chara.h"
#include "player/records/progress.h"

namespace Velmo::Pages::Lesson {

struct LessonResultData {
  Logic::Stage stage;
  std::int32_t deckNo = 0;
  std::vector<Logic::Reward> rewards;
  std::vector<Player::UserMemoryCharaStory> unlockedCharaStories;
  std::int32_t prevTraining = 0;
  std::int32_t prevLevel = 0;
  std::int32_t prevMaxLP = 0;
  std::int32_t prevExperience = 0;
  std::int32_t prevTotalExperience = 0;
  std::int32_t prevNextExperience = 0;
  std::vector<Logic::Chara> prevCharas;  // per deck card, in deck order
  std::vector<Player::Card> prevCards;   // the deck's cards, in deck order
  std::vector<bool> prevClearedMissions;
  std::int32_t conciergeIndex = 0;
  std::int64_t addedEventPoint = 0;
  std::int64_t extendSpecialPoint = 0;
  std::int64_t totalEventPoint = 0;
  bool isRetried = false;
  std::int32_t campaignId = 0;
  bool skip = false;
};

LessonResultData MakeResultData(const LessonResultParam& param);

}  // namespace Velmo::Pages::Lesson

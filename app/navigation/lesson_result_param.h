// What the lesson page hands to the result page "lesson_result": the stage
// played, the player's standing before the exchange (taken from the store
// before the end or skip answer merges into it) and what the server
// answered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/logic/lesson_stage.h"
#include "player/logic/lesson_type.h"
#include "player/records/card.h"
#include "player/records/chara.h"
#include "player/records/deck.h"
#include "player/records/progress.h"
#include "player/records/user_tables.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Lesson {

class LessonResultParam : public UI::SceneChangeParam {
 public:
  bool isRetried = false;
  std::int32_t lessonId = 0;
  std::int32_t eventId = 0;
  ::EnumList::LessonType lessonType = ::EnumList::LessonType::NONE;
  std::int32_t deckNo = 0;
  bool skip = false;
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
  std::int32_t campaignId = 0;

  // Takes the player's standing now: the training items, the level and its
  // thresholds, the maximum lesson points, the deck's cards with their
  // characters (a record holding only the character id when the player has
  // none), the stage's cleared missions and the lesson campaign running now.
  void TakePrevious(Logic::Stage& stage, const Player::LessonDeck& deck);

  // Takes what an end or skip answer reports: its rewards, the character
  // stories it unlocked and, for an event lesson, its event points.
  template <class Response>
  void TakeAnswer(const Response& response) {
    if (response.Reward) rewards = *response.Reward;
    unlockedCharaStories = response.User.Memory.Story.Chara;
    if (response.Extra) {
      addedEventPoint = response.Extra->AddedEventPoint;
      extendSpecialPoint = response.Extra->ExtendSpecialPoint;
      totalEventPoint = response.Extra->TotalEventPoint;
    }
  }
};

}  // namespace Velmo::Pages::Lesson

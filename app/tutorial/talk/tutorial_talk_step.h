// The talks the tutorial stages show, by the number of their talk table,
// and the rule that turns a talk and a member into the table to read.
#pragma once

#include <cstdint>

namespace Velmo::Tutorial {

enum class TutorialTalkStep : std::int32_t {
  None = 0,
  BeforeLesson1 = 1,
  BeforeLesson2 = 2,
  BeforeLesson3 = 32,
  BeforeLesson4 = 3,
  BeforeLesson5 = 4,
  Lesson1 = 5,
  Lesson5 = 33,
  BeforeWork1 = 13,
  BeforeWork2 = 14,
  BeforeWork3 = 15,
  Work1 = 16,
  Work2 = 17,
  Memory1 = 18,
  Memory3 = 20,
  CharaSelection = 22,
  Gacha1 = 28,
  Gacha2 = 29,
  Conclusion = 31,
  ShowGameStoryDescription = 34,
  ShowMainStoryDescription = 35,
  ShowMemberStoryDescription = 36,
  ShowMemoryDescription = 37,
};

// The closing talks that show a full description picture.
constexpr bool IsDescriptionTalk(std::int32_t step) {
  return step >= static_cast<std::int32_t>(TutorialTalkStep::ShowGameStoryDescription) &&
         step <= static_cast<std::int32_t>(TutorialTalkStep::ShowMemoryDescription);
}

// The talk's own table without a member; with one, the talk's number
// followed by the member's id as at least two digits (28 and 7: 2807;
// 28 and 12: 2812; 28 and 123: 28123).
constexpr std::int64_t TalkIndex(std::int32_t step, std::int32_t charaId) {
  if (charaId == 0) return step;
  std::int64_t shift = 100;
  for (std::int64_t rest = charaId / 100; rest > 0; rest /= 10) shift *= 10;
  return static_cast<std::int64_t>(step) * shift + charaId;
}

}  // namespace Velmo::Tutorial

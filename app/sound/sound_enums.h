// The sounds pages ask for by value: music, sound effects and voice numbers.
// A value of 0 (`None`) is never played. Each list is written once and
// gives both the enumeration and the member names the cue names come from.
#pragma once

#include <cstdint>
#include <string_view>

#define VELMO_SOUND_BGM(X) \
  X(None, 0) \
  X(Mypage, 1) \
  X(Lesson, 2) \
  X(Work1, 3) \
  X(Work2, 4) \
  X(Work3, 5) \
  X(Work4, 6) \
  X(MypageVampire, 7) \
  X(Work5, 8) \
  X(StoryPiano, 13)

#define VELMO_SOUND_SE(X) \
  X(None, 0) \
  X(Ok, 1) \
  X(Cancel, 2) \
  X(Main, 3) \
  X(Mark, 6) \
  X(ItemDrop, 10) \
  X(ItemGet, 12) \
  X(Colorful, 13) \
  X(LessonSkill, 14) \
  X(LessonStart, 15) \
  X(LessonEnd, 16) \
  X(WorkSucceed, 18) \
  X(WorkFailed, 19) \
  X(WorkStillActive, 21) \
  X(WorkStillPlaying, 22) \
  X(WorkAppeal, 23) \
  X(WorkAppealchoice, 24) \
  X(WorkNopair, 25) \
  X(WorkAppealcombo, 26) \
  X(CardExceed, 30) \
  X(CardLevelUp, 31) \
  X(GachaCard01, 34) \
  X(GachaCard02, 35) \
  X(GachaCard03, 36) \
  X(CharmPiece, 37) \
  X(CharmReward, 38) \
  X(ProducerRankup, 43) \
  X(LessonSkill01, 105) \
  X(LessonSkill02, 106) \
  X(LessonSkill03, 107) \
  X(LessonSkill04, 108) \
  X(LessonSkill05, 109) \
  X(LessonSkill06, 110) \
  X(LessonSkill07, 111) \
  X(LessonSkill08, 112) \
  X(LessonSkill09, 113) \
  X(LessonSkill10, 114) \
  X(LessonSkill11, 115) \
  X(LessonSkill12, 116)

#define VELMO_SOUND_VOICE(X) \
  X(None, 0) \
  X(Title, 1) \
  X(Profile, 2) \
  X(LoginBonus1, 3) \
  X(LoginBonus2, 4) \
  X(Enhance, 21) \
  X(StoryUnlock, 36) \
  X(WorkFlush, 21) \
  X(LessonSkill, 41) \
  X(WorkAppealChance, 45) \
  X(WorkStraight, 46) \
  X(WorkStraightFlush1, 47) \
  X(WorkStraightFlush2, 48) \
  X(WorkStraightFlush3, 49) \
  X(WorkSucceed, 50) \
  X(WorkFailed, 51) \
  X(WorkStart1, 53) \
  X(WorkStart2, 54) \
  X(WorkStart3, 55) \
  X(WorkStart4, 52) \
  X(WorkSkill1, 56) \
  X(WorkSkill2, 57) \
  X(WorkSkill3, 58) \
  X(WorkSkill4, 59)

namespace EnumList {

// NOLINTNEXTLINE(bugprone-macro-parentheses): the member name cannot be parenthesised
#define VELMO_SOUND_MEMBER(name, value) name = value,
enum class BGM : std::int32_t { VELMO_SOUND_BGM(VELMO_SOUND_MEMBER) };
enum class SE : std::int32_t { VELMO_SOUND_SE(VELMO_SOUND_MEMBER) };
// A voice is known by its number: `Enhance` and `WorkFlush` are one voice.
enum class Voice : std::int32_t { VELMO_SOUND_VOICE(VELMO_SOUND_MEMBER) };
#undef VELMO_SOUND_MEMBER

// The member's name ("StoryPiano"); empty for a value outside the list.
std::string_view Name(BGM bgm);
std::string_view Name(SE se);

}  // namespace EnumList

// The memory read and unlock marks and the badges built on them, including
// entry 32 (the top bit of a 32-bit set).
#include "player/logic/memory_marks.h"

#include <string>

#include "engine/json/record_mapper.h"
#include "tests/player/logic_lesson/rules_fixture.h"

namespace Velmo::PlayerTests {
namespace {

// Entry n sits in bit n - 1, so entry 32 is the sign bit of the signed field. Any set holding it
// is negative, which breaks checks such as "greater than zero".
constexpr std::int32_t kTopBit = static_cast<std::int32_t>(0x80000000u);

class MemoryMarksTest : public RulesTest {
 protected:
  // The clock stands at noon on 2026-03-10, so a row starting on 2026-03-11 is still closed, and
  // an empty startAt means open. Character 2 has a single voice and it is closed.
  MemoryMarksTest() {
    master.Table("chara", {"id", "name"}, {{1, "a"}, {2, "b"}})
        .Table("memory/story/chara/1", {"id", "startAt"}, {{3, ""}, {4, "2026-03-11 00:00:00"}})
        .Table("memory/voice/1", {"id", "startAt"}, {{1, ""}, {2, "2026-03-11 00:00:00"}, {32, ""}})
        .Table("memory/voice/2", {"id", "startAt"}, {{1, "2026-03-11 00:00:00"}})
        .Load();
  }
  // A reference into the store, so a change made through it counts for the very next question.
  static Player::UserMemory& memory() { return user().Memory; }
  // The stored record keeps the character last, while this helper takes it first.
  static void Voice(int charaId, std::int32_t unlocked, std::int32_t read, int groupNo = 1) {
    memory().Voice.push_back({0, groupNo, unlocked, read, charaId});
  }
};

TEST_F(MemoryMarksTest, BitSetEntriesIncludingTheTopBit) {
  // After the unlocked set comes the character, then the male and the female read sets. Entry 1 is
  // read only as male and entry 32 only as female, so mixing up the variants changes the answers.
  memory().Story.Card.push_back({1, 1, kTopBit | 0b1, 1, 0b1, kTopBit});
  memory().Movie.push_back({1, 1, 0b100, 0, 2});
  Voice(1, 0b10, 0b10, 2);  // another group of the same character
  const struct {
    const char* test;
    // Plain function pointers, so the lambdas cannot capture anything. They read the records
    // stored above.
    bool (*ask)();
    bool expected;
  } cases[] = {
      {"card 32 unlocked", [] { return Logic::IsUnlockMemoryCardStory(1, 32); }, true},
      {"card 1 unlocked", [] { return Logic::IsUnlockMemoryCardStory(1, 1); }, true},
      {"card 2 unlocked", [] { return Logic::IsUnlockMemoryCardStory(1, 2); }, false},
      {"card 0 names no entry", [] { return Logic::IsUnlockMemoryCardStory(1, 0); }, false},
      {"card 1 read male", [] { return Logic::IsAlreadyReadCardStory(1, 1, 1); }, true},
      {"card 32 read male", [] { return Logic::IsAlreadyReadCardStory(1, 32, 1); }, false},
      {"card 32 read female", [] { return Logic::IsAlreadyReadCardStory(1, 32, 2); }, true},
      {"card of another chara", [] { return Logic::IsUnlockMemoryCardStory(2, 1); }, false},
      {"movie 3 unlocked", [] { return Logic::IsUnlockMemoryMovie(2, 3); }, true},
      {"movie 3 read", [] { return Logic::IsAlreadyReadMovie(2, 3); }, false},
      {"voice 2 in group 2", [] { return Logic::IsUnlockMemoryVoice(1, 2); }, true},
      {"voice 2 read", [] { return Logic::IsAlreadyReadVoice(1, 2); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.test);
    EXPECT_EQ(c.ask(), c.expected);
  }
}

TEST_F(MemoryMarksTest, CharacterStoriesReadPerGenderVariant) {
  // Character stories store the highest id reached instead of a bit set: unlocked up to 6, read up
  // to 5, for character 3 and variant 1. Stories 3 and 5 therefore count as read and 6 does not.
  memory().Story.Chara.push_back({1, 6, 5, 3, 1});
  EXPECT_TRUE(Logic::IsAlreadyReadCharaStory(3, 3, 1));
  EXPECT_TRUE(Logic::IsAlreadyReadCharaStory(5, 3, 1));
  EXPECT_FALSE(Logic::IsAlreadyReadCharaStory(6, 3, 1));
  EXPECT_FALSE(Logic::IsAlreadyReadCharaStory(3, 3, 2));  // only the male record has it
  EXPECT_TRUE(Logic::IsUnlockMemoryCharaStory(6, 3, 1));
  EXPECT_FALSE(Logic::IsUnlockMemoryCharaStory(6, 3, 2));
  EXPECT_TRUE(Logic::CharaHasUnreadMemberStory(3));
  EXPECT_FALSE(Logic::CharaHasUnreadMemberStory(4));
}

TEST_F(MemoryMarksTest, AStoryNotYetOpenMarksItsMemberButNotTheMemoryButton) {
  memory().Story.Chara.push_back({1, 4, 3, 1, 2});  // story row 4 opens tomorrow
  // The member's mark compares only the two ids, read 3 against unlocked 4. The memory button also
  // asks whether the row has opened.
  EXPECT_TRUE(Logic::CharaHasUnreadMemberStory(1));
  EXPECT_FALSE(Logic::HasUnreadMemoryCharaStory());
  EXPECT_FALSE(Logic::HasUnreadMemory());
  memory().Story.Chara[0].unlockedMasterId = 3;  // row 3 is open; read 3 of 3
  EXPECT_FALSE(Logic::HasUnreadMemoryCharaStory());
  // Now open row 3 lies beyond the read mark, so the button and the overall badge light up.
  memory().Story.Chara[0].readMasterId = 2;
  EXPECT_TRUE(Logic::HasUnreadMemoryCharaStory());
  EXPECT_TRUE(Logic::HasUnreadMemory());
}

TEST_F(MemoryMarksTest, AVoiceUnlockedInTheTopBitRaisesTheBadge) {
  const struct {
    const char* test;
    int charaId;
    std::int32_t unlocked;
    std::int32_t read;
    bool badge;
  } cases[] = {
      {"entry 32 unlocked beyond entry 1 read", 1, kTopBit | 0b1, 0b1, true},
      {"entry 1 unlocked, nothing read", 1, 0b1, 0, true},
      {"all read", 1, kTopBit | 0b1, kTopBit | 0b1, false},
      {"entry 2 opens tomorrow", 1, 0b10, 0, false},
      {"read beyond the unlock", 1, 0b1, kTopBit, false},
      {"the character's entry 1 opens tomorrow", 2, 0b1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.test);
    // Without this, the records of earlier cases would still be there and could decide the answer.
    memory().Voice.clear();
    Voice(c.charaId, c.unlocked, c.read);
    EXPECT_EQ(Logic::HasUnreadMemoryVoice(), c.badge);
  }
  memory().Voice.clear();
  Voice(1, kTopBit, 0b1);
  EXPECT_TRUE(Logic::CharaHasUnreadVoiceMemory(1));
  EXPECT_FALSE(Logic::CharaHasUnreadVoiceMemory(2));
}

TEST_F(MemoryMarksTest, CardStoryMoviesAndMemoryCardsPerMemberAndOverall) {
  memory().Story.Card.push_back({1, 1, kTopBit, 2, 0, 0});  // only entry 32 unlocked
  EXPECT_TRUE(Logic::CharaHasUnreadCardStory(2));
  EXPECT_FALSE(Logic::CharaHasUnreadCardStory(1));
  EXPECT_TRUE(Logic::HasUnreadMemoryCardStory());
  // Marks entry 32 as read in the male variant only. The card mark goes out once both variants
  // have been read.
  memory().Story.Card[0].maleReadMasterIds = kTopBit;
  EXPECT_TRUE(Logic::CharaHasUnreadCardStory(2));  // the female variant is still unread
  memory().Story.Card[0].femaleReadMasterIds = kTopBit;
  EXPECT_FALSE(Logic::HasUnreadMemoryCardStory());

  memory().Movie.push_back({1, 1, 0b1, 0b1, 1});
  // Entry 2 is unlocked and unread in this second record of character 1, so counting it would
  // raise the mark.
  memory().Movie.push_back({2, 2, 0b11, 0b1, 1});  // only the first record counts
  EXPECT_FALSE(Logic::CharaHasUnreadMemberMovie(1));
  EXPECT_FALSE(Logic::HasUnreadMemoryMovie());
}

// A memory card's view time as the server sends it: absent, empty or a time.
// Absent marks the member but not the memory button; empty marks both.
TEST_F(MemoryMarksTest, AnAbsentViewTimeMarksTheMemberButNotTheMemoryButton) {
  struct Case {
    const char* name;
    const char* card;  // the JSON record of character 2's card
    bool member;
    bool button;
  };
  const Case cases[] = {
      {"absent", R"({"id": 1, "charaId": 2, "masterId": 10})", true, false},
      {"null", R"({"id": 1, "charaId": 2, "masterId": 10, "viewedAt": null})", true, false},
      {"empty", R"({"id": 1, "charaId": 2, "masterId": 10, "viewedAt": ""})", true, true},
      {"viewed", R"({"id": 1, "charaId": 2, "masterId": 10, "viewedAt": "2026-03-01 00:00:00"})", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so that a missing viewedAt key cannot keep the previous case's
    // value.
    Player::UserMemoryCard card;
    ASSERT_TRUE(Engine::Json::Read(c.card, card).IsOk());
    memory() = Player::UserMemory();
    // The second card belongs to character 1 and has been viewed, so any mark comes from character
    // 2's card alone.
    memory().Card = {card, {2, 1, 11, std::string("2026-03-01 00:00:00"), 0}};
    EXPECT_EQ(Logic::CharaHasUnreadMemoryCard(2), c.member);
    EXPECT_FALSE(Logic::CharaHasUnreadMemoryCard(1));
    // Only an empty time lights the button. An absent or null one marks just the member, so the
    // two states must not be merged when reading.
    EXPECT_EQ(Logic::HasUnreadMemoryCard(), c.button);
    EXPECT_EQ(Logic::HasUnreadMemory(), c.button) << "nothing else is unread";

    // Saved and read back (the offline copy of the record), it stays what it was.
    Player::UserMemoryCard again;
    // The writer has to keep absent and empty apart. If an absent time were saved as an empty
    // string, the button would light up after reloading.
    ASSERT_TRUE(Engine::Json::Read(Engine::Json::Write(card), again).IsOk());
    EXPECT_EQ(again.viewedAt, card.viewedAt);
  }
}

class AlbumMarksTest : public RulesTest {
 protected:
  // Stage 1 has no story and is recorded as cleared, which opens stage 2 with story 9. Stages 3
  // and 4 form chapter 2, and story 11 is left out of the album table.
  AlbumMarksTest() {
    master.Table("lesson/main", {"id", "chapterId", "storyId"}, {{1, 1, 0}, {2, 1, 9}, {3, 2, 10}, {4, 2, 11}})
        .Table("lesson/main/chapter", {"id"}, {{1}, {2}})
        .Table("memory/story/main", {"id"}, {{9}, {10}})
        .Load();
    Logic::MainLesson played;
    played.masterId = 1;
    played.isClear = 1;
    user().Lesson.Main.push_back(played);
  }
};

TEST_F(AlbumMarksTest, AStoryReadInOneVariantStaysNewUntilTheOther) {
  // The ids are the unlocked story, then the male and the female read marks. The female mark stops
  // at 9, so story 10 is new for that variant only.
  user().Memory.Story.Main.push_back({1, 10, 10, 9});
  // Chapter 0 asks about all chapters, while 1 and 2 below ask about one.
  EXPECT_TRUE(Logic::HasUnreadMemoryMainStory(0));
  EXPECT_TRUE(Logic::HasUnreadAlbum());
  EXPECT_TRUE(Logic::HasUnreadMemoryMainStory(2));
  EXPECT_FALSE(Logic::HasUnreadMemoryMainStory(1));  // story 9 is read in both
  EXPECT_TRUE(Logic::HasUnreadMemoryMainStoryGender(2));
  EXPECT_FALSE(Logic::HasUnreadMemoryMainStoryGender(1));
  user().Memory.Story.Main[0].femaleReadMasterId = 10;
  EXPECT_FALSE(Logic::HasUnreadMemoryMainStory(0));
  EXPECT_FALSE(Logic::HasUnreadAlbum());
}

TEST_F(AlbumMarksTest, OnlyOpenStagesWithAStoryInTheAlbumCount) {
  // Story 11 has no album row; story 10's stage is closed while stage 2's
  // story 9 is unread.
  user().Memory.Story.Main.push_back({1, 11, 11, 0});
  user().Memory.Story.Main[0].maleReadMasterId = 11;
  EXPECT_TRUE(Logic::HasUnreadMemoryMainStory(0));  // story 9 read male only, stage 2 open
  // The story record stays as it was. Only the clear record goes, so the changed answer comes from
  // the stages being closed.
  user().Lesson.Main.clear();
  EXPECT_FALSE(Logic::HasUnreadMemoryMainStory(0));  // no main record: no stage beyond 1 is open
}

}  // namespace
}  // namespace Velmo::PlayerTests

// The profile page's rules apart from the page: the edit texts' trimming
// and length cuts in 16-bit units (a character beyond the basic plane is
// two units and is never cut in half), the emblem choice with its limit of
// six, and the trophy list's lines of three and its marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/profile/shared/profile_rules.h"

namespace Velmo::ProfileTests {
namespace {

using namespace Pages::Profile;

// U+1F600 (four bytes, two units) and 𠮷 U+20BB7 (likewise); あ is one unit.
const std::string kFace = "\xF0\x9F\x98\x80";
const std::string kYoshi = "\xF0\xA0\xAE\xB7";

TEST(ProfileEditTexts, CountAndCutInSixteenBitUnitsWithoutSplittingAPair) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t units;
    std::string cut;
    // The units of the whole text before any cut, so it can exceed the limit in units.
    std::size_t length;
  };
  // A pair goes in only if both its units fit. "abcdefg" takes seven units and the face two, nine
  // in all; with a limit of 8 the face is dropped whole and seven remain.
  const std::vector<Case> cases{
      {"ascii over the limit", "abcdefghijkl", 8, "abcdefgh", 12},
      {"kana count one each", "あいうえおかきくけこさし", 8,
       "あいうえおかき"
       "く",
       12},
      {"a pair fits whole", "abcdef" + kFace, 8, "abcdef" + kFace, 8},
      {"a pair astride the limit is left out", "abcdefg" + kFace, 8, "abcdefg", 9},
      {"pairs only", kYoshi + kYoshi + kYoshi, 5, kYoshi + kYoshi, 6},
      {"a last name of seven to five", "たかなしみなみ", 5, "たかなしみ", 7},
      {"shorter text unchanged", "ab", 8, "ab", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf16Length(c.text), c.length);
    EXPECT_EQ(CutToUtf16Units(c.text, c.units), c.cut);
    // The result may fall short of the limit: three pairs cut at 5 leave two pairs, four units, as
    // a fifth unit would split the third.
    EXPECT_LE(Utf16Length(CutToUtf16Units(c.text, c.units)), c.units);
  }
}

TEST(ProfileEditTexts, TrimTakesUnicodeSpaceAtBothEndsOnly) {
  EXPECT_EQ(TrimWhiteSpace("  Velmo  "), "Velmo");
  EXPECT_EQ(TrimWhiteSpace("\xE3\x80\x80"
                           "星野\xE3\x80\x80"),
            "星野")
      << "the ideographic space";
  EXPECT_EQ(TrimWhiteSpace("\t a b \n"), "a b") << "inner space stays";
  EXPECT_EQ(TrimWhiteSpace("   "), "");
  EXPECT_EQ(TrimWhiteSpace(kFace + " "), kFace);
}

// Record ids are ten times the master ids, so a mix-up of the two shows in the results. Owned(8,
// 5) gives records 10 to 80 for masters 1 to 8, with masters 1 to 5 set.
std::vector<Player::UserEmblem> Owned(int count, int set) {
  std::vector<Player::UserEmblem> emblems;
  for (int i = 1; i <= count; ++i) emblems.push_back({i * 10, i, i <= set});
  return emblems;
}

// Tap and IsDisabled take master ids, while UserEmblemIds gives record ids: tapping 6 adds record
// 60.
TEST(ProfileEmblemChoice, TheSixthIsTakenAndTheSeventhRefused) {
  EmblemChoice choice(Owned(8, 5));
  EXPECT_EQ(choice.chosenIds().size(), 5u);
  EXPECT_FALSE(choice.IsDisabled(6));
  EXPECT_EQ(choice.Tap(6), EmblemChoice::TapResult::Added) << "the sixth";
  // At the limit only the unchosen emblems are disabled.
  EXPECT_TRUE(choice.IsDisabled(7));
  EXPECT_TRUE(choice.IsDisabled(8));
  EXPECT_FALSE(choice.IsDisabled(6)) << "a chosen one can be taken off";
  EXPECT_EQ(choice.Tap(7), EmblemChoice::TapResult::Refused) << "the seventh";
  EXPECT_EQ(choice.chosenIds().size(), EmblemChoice::kMaxChosen);
  EXPECT_EQ(choice.UserEmblemIds(), (std::vector<std::int32_t>{10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(choice.Tap(2), EmblemChoice::TapResult::Removed);
  EXPECT_EQ(choice.Tap(7), EmblemChoice::TapResult::Added);
  // Taking 2 off frees a place, so the 7 refused before now goes in: record 20 is gone and 70
  // comes last.
  EXPECT_EQ(choice.UserEmblemIds(), (std::vector<std::int32_t>{10, 30, 40, 50, 60, 70}));
  // The slots show the newest record first.
  const auto shown = choice.ChosenForDisplay();
  // Stops the test here on a wrong size, since front and back need a list that isn't empty.
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown.front().id, 70);
  EXPECT_EQ(shown.back().id, 10);
}

TEST(ProfileEmblemChoice, ChangedIsTheSetNotItsOrder) {
  const std::vector<Player::UserEmblem> stored = Owned(4, 2);
  EmblemChoice choice(stored);
  EXPECT_FALSE(choice.IsChanged(stored));
  choice.Tap(1);
  EXPECT_TRUE(choice.IsChanged(stored)) << "one fewer";
  choice.Tap(1);
  EXPECT_FALSE(choice.IsChanged(stored)) << "out and back in: the same set in another order";
  // The choice goes from masters 1 and 2 to 1 and 3. Both sets hold two, so comparing counts alone
  // would miss the change.
  choice.Tap(2);
  choice.Tap(3);
  EXPECT_TRUE(choice.IsChanged(stored)) << "same count, another emblem";
  // Only two are chosen here, so the refusal comes from ownership and not from the limit.
  EXPECT_EQ(choice.Tap(99), EmblemChoice::TapResult::Refused) << "one the player does not own";
}

TEST(ProfileEmblems, TheSetOnesShowNewestFirst) {
  // Record 9 has the highest id but isn't set, so it drops out; record 7 then comes before 5,
  // which gives masters 3 and 1.
  const auto set = SetEmblemsNewestFirst({{5, 1, true}, {9, 2, false}, {7, 3, true}});
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set[0].masterId, 3);
  EXPECT_EQ(set[1].masterId, 1);
}

TEST(ProfileTrophies, SevenRowsMakeLinesOfThreeThreeAndOne) {
  std::vector<::DTO::DTOGradeDetail> rows;
  for (int i = 1; i <= 7; ++i) rows.push_back({i, i, 1, i});
  const auto lines = TrophyLines(rows);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 3u);
  EXPECT_EQ(lines[1].size(), 3u);
  ASSERT_EQ(lines[2].size(), 1u);
  EXPECT_EQ(lines[2][0].id, 7);
  // No rows give no lines at all, not one empty line.
  EXPECT_TRUE(TrophyLines({}).empty());
}

TEST(ProfileTrophies, MarksFollowGradeThenRank) {
  // Grade 2, rank 3. The rows below hold the rank second and the grade third, so lowerGrade is
  // rank 9 of grade 1: already passed, because grade is compared before rank.
  const GradeRank now{2, 3};
  const ::DTO::DTOGradeDetail current{1, 3, 2, 12};
  const ::DTO::DTOGradeDetail lowerRank{2, 2, 2, 11};
  const ::DTO::DTOGradeDetail higherRank{3, 4, 2, 13};
  const ::DTO::DTOGradeDetail lowerGrade{4, 9, 1, 9};
  const ::DTO::DTOGradeDetail higherGrade{5, 1, 3, 20};
  EXPECT_TRUE(IsCurrentTrophy(now, current));
  EXPECT_FALSE(IsTrophyNotYet(now, current));
  EXPECT_FALSE(IsTrophyNotYet(now, lowerRank));
  EXPECT_TRUE(IsTrophyNotYet(now, higherRank));
  EXPECT_FALSE(IsTrophyNotYet(now, lowerGrade));
  EXPECT_TRUE(IsTrophyNotYet(now, higherGrade));
  EXPECT_FALSE(IsCurrentTrophy(now, lowerGrade));
}

TEST(ProfilePlayRecord, StartDateReadsTheServerTimeOrShowsDashes) {
  // The time of day and the leading zeros of month and day are dropped.
  EXPECT_EQ(StartDateText("2031-02-05 12:00:00"), "2031/2/5");
  EXPECT_EQ(StartDateText("yesterday"), "--");
  EXPECT_EQ(StartDateText(""), "--");
}

}  // namespace
}  // namespace Velmo::ProfileTests

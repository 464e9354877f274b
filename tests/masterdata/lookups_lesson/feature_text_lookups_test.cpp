// The six feature text tables in both languages: which column answers,
// which tables pass Korean through the particle fix-up, and what a name
// that is not there gives.
#include "masterdata/lookups/feature_text_lookups.h"

#include <gtest/gtest.h>

#include <string>

#include "masterdata/master_data_accessor.h"
#include "masterdata/message_services.h"
#include "tools/master_fixture.h"

namespace {

using Velmo::MasterData::MessageServices;
using Velmo::Tools::MasterFixture;
namespace Lookups = Velmo::MasterData::Lookups;

// Puts the same rows and questions to each feature text getter and lets a flag decide the one
// answer that differs. An entry pairs a table key with a getter and says whether its Korean text
// goes through the particle fixer; the parameterized suite writes its rows under that key. The
// language and the fixer are shared hooks set on MessageServices, so tests that set them call
// Reset afterwards to keep them from reaching later tests. The plain tests at the end cover
// changed packages, absent tables and placeholder formatting.
struct TextTable {
  const char* fileKey;
  std::string (*getMessage)(std::string_view);
  bool fixesParticles;
};

// The concierge table is listed twice because its two getters differ: GetMessage fixes particles,
// while GetOriginMessage returns the stored text.
const TextTable kTables[] = {
    {"campaign/voting/message", Lookups::CampaignVotingMessage::GetMessage, false},
    {"chara/concierge/message", Lookups::CharaConciergeMessage::GetMessage, true},
    {"chara/concierge/message", Lookups::CharaConciergeMessage::GetOriginMessage, false},
    {"lesson/daily/talk/message", Lookups::LessonDailyTalkMessage::GetMessage, true},
    {"lesson/main/talk/message", Lookups::LessonMainTalkMessage::GetMessage, true},
    {"memory/message", Lookups::MemoryMessage::GetMessage, true},
    {"tutorial/message", Lookups::TutorialMessage::GetMessage, false},
};

// Each run gets its own package holding just the table under test, along with a fixer simple
// enough to predict.
class FeatureTexts : public ::testing::TestWithParam<TextTable> {
 protected:
  void SetUp() override {
    // The stand-in fix-up resolves the marker after a syllable with a final
    // consonant, which "선생님" has.
    MessageServices::SetParticleFixer([](std::string_view text) {
      std::string out(text);
      const std::string marker = "(이)가";
      // Searching again from the start handles repeated markers, and the loop ends because each
      // replacement shortens the text. "선생님(이)가 왔다" becomes "선생님이 왔다".
      for (size_t at = out.find(marker); at != std::string::npos; at = out.find(marker))
        out.replace(at, marker.size(), "이");
      return out;
    });
    // Row 3 repeats "greet" with another text, so an index that kept the last row would answer
    // 二番目. Row 0 has text in both columns, yet its id makes it count as missing.
    master
        .Table(GetParam().fileKey, {"id", "messageId", "message", "messageKo"},
               {{1, "greet", "こんにちは", "선생님(이)가 왔다"},
                {2, "plain", "ただ", "그냥"},
                {0, "hidden", "隠す", "숨김"},
                {3, "greet", "二番目", "두번째"},
                {4, "Greet", "大文字", "대문자"}})
        .Load();
  }
  // Being in TearDown, the reset also happens when an assertion fails, and it clears the language
  // set in the test body as well as the fixer.
  void TearDown() override { MessageServices::Reset(); }
  MasterFixture master;
};

TEST_P(FeatureTexts, EachLanguageReadsItsColumnAndMissingNamesShowThemselves) {
  const TextTable& table = GetParam();
  // Only the Korean "greet" depends on the flag. The Japanese rows expect the same text from each
  // getter.
  const struct {
    int language;
    const char* name;
    std::string expected;
  } cases[] = {
      {1, "greet", "こんにちは"},                           // the first row of the name
      {1, "Greet", "大文字"},                               // names compare case-sensitively
      {1, "plain", "ただ"},       {1, "hidden", "hidden"},  // a row with id 0 counts as missing
      {1, "nowhere", "nowhere"},  {2, "greet", table.fixesParticles ? "선생님이 왔다" : "선생님(이)가 왔다"},
      {2, "plain", "그냥"},  // no marker: the same text either way
      {2, "hidden", "hidden"},    {2, "nowhere", "nowhere"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + c.name);
    // The language is captured by value because the provider stays installed after this pass of
    // the loop has ended.
    MessageServices::SetUILanguageProvider([language = c.language] { return language; });
    EXPECT_EQ(table.getMessage(c.name), c.expected);
  }
}

// One run is made per entry of kTables, so a further getter is covered by adding an entry there.
INSTANTIATE_TEST_SUITE_P(SixTables, FeatureTexts, ::testing::ValuesIn(kTables));

TEST(FeatureTextIndex, ANewPackageIsReadAfresh) {
  {
    MasterFixture first;
    first.Table("tutorial/message", {"id", "messageId", "message", "messageKo"}, {{1, "a", "first", "first"}}).Load();
    // Reading here fills the index from the first package. The second uses the same name "a", so a
    // stale index would answer "first" again.
    EXPECT_EQ(Lookups::TutorialMessage::GetMessage("a"), "first");
  }
  MasterFixture second;
  second.Table("tutorial/message", {"id", "messageId", "message", "messageKo"}, {{1, "a", "second", "second"}}).Load();
  EXPECT_EQ(Lookups::TutorialMessage::GetMessage("a"), "second");
}

TEST(FeatureTextIndex, ATableThatIsNotThereShowsTheName) {
  MasterFixture master;
  master.Load();
  EXPECT_EQ(Lookups::MemoryMessage::GetMessage("memory_title"), "memory_title");
  // The two getters differ on a missing name: the plain one shows the name, the formatting one
  // gives an empty text.
  EXPECT_EQ(Lookups::CampaignVotingMessage::GetFormatMessage("memory_title", {1}), "");
}

TEST(CampaignVotingFormat, ArgumentsFillThePlaceholdersAndAMissingNameIsEmpty) {
  MasterFixture master;
  master
      .Table("campaign/voting/message", {"id", "messageId", "message", "messageKo"},
             {{1, "votes", "{0}に{1}票", "{0}에게 {1}표"}, {0, "zero", "{0}", "{0}"}})
      .Load();
  MessageServices::SetUILanguageProvider([] { return 2; });
  // The first argument fills {0} and the second {1}; text and numbers can be mixed.
  EXPECT_EQ(Lookups::CampaignVotingMessage::GetFormatMessage("votes", {"Aoi", 3}), "Aoi에게 3표");
  MessageServices::SetUILanguageProvider([] { return 1; });
  EXPECT_EQ(Lookups::CampaignVotingMessage::GetFormatMessage("votes", {"Aoi", 3}), "Aoiに3票");
  // The row exists, but its id of 0 makes it count as missing, so the result is empty and not "x".
  EXPECT_EQ(Lookups::CampaignVotingMessage::GetFormatMessage("zero", {"x"}), "");
  EXPECT_EQ(Lookups::CampaignVotingMessage::GetFormatMessage("absent", {"x"}), "");
  EXPECT_EQ(Lookups::CampaignVotingMessage::GetMessage("absent"), "absent");
  // This test has no fixture class to clean up after it, so it drops its language provider itself.
  MessageServices::Reset();
}

}  // namespace

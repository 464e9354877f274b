/*
 * Exercises message lookup by id and by name, argument filling, and the texts built on top of it:
 * rate, attribute and rarity names, elapsed login time and skill descriptions. Lookups read the
 * downloaded message table once the package folder exists and the built-in copy before that, so
 * most tests call Download first. The UI language, the particle fixer and both clocks are
 * process-wide hooks, which the base fixture puts back around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/date_time.h"
#include "framework/game/game_date_time.h"
#include "master_data_test_support.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace {

using DTO::Accessor::MessageMasterAccessor;
using Velmo::MasterData::MessageServices;

// Ids 10 and 12 share the name greeting to show which row a lookup by name picks, and row 13
// carries doubled braces for the formatter.
constexpr const char* kDownloaded =
    "id,messageId,message,messageKo\n"
    "1,attribute_berry,ベリー,베리\n"
    "2,attribute_mint,ミント,민트\n"
    "3,attribute_citrus,シトラス,시트러스\n"
    "10,greeting,こんにちは{0}さん,{0}(이)가 안녕\n"
    "11,pair,{0} と {1},{0} 와 {1}\n"
    "12,greeting,second row of the same name,x\n"
    "13,braces,{{literal}} {0},{{literal}}\n"
    "507,card_skill_type1,{0}:{1}:{2},k1\n"
    "508,card_skill_type2,{0}/{1}/{2}+{3}/{4}/{5},k2\n"
    "963,card_skill_high,大,대\n"
    "964,card_skill_medium,中,중\n"
    "965,card_skill_small,小,소\n"
    "966,card_skill_high_possibility,高確率,고확률\n"
    "967,card_skill_medium_possibility,中確率,중확률\n"
    "968,card_skill_small_possibility,低確率,저확률\n"
    "969,card_skill_certainty,確定,확정\n"
    "1142,friend_before_day,{0}日前,{0}일 전\n"
    "1143,friend_before_hour,{0}時間前,{0}시간 전\n"
    "1144,friend_before_min,{0}分前,{0}분 전\n"
    "1145,friend_before_sec,{0}秒前,{0}초 전\n";

// Id 10 exists in both tables with different texts, so a result shows which table answered; id 471
// exists only here.
constexpr const char* kBuiltIn =
    "id,messageId,message,messageKo\n"
    "10,greeting,built-in {0},built-in ko\n"
    "471,message_ok,OK,확인\n";

class MessageTest : public MasterDataTest {
 protected:
  void SetUp() override {
    // The base has to run first: it chooses the temporary root that the next line writes beneath.
    // Only the built-in folder is created here, so the package still counts as not ready.
    MasterDataTest::SetUp();
    WriteBuiltIn("master/message", kBuiltIn);
  }
  // Writing the package folder makes the package count as ready.
  void Download() { WriteTable("message", kDownloaded); }
  void UseLanguage(int language) {
    // The language is captured by value because the provider is called long after this method has
    // returned.
    MessageServices::SetUILanguageProvider([language] { return language; });
  }
};

TEST_F(MessageTest, LookupsByIdAndNameInBothLanguages) {
  Download();
  struct Case {
    int language;
    const char* byId;    // id 1 with no key
    const char* byName;  // "pair" with key "A|B"
  };
  const Case cases[] = {
      {1, "ベリー", "A と B"},
      {2, "베리<ko>", "A 와 B<ko>"},
      {0, "베리", "A 와 B"},  // any value but 1 reads the Korean column; only 2 fixes particles
  };
  // The suffix is a marker: a text that ends in it went through the fixer. Language 0 shows the
  // Korean column without it, so column choice and particle fixing are separate decisions.
  MessageServices::SetParticleFixer([](std::string_view text) { return std::string(text) + "<ko>"; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    UseLanguage(c.language);
    EXPECT_EQ(MessageMasterAccessor::GetMessage(1), c.byId);
    EXPECT_EQ(MessageMasterAccessor::GetMessage("pair", "A|B"), c.byName);
  }
  UseLanguage(1);
  EXPECT_EQ(MessageMasterAccessor::GetDTOMessage("attribute_mint").id, 2);
  EXPECT_EQ(MessageMasterAccessor::GetDTOMessage(3).messageId, "attribute_citrus");
  EXPECT_EQ(MessageMasterAccessor::GetMessage(Velmo::MessageDefine::attribute_citrus), "シトラス");
}

TEST_F(MessageTest, LocaleVariantsPickTheLanguageButFixParticlesByTheUILanguage) {
  Download();
  MessageServices::SetParticleFixer([](std::string_view text) { return "[" + std::string(text) + "]"; });
  UseLanguage(2);
  // The locale argument selects the column and the UI language alone decides on the fixer. Here a
  // Japanese text gets the brackets because the UI is set to 2; below, with the UI at 1, a Korean
  // text stays without them.
  EXPECT_EQ(MessageMasterAccessor::GetMessageWithLocale("greeting", "Bo", 1), "[こんにちはBoさん]");
  EXPECT_EQ(MessageMasterAccessor::GetFormatMessageWithLocale("greeting", 2, {"Bo"}), "[Bo(이)가 안녕]");
  UseLanguage(1);
  EXPECT_EQ(MessageMasterAccessor::GetMessageWithLocale("greeting", "Bo", 2), "Bo(이)가 안녕");
  // Returns the column as stored, so the placeholder is still there.
  EXPECT_EQ(MessageMasterAccessor::GetLocaleMessage(MessageMasterAccessor::GetDTOMessage(10), 1), "こんにちは{0}さん");
}

TEST_F(MessageTest, ArgumentsFromKeysAndFormats) {
  Download();
  UseLanguage(1);
  struct Case {
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"A|B", "A と B"},   {"A||B", "A と B"},  // empty parts are dropped
      {"|A|B|", "A と B"}, {"A", "A と {1}"},   // a missing argument shows its placeholder
      {"", "{0} と {1}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(MessageMasterAccessor::GetMessage("pair", c.key), c.text);
  }
  // Arguments of different types can be mixed; the float is written in short form, 2.5 and not
  // 2.500000.
  EXPECT_EQ(MessageMasterAccessor::GetFormatMessage(11, {7, 2.5f}), "7 と 2.5");
  EXPECT_EQ(MessageMasterAccessor::GetFormatMessage("braces", {"x"}), "{literal} x");
  EXPECT_EQ(MessageMasterAccessor::SplitStringList("a|b,c", {",", "|"}, DTO::Accessor::SplitOptions::None),
            (std::vector<std::string>{"a", "b", "c"}));
  // With None the empty part between two separators is kept, unlike the key strings above, where
  // it is dropped.
  EXPECT_EQ(MessageMasterAccessor::SplitStringList("a||b", {"|"}, DTO::Accessor::SplitOptions::None),
            (std::vector<std::string>{"a", "", "b"}));
}

TEST_F(MessageTest, AbsentIdsAndNamesGiveTheEmptyText) {
  Download();
  for (int32_t id : {0, -1, 9999}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(MessageMasterAccessor::GetMessage(id), "");
    // An absent id gives a default record, not an error, so callers recognise it by id 0.
    EXPECT_EQ(MessageMasterAccessor::GetDTOMessage(id).id, 0);
  }
  EXPECT_EQ(MessageMasterAccessor::GetMessage("no_such_name"), "");
  EXPECT_EQ(MessageMasterAccessor::GetMessage("Greeting"), "") << "names are case-sensitive";
  EXPECT_EQ(MessageMasterAccessor::GetDTOMessage("greeting").id, 10) << "the first row of a name wins";
}

TEST_F(MessageTest, BuiltInCopyServesOnlyUntilThePackageIsReady) {
  UseLanguage(1);
  EXPECT_FALSE(Velmo::Game::MasterDataManager::instance().IsReady());
  EXPECT_EQ(MessageMasterAccessor::GetMessage(10, "X"), "built-in X");
  EXPECT_EQ(MessageMasterAccessor::GetMessage("message_ok"), "OK");
  EXPECT_EQ(MessageMasterAccessor::GetMessage(1), "") << "no fallback to the downloaded table either";

  // The switch takes effect on the next lookup, with no call to Clear in between, even though the
  // built-in copy has already been read.
  Download();
  EXPECT_EQ(MessageMasterAccessor::GetMessage(10, "X"), "こんにちはXさん");
  EXPECT_EQ(MessageMasterAccessor::GetMessage(471), "") << "an id only in the built-in copy is gone";
  EXPECT_EQ(MessageMasterAccessor::GetMessage("message_ok"), "");
}

TEST_F(MessageTest, RegistryClearDropsTheBuiltInCopy) {
  UseLanguage(1);
  EXPECT_EQ(MessageMasterAccessor::GetMessage(471), "OK");
  // The file changes after its first read. The old text must still be served until Clear, which
  // makes the next lookup read the file again.
  WriteBuiltIn("master/message", "id,messageId,message,messageKo\n471,message_ok,Okay,확인\n");
  EXPECT_EQ(MessageMasterAccessor::GetMessage(471), "OK") << "the copy is kept";
  Velmo::Game::MasterDataAccessor::Clear();
  EXPECT_EQ(MessageMasterAccessor::GetMessage(471), "Okay");
}

TEST_F(MessageTest, MalformedDownloadedTableGivesEmptyTexts) {
  // The header has four columns and the row three cells, so the whole table is refused. Callers
  // see only an empty text; the cause is kept in the manager's last error.
  WriteTable("message", "id,messageId,message,messageKo\n1,a,b\n");
  UseLanguage(1);
  EXPECT_NO_THROW(EXPECT_EQ(MessageMasterAccessor::GetMessage(1), ""));
  ASSERT_TRUE(Velmo::Game::MasterDataManager::instance().LastError().has_value());
  EXPECT_EQ(Velmo::Game::MasterDataManager::instance().LastError()->fileKey, "message");
}

TEST_F(MessageTest, RateDescriptionBoundaries) {
  Download();
  UseLanguage(1);
  struct Case {
    float rate;
    const char* text;
  };
  // Each band includes its lower bound: below 30 is low, from 30 medium, from 60 high, and exactly
  // 100 certain, which shares the colour of high but not its word. Above 100 the tag stays and the
  // word is empty. NaN compares false with every bound and so ends in that same last case.
  const Case cases[] = {
      {0.0f, "<color=#00BC92FF>低確率</color>"},
      {29.9f, "<color=#00BC92FF>低確率</color>"},
      {30.0f, "<color=#FFB606FF>中確率</color>"},
      {59.9f, "<color=#FFB606FF>中確率</color>"},
      {60.0f, "<color=#FF2E7AFF>高確率</color>"},
      {99.9f, "<color=#FF2E7AFF>高確率</color>"},
      {100.0f, "<color=#FF2E7AFF>確定</color>"},
      {100.1f, "<color=#58607EFF></color>"},
      {std::numeric_limits<float>::quiet_NaN(), "<color=#58607EFF></color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(MessageMasterAccessor::GetRateDescription(c.rate), c.text);
  }
}

TEST_F(MessageTest, AttributeAndRaritySizeNames) {
  Download();
  UseLanguage(1);
  // Indexed by the value passed in. Only 1 to 3 have names; 0 and 4 check the neighbours on both
  // sides.
  const char* attributes[] = {"", "ベリー", "ミント", "シトラス", ""};
  const char* sizes[] = {"", "小", "中", "大", ""};
  for (int value = 0; value <= 4; ++value) {
    SCOPED_TRACE(value);
    EXPECT_EQ(MessageMasterAccessor::GetAttributeName(value), attributes[value]);
    EXPECT_EQ(MessageMasterAccessor::GetItemRaritySizeName(value), sizes[value]);
  }
}

// The device clock stands at `device`, the server clock at `server`.
void SetClocks(const char* device, const char* server) {
  // The device clock is pinned first because the server clock moves along with it, as a later test
  // shows. Both strings must be valid dates, since the parse results are dereferenced without a
  // check.
  Velmo::Engine::WallClock::Pin(*Velmo::Engine::DateTime::Parse(device));
  Velmo::Game::GameDateTime::Reset(*Velmo::Engine::DateTime::Parse(server));
}

TEST_F(MessageTest, FriendLoginDateCountsOnTheServerClock) {
  Download();
  UseLanguage(1);
  SetClocks("2024-03-01 12:00:00", "2024-03-01 12:00:00");
  struct Case {
    const char* date;
    const char* text;
  };
  // The largest whole unit is shown, rounded down: 10:00:01 lies 1 hour 59 minutes 59 seconds back
  // and gives 1 hour, and 59 seconds do not yet make a minute. A future date counts as 0 seconds,
  // while a text that is no date, or a day that does not exist such as 30 February, gives an empty
  // result.
  const Case cases[] = {
      {"2024-02-29 11:00:00", "1日前"},  // 25 hours, across a leap day
      {"2024-02-20 12:00:00", "10日前"},
      {"2024-03-01 10:00:01", "1時間前"},
      {"2024-03-01 11:59:00", "1分前"},
      {"2024-03-01 11:59:01", "59秒前"},
      {"2024-03-01 12:00:00", "0秒前"},
      {"2024-03-02 12:00:00", "0秒前"},  // in the future
      {"2024/03/01 11:57:00", "3分前"},
      {"2024-03-01T11:57:00", "3分前"},
      {"2024-03/01 11:57:00", ""},  // separators that mix are no date
      {"", ""},
      {"yesterday", ""},
      {"2024-02-30 00:00:00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(MessageMasterAccessor::GetFriendLoginDate(c.date), c.text);
  }
}

TEST_F(MessageTest, FriendLoginDateIgnoresADeviceClockThatDiffersFromTheServer) {
  Download();
  UseLanguage(1);
  // The server is a day ahead of the device: a login at the device's "now"
  // was a day ago.
  SetClocks("2024-03-01 12:00:00", "2024-03-02 12:00:00");
  EXPECT_EQ(MessageMasterAccessor::GetFriendLoginDate("2024-03-01 12:00:00"), "1日前");
  // Thirty seconds before the server's noon. Measured on the device clock this date would lie in
  // the future and give 0 seconds.
  EXPECT_EQ(MessageMasterAccessor::GetFriendLoginDate("2024-03-02 11:59:30"), "30秒前");
  // The device clock moving on moves the server clock with it.
  Velmo::Engine::WallClock::Advance(Velmo::Engine::TimeSpan::FromHours(2));
  // The server now stands at 14:00 on 2 March, two hours after this login.
  EXPECT_EQ(MessageMasterAccessor::GetFriendLoginDate("2024-03-02 12:00:00"), "2時間前");
}

TEST_F(MessageTest, SkillDescriptionFromSkillAndItemRows) {
  Download();
  // The message column names a template that takes three arguments per item: name, rate
  // description and quantity. Skill 1 fills {0} from item 100, {1} from rate 20, which is the low
  // band, and {2} with 3; skill 2 uses two items and so six arguments.
  WriteTable("card/skill",
             "id,name,message,itemId1,quantity1,rate1,itemId2,quantity2,rate2,itemId3,quantity3,rate3\n"
             "1,s1,card_skill_type1,100,3,20,0,0,0,0,0,0\n"
             "2,s2,card_skill_type2,100,3,20,101,5,100,0,0,0\n"
             "3,s3,something_else,100,3,20,0,0,0,0,0,0\n");
  // The name column holds message names, not texts, so an item's name goes through the message
  // table as well.
  WriteTable("item", "id,type,name\n100,Gem,attribute_berry\n101,Gem,attribute_mint\n");
  UseLanguage(1);
  EXPECT_EQ(MessageMasterAccessor::GetSkillDescription(1), "ベリー:<color=#00BC92FF>低確率</color>:3");
  EXPECT_EQ(MessageMasterAccessor::GetSkillDescription(2),
            "ベリー/<color=#00BC92FF>低確率</color>/3+ミント/<color=#FF2E7AFF>確定</color>/5");
  // Skill 3 exists but its template name is in no message row; skill 4 has no row at all. Both
  // give an empty text.
  EXPECT_EQ(MessageMasterAccessor::GetSkillDescription(3), "");
  EXPECT_EQ(MessageMasterAccessor::GetSkillDescription(4), "");
}

}  // namespace

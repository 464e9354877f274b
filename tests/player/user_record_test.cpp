/*
 * Checks that a player record survives the trip through JSON. Json::Read fills an object and
 * answers with a status, Json::Write gives text, and whole records are compared through that text.
 * The first two tests decode the same fixture; the later ones use short inline JSON or a fresh
 * record to show what absent, null and unknown members turn into. The last test takes the event
 * state through the same steps.
 */
#include "player/records/user.h"

#include <gtest/gtest.h>

#include "engine/json/record_mapper.h"
#include "player/event/event_state.h"
#include "tests/player/fixture_file.h"

namespace Velmo::Player {
namespace {

namespace Json = Engine::Json;

// The fixture holds the record under a "User" member, so this wrapper gives the mapper that outer
// object. Reflection sees only what BOOST_DESCRIBE_STRUCT lists, so a member added here must be
// added there too.
struct UserInfo {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

TEST(UserRecordTest, TheFixtureDecodesWithEveryTable) {
  UserInfo info;
  // Fatal on failure, because the checks below index into tables that a failed read would leave
  // empty.
  ASSERT_TRUE(Json::Read(PlayerTests::ReadUserInfoFixture(), info).IsOk());
  const User& user = info.User;
  EXPECT_EQ(user.nickName, "Producer");
  EXPECT_EQ(user.statusChangedAt, "");
  EXPECT_EQ(user.Card.size(), 600u);
  EXPECT_EQ(user.Card[3].id, 1000004);
  EXPECT_FLOAT_EQ(user.Card[3].extendParam3, 1.5f);
  EXPECT_EQ(user.Deck.Work.size(), 20u);
  EXPECT_EQ(user.Deck.Work[0].userCardId12, user.Card[24].id);
  EXPECT_EQ(user.Deck.Lesson[1].name, "Lesson team 2");
  EXPECT_EQ(user.Lesson.Main.size(), 240u);
  // Bits 62 and 0, or 4611686018427387905. That is above 2^53, so a detour through a double would
  // round away the low bit.
  EXPECT_EQ(user.Lesson.Talk.Main[62].unlockedTalkTitleIds, static_cast<std::int64_t>((1ull << 62) | 1));
  EXPECT_EQ(user.Work.Stage[10].isComplete, 1);
  EXPECT_EQ(user.Memory.Story.Tutorial.at(0).readMasterId, 3);
  EXPECT_EQ(user.Campaign.Challenge.Common.at(0).campaignId, 7);
  EXPECT_EQ(user.Campaign.Challenge.Board.Achieve.Panel.size(), 27u);
  ASSERT_TRUE(user.Login);
  EXPECT_EQ(user.Login->Bonus.Limited.at(0).masterId, 31);
  EXPECT_EQ(user.Link.Social.at(0).socialId, "001234.abcdef");
  EXPECT_EQ(user.Repayment.countryCodes.size(), 3u);
}

TEST(UserRecordTest, WritingThenReadingGivesTheSameRecord) {
  UserInfo info;
  ASSERT_TRUE(Json::Read(PlayerTests::ReadUserInfoFixture(), info).IsOk());
  const std::string written = Json::Write(info.User);
  User again;
  ASSERT_TRUE(Json::Read(written, again).IsOk());
  // Comparing texts covers whatever Write emits, but a member that Write left out would go
  // unnoticed.
  EXPECT_EQ(Json::Write(again), written);
}

TEST(UserRecordTest, AbsentTablesReadAsEmptyAndUnknownMembersAreIgnored) {
  User user;
  // Card is null, Story and Talk are present but empty, and Deck is absent altogether; each must
  // end as empty tables.
  ASSERT_TRUE(Json::Read(R"({"nickName":"A","experience":5,"somethingNew":{"x":[1,2]},"Card":null,
                            "Memory":{"Story":{}},"Lesson":{"Talk":{}}})",
                         user)
                  .IsOk());
  EXPECT_EQ(user.nickName, "A");
  EXPECT_EQ(user.experience, 5);
  EXPECT_TRUE(user.Card.empty());
  EXPECT_TRUE(user.Memory.Story.Main.empty());
  EXPECT_TRUE(user.Lesson.Talk.Daily.empty());
  EXPECT_TRUE(user.Deck.Work.empty());
  EXPECT_FALSE(user.Login);  // no login record until one arrives
  EXPECT_FALSE(user.loginAt.has_value());
}

TEST(UserRecordTest, AFreshRecordHasEmptyTablesAndNoLogin) {
  const User user;
  EXPECT_EQ(user.nickName, "");
  EXPECT_FALSE(user.tutorialCompletedAt.has_value());
  EXPECT_TRUE(user.Item.empty());
  EXPECT_FALSE(user.Login);
  // Without a code row GetCode still answers, with id 0.
  const UserCode code = user.Link.GetCode();
  EXPECT_EQ(code.id, 0);
  EXPECT_TRUE(user.Link.Code.empty());
}

TEST(UserRecordTest, EventStateReadsEveryModuleWithAbsentPartsEmpty) {
  Logic::Event event;
  ASSERT_TRUE(Json::Read(R"({"Memory":{"Story":[{"eventId":4,"id":1,"unlockedMasterIds":5}]},
                            "Tvr":{"eventId":12,"User":{"Item":[{"id":1,"itemId":2,"number":3}]},
                                   "Ranking":{"Myself":[{"point":99}]},"Guild":{"Info":[{"id":8}]},
                                   "Misc":{"Guild":{"Point":{"Reward":[{"id":3}]}}}},
                            "Mcp":{"eventId":3},"Ssp":{"eventId":20,"unknown":true}})",
                         event)
                  .IsOk());
  EXPECT_EQ(event.Memory.Story.at(0).unlockedMasterIds, 5);
  EXPECT_EQ(event.Tvr.eventId, 12);
  EXPECT_EQ(event.Tvr.User.Item.at(0).number, 3);
  EXPECT_EQ(event.Tvr.Ranking.Myself.at(0).point, 99);
  EXPECT_EQ(event.Tvr.Guild.MyGuildInfo().id, 8);
  EXPECT_EQ(event.Tvr.Misc.Guild.Point.Reward.at(0).id, 3);
  EXPECT_EQ(event.Mcp.eventId, 3);
  EXPECT_EQ(event.Ssp.eventId, 20);
  // The JSON has no "Pvr" at all, yet the path down to its tables can be walked.
  EXPECT_TRUE(event.Pvr.User.Work.Score.empty());
  Logic::Event again;
  ASSERT_TRUE(Json::Read(Json::Write(event), again).IsOk());
  EXPECT_EQ(Json::Write(again), Json::Write(event));
}

}  // namespace
}  // namespace Velmo::Player

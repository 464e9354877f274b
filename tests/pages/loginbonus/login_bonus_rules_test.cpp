// The rules of one login bonus over a small master package: the kind tests,
// the day, the script rows by kind, the next pick-up rewards, the talk lines
// with the reward name, the member pictures and the asset list in order.
#include "pages/loginbonus/loginbonus/login_bonus_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "tools/master_fixture.h"

namespace Velmo::Pages::LoginBonus::Logic {
namespace {

using Tools::MasterFixture;

// Each test gets a fresh fixture with the tables below, so a test may replace a table and load
// again without touching the others. Script and reward tables carry the bonus id as the last part
// of their name.
class LoginBonusRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One row per kind, plus bonus 5, whose type has spaces and a lower-case d and so must not
    // match the Daily kind.
    master.Table("login/bonus", {"id", "type", "startAt", "endAt"},
                 {{1, "Beginner", "", ""},
                  {2, "Daily", "", ""},
                  {3, "Limited", "2026/01/01", ""},
                  {4, "Birthday", "", ""},
                  {5, " daily ", "", ""}});
    // Beginner: day 1 one member, day 2 members 1 and 5 (slot 2 empty).
    master.Table("login/bonus/setting/1",
                 {"id", "day", "charaId1", "charaId2", "charaId3", "charaImgId11", "charaImgId12", "charaImgId13",
                  "charaImgId31", "charaImgId32", "charaImgId33", "message1", "message2", "message3", "voice"},
                 {{1, 1, 12, 0, 0, "p0102", "0102", "p0103", "", "", "", "hello", "today", "bye", "v1"},
                  {2, 2, 1, 0, 5, "a1", "a2", "a3", "c1", "c2", "c3", "hello", "today", "bye", ""}});
    // Daily: a single member over three days, so the draw has one possible result whatever the
    // seed.
    master.Table("login/bonus/setting/2", {"id", "day", "charaId1", "charaImgId11", "message1"},
                 {{1, 1, 7, "p07", "hello"}, {2, 2, 7, "p07", "hello"}, {3, 3, 7, "p07", "hello"}});
    // Days 1 and 4 leave a gap, so a day taken from the last row (4) can't be mistaken for the row
    // count (2).
    master.Table("login/bonus/setting/5", {"id", "day", "charaId1"}, {{1, 1, 3}, {2, 4, 9}});
    const std::vector<std::string> rewardColumns{"id", "day", "rewardGroupId", "thumbnail", "name", "isPickup"};
    // The two ways to give a reward: day 1 through group 10 without a thumbnail, day 2 through a
    // set thumbnail without a group.
    master.Table("login/bonus/reward/1", rewardColumns,
                 {{1, 1, 10, "", "reward_a", 0}, {2, 2, 0, "set_x", "reward_b", 0}});
    // Days are out of order on purpose, day 14 appears twice and day 9 is no pick-up, so sorting,
    // ties and the filter all show in the result.
    master.Table("login/bonus/reward/3", rewardColumns,
                 {{1, 3, 0, "", "r3", 1},
                  {2, 21, 0, "", "r21", 1},
                  {3, 7, 0, "", "r7", 1},
                  {4, 14, 0, "", "r14a", 1},
                  {5, 14, 0, "", "r14b", 1},
                  {6, 9, 0, "", "r9", 0}});
    // Group 11 shares reward 100 but no reward row of bonus 1 names it, so it must add nothing to
    // that bonus's assets.
    master.Table("reward/group", {"id", "groupId", "rewardId"}, {{1, 10, 100}, {2, 10, 101}, {3, 11, 100}});
    master.Table("reward", {"id", "rewardTypeId", "masterId", "quantity"}, {{100, 4, 301, 5}, {101, 2, 2001, 1}});
    master.Table("message", {"id", "messageId", "message", "messageKo"},
                 {{1, "hello", "Hello!", "Hello!"},
                  {2, "today", "Today: {0}", "Today: {0}"},
                  {3, "bye", "Bye", "Bye"},
                  {4, "reward_a", "100 drinks", "100 drinks"},
                  {5, "reward_b", "a set", "a set"}});
    // Tables are declared first and loaded together; a test that changes one has to call Load
    // again.
    master.Load();
  }

  // Sets only the id and day, leaving the seed at its default; tests of the daily draw build their
  // bonus with an explicit seed instead.
  static LoginBonus Bonus(int id, int day) {
    LoginBonus bonus;
    bonus.masterId = id;
    bonus.day = day;
    return bonus;
  }

  MasterFixture master{"login_bonus_rules"};
};

TEST_F(LoginBonusRulesTest, AnUnknownBonusHasTheEmptyRowAndNoTalk) {
  LoginBonus bonus = Bonus(99, 1);
  EXPECT_EQ(bonus.Master().id, 0);
  EXPECT_TRUE(bonus.GetMessage(1).empty());
  EXPECT_TRUE(bonus.GetMemberImageList(1).empty());
  // The theme path takes the id of the empty row, 0, and not the 99 that was asked for.
  EXPECT_EQ(bonus.AllAssetPath(), std::vector<std::string>{"partial/textures/zemra/login_bonus/0/universal"});
}

TEST_F(LoginBonusRulesTest, TheBeginnerScriptIsTheServerDaysRowAndTalksWithTheRewardName) {
  LoginBonus bonus = Bonus(1, 1);
  ASSERT_EQ(bonus.SettingList().size(), 1u);
  EXPECT_EQ(bonus.Setting().voice, "v1");
  struct Case {
    int order;
    const char* text;
  };
  // Orders 0 and 1 both give the first message. Order 2 fills {0} with the name of day 1's reward:
  // reward_a reads "100 drinks".
  for (const Case& c : {Case{0, "Hello!"}, Case{1, "Hello!"}, Case{2, "Today: 100 drinks"}, Case{3, "Bye"}}) {
    EXPECT_EQ(bonus.GetMessage(c.order), c.text) << c.order;
  }
  // A leading "p" of a picture name is dropped: both names give one path.
  EXPECT_EQ(bonus.GetMemberImageList(1), std::vector<std::string>{"partial/textures/zemra/member/12/0102"});
  EXPECT_EQ(bonus.GetMemberImageList(2), std::vector<std::string>{"partial/textures/zemra/member/12/0102"});
  // Pictures come from day 1's script row alone, yet rewards cover every day: set_x belongs to day
  // 2. The list keeps duplicates, so 0102 stands twice.
  EXPECT_EQ(bonus.AllAssetPath(), (std::vector<std::string>{
                                      "partial/textures/zemra/member/12/0102",
                                      "partial/textures/zemra/member/12/0102",
                                      "partial/textures/zemra/member/12/0103",
                                      "initial/textures/page/zemra/item/universal/301",
                                      "partial/textures/card/s/bg/2001",
                                      "partial/textures/zemra/set_icon/universal/set_x",
                                      "partial/textures/zemra/login_bonus/1/universal",
                                  }))
      << "member pictures, the group's rewards in table order (the card under the card folder), the set icon, "
         "the theme";
}

TEST_F(LoginBonusRulesTest, AnEmptyMemberSlotIsSkippedAndTheThirdCounts) {
  LoginBonus bonus = Bonus(1, 2);
  // The argument picks the picture column within each member slot: 3 reads charaImgId13 and
  // charaImgId33. Slot 2 holds member 0 and is passed over without ending the scan.
  EXPECT_EQ(bonus.GetMemberImageList(3),
            (std::vector<std::string>{"partial/textures/zemra/member/1/a3", "partial/textures/zemra/member/5/c3"}));
  EXPECT_EQ(bonus.GetMessage(2), "Today: a set");
}

TEST_F(LoginBonusRulesTest, TheDailyMemberComesFromTheScriptFileAndStays) {
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    LoginBonus bonus(seed);
    bonus.masterId = 2;
    bonus.day = 2;
    // The list holds the drawn member's rows for all three days, not just the row of day 2.
    ASSERT_EQ(bonus.SettingList().size(), 3u) << "the only member of the file is always drawn";
    EXPECT_EQ(bonus.Setting().charaId1, 7);
    EXPECT_EQ(bonus.GetMemberImageList(1), std::vector<std::string>{"partial/textures/zemra/member/7/07"});
  }
}

TEST_F(LoginBonusRulesTest, ADailyDrawAmongSeveralMembersKeepsItsMember) {
  // Replaces the fixture's one-member table: 3 and 8 have rows on both days, 11 on day 1 only.
  master.Table("login/bonus/setting/2", {"id", "day", "charaId1"},
               {{1, 1, 3}, {2, 1, 8}, {3, 2, 3}, {4, 2, 8}, {5, 1, 11}});
  master.Load();
  std::set<int> drawn;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    LoginBonus bonus(seed);
    bonus.masterId = 2;
    bonus.day = 1;
    const int member = bonus.Setting().charaId1;
    drawn.insert(member);
    // Reading again must not draw again: if member 8 was drawn, every row of each later read is
    // still member 8's.
    for (int read = 0; read < 3; ++read) {
      for (const auto& row : bonus.SettingList()) EXPECT_EQ(row.charaId1, member);
    }
  }
  // Equality needs each of the three members to come up at least once over the 40 seeds, and no
  // other.
  EXPECT_EQ(drawn, (std::set<int>{3, 8, 11})) << "every member of the table, not of a fixed twelve";
}

TEST_F(LoginBonusRulesTest, NextPickUpsAreLaterDaysByDayKeepingTableOrder) {
  LoginBonus bonus = Bonus(3, 7);
  std::vector<std::string> names;
  for (const auto& row : bonus.NextPickUpRewards()) names.push_back(row.name);
  // From day 7, r3 is past, r7 is the current day and r9 is no pick-up. The two rows of day 14
  // stay in table order, ahead of day 21, though day 21 comes earlier in the table.
  EXPECT_EQ(names, (std::vector<std::string>{"r14a", "r14b", "r21"}));
  EXPECT_EQ(bonus.NextPickupRewardDay(), 14);
  // On day 21 no later pick-up is left, and 0 stands for none.
  EXPECT_EQ(Bonus(3, 21).NextPickupRewardDay(), 0);
}

TEST_F(LoginBonusRulesTest, LimitedAndBirthdayBonusesNeitherTalkNorShowMembers) {
  for (int id : {3, 4}) {
    LoginBonus bonus = Bonus(id, 0);
    EXPECT_TRUE(bonus.SettingList().empty()) << id;
    // With no script rows there is no day to fall back on, so the server's 0 stays.
    EXPECT_EQ(bonus.Day(), 0) << id;
    for (int order = 1; order <= 3; ++order) EXPECT_TRUE(bonus.GetMessage(order).empty()) << id;
    EXPECT_TRUE(bonus.GetMemberImageList(1).empty()) << id;
  }
  EXPECT_EQ(Bonus(3, 3).AllAssetPath().back(), "partial/textures/zemra/login_bonus/3/universal");
  // The lookup goes by the day passed in, not the bonus's own day 3; a day without a reward, such
  // as 5, gives the empty row with id 0.
  EXPECT_EQ(Bonus(3, 3).GetRewardByDay(21).name, "r21");
  EXPECT_EQ(Bonus(3, 3).GetRewardByDay(5).id, 0);
}

TEST_F(LoginBonusRulesTest, AKindTextOnlyLikeAKindLoadsEveryScriptRowAndTalksNot) {
  LoginBonus bonus = Bonus(5, 0);
  // No member is drawn here, so the rows of members 3 and 9 both stay.
  EXPECT_EQ(bonus.SettingList().size(), 2u);
  EXPECT_EQ(bonus.Day(), 4) << "the day of the last script row when the server sent none";
  EXPECT_TRUE(bonus.GetMessage(1).empty());
  EXPECT_TRUE(bonus.GetMemberImageList(1).empty());
}

}  // namespace
}  // namespace Velmo::Pages::LoginBonus::Logic

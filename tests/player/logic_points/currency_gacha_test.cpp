// Diamonds, items, tickets and friend points; draw counts across the daily
// reset; retweet campaigns; the beginner gacha's end; and the drawable
// entries of a gacha with how each is paid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/logic/currency.h"
#include "player/logic/gacha_rules.h"
#include "tests/player/logic_points/points_fixture.h"

namespace Velmo::Logic {
namespace {

using Testing::PointsTest;
using Tools::PinnedClock;

// Covers what the player owns and what a gacha draw costs, by filling the player's lists and a few
// master tables and comparing the results of the rule functions. Time comes from a pinned clock,
// which tests set or advance to stand exactly on an expiry or a daily reset. The later fixture
// builds on the same balances: it decides how one draw is paid, then checks which options
// CreateList still offers after the recorded draws.
class Currency : public PointsTest {};

TEST_F(Currency, DiamondSumsCountOnlyTheDiamondCurrency) {
  // The last two fields are the paid and the free amount. The paid sum is 1200 + 300 and the free
  // sum 5430 + 70; the row of the other currency would add 7 and 880 if it were let in.
  user().Currency = {{90001, kDiamondCurrencyId, 1200, 5430},
                     {90002, 2, 7, 880},  // another currency
                     {90003, kDiamondCurrencyId, 300, 70}};
  EXPECT_EQ(PaidDiamond(), 1500);
  EXPECT_EQ(FreeDiamond(), 5500);
  EXPECT_EQ(TotalDiamond(), 7000);
  user().Currency.clear();
  EXPECT_EQ(TotalDiamond(), 0);
}

TEST_F(Currency, ItemsByItemIdAndKind) {
  master.Table("item", {"id", "type"}, {{10, "Enhance"}, {11, "Enhance"}, {20, "Friend"}, {21, "Friend"}}).Load();
  // The fields are row id, item id and quantity. The row ids differ from the item ids so that a
  // lookup by the wrong one shows.
  user().Item = {{1, 11, 4}, {2, 10, 9}, {3, 21, 100}};
  EXPECT_EQ(GetItemById(10).id, 2);
  EXPECT_EQ(GetItemById(1).itemId, 0) << "a row id is not an item id";
  // The enhance lookup follows the player's list, so item 11 wins although 10 comes first in the
  // master table. The friend lookup below goes the other way: it picks the master row first and
  // then asks what the player has of it, so the 100 of item 21 are not seen.
  EXPECT_EQ(GetEnhanceItemQuantity(), 4) << "the first owned enhance item in list order";
  EXPECT_EQ(GetFriendPoint(), 0) << "the first friend item row of the file is 20, which the player lacks";
  user().Item.push_back({4, 20, 35});
  EXPECT_EQ(GetFriendPoint(), 35);
  // The reloaded table has no Friend row, so the points are 0 although the player still holds both
  // friend items.
  master.Table("item", {"id", "type"}, {{10, "Enhance"}}).Load();
  EXPECT_EQ(GetFriendPoint(), 0);
}

TEST_F(Currency, TicketsCountUntilTheirExpiryInclusive) {
  user().Ticket = {{1, 12, "2024-05-10 12:00:00"},  // expires this second: counts
                   {2, 12, "2024-05-10 11:59:59"},  // expired a second ago
                   {3, 12, "whenever"},             // unreadable: counts
                   {4, 13, "2030-01-01 00:00:00"},
                   {5, 12, ""}};
  EXPECT_EQ(GetTicketNumBy(12), 3);
  EXPECT_EQ(GetTicketNumBy(13), 1);
  EXPECT_EQ(GetTicketNumBy(14), 0);
  // One second moves the clock past the first ticket's expiry, and the count drops from 3 to 2.
  PinnedClock::Advance(Engine::TimeSpan::FromSeconds(1));
  EXPECT_EQ(GetTicketNumBy(12), 2);
}

// A record's draws count towards today if its date is not before the last reset. With the reset at
// 5, option 71 was drawn one second too early and gives 0 daily but 2 overall; a date that can't
// be read keeps its draws in the daily count.
TEST_F(Currency, DailyDrawCountsStartAgainAtTheReset) {
  master.Table("constant", {"id", "name", "value"}, {{46, "reset_hour", "5"}}).Load();
  // Now 12:00, so the game day began at 05:00 today.
  user().Gacha.Count = {{1, 7, 70, 3, "2024-05-10 05:00:00"},
                        {2, 7, 71, 2, "2024-05-10 04:59:59"},
                        {3, 7, 72, 4, "unreadable"},
                        {4, 7, 70, 9, "2024-05-10 06:00:00"}};  // a later record of the same option
  struct Case {
    int detail;
    bool daily;
    int count;
  };
  // Option 70 gives 3 and not 9 or 12: the first record of an option is used, and later ones are
  // neither preferred nor added.
  const Case cases[] = {{70, true, 3}, {71, true, 0}, {71, false, 2}, {72, true, 4}, {73, true, 0}, {73, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.detail << (c.daily ? " daily" : ""));
    EXPECT_EQ(GetGachaDrawedCount(7, c.detail, c.daily), c.count);
  }
  // Just before the next day's reset the counts still stand; at it they end.
  PinnedClock::Set("2024-05-11 04:59:59");
  EXPECT_EQ(GetGachaDrawedCount(7, 70, true), 3);
  PinnedClock::Set("2024-05-11 05:00:00");
  EXPECT_EQ(GetGachaDrawedCount(7, 70, true), 0);
  // The overall count ignores the reset.
  EXPECT_EQ(GetGachaDrawedCount(7, 70, false), 3);
}

TEST_F(Currency, RetweetCampaignsOfAGacha) {
  using Retweet = Player::CampaignResponse::UserRetweet;
  // Three campaigns point at gacha 7, but the first has ended and the second is of another type.
  // The search has to pass over both and reach the third, which has no end set.
  Retweet expired;
  expired.id = 1, expired.typeId = 2, expired.referenceId = 7, expired.endAt = "2024-05-01 00:00:00";
  Retweet other;
  other.id = 2, other.typeId = 1, other.referenceId = 7;
  Retweet running;
  running.id = 3, running.typeId = 2, running.referenceId = 7;
  user().RetweetInfo = {expired, other, running};
  EXPECT_EQ(GetGachaRetweetObject(7)->id, 3);
  EXPECT_TRUE(GachaHasReTweetCampaign(7));
  EXPECT_FALSE(GachaHasReTweetCampaign(8));
  EXPECT_FALSE(AlreadyGetGachaRetweet(7));
  EXPECT_TRUE(AlreadyGetGachaRetweet(8)) << "no campaign: nothing to take";
  // A taken campaign is matched by the campaign's own id, 3, and not by the gacha it refers to.
  Retweet taken;
  taken.retweetId = 3;
  user().Campaign.Retweet = {taken};
  EXPECT_TRUE(AlreadyGetGachaRetweet(7));
}

TEST_F(Currency, TheBeginnerGachaEndsDaysAfterTheTutorial) {
  master.Table("constant", {"id", "name", "value"}, {{34, "beginner_days", "7"}}).Load();
  user().tutorialCompletedAt = "2024-05-01 09:30:00";
  // Seven days are added to the exact moment of completion, so the time of day 09:30 is kept.
  EXPECT_EQ(GetBeginnerGachaExpiredAt().ToString(), "2024-05-08 09:30:00");
  ::DTO::DTOGacha beginner;
  beginner.type = "Beginner";
  // This date lies years later than the computed end, which shows that a beginner gacha's own end
  // date is ignored.
  beginner.endAt = "2030-01-01 00:00:00";
  EXPECT_EQ(ExpiredDate(beginner).ToString(), "2024-05-08 09:30:00");
  ::DTO::DTOGacha common;
  common.endAt = "2024-06-01 00:00:00";
  EXPECT_EQ(ExpiredDate(common).ToString(), "2024-06-01 00:00:00");
  common.endAt = "";
  EXPECT_EQ(ExpiredDate(common).ToString(), "0001-01-01 00:00:00");
  // Without a completed tutorial there is no start to count from, and the result is the earliest
  // date instead of an error.
  user().tutorialCompletedAt = std::nullopt;
  EXPECT_EQ(GetBeginnerGachaExpiredAt().ToString(), "0001-01-01 00:00:00");
}

// The tables are declared here but loaded by each test, after it has added its own. The player has
// 100 paid and 250 free diamonds.
class GachaRules : public PointsTest {
 protected:
  void SetUp() override {
    master.Table("item", {"id", "type"}, {{20, "Friend"}});
    user().Currency = {{1, kDiamondCurrencyId, 100, 250}};
  }
};

// Friend gachas use friend points even when a ticket is owned. Otherwise an owned ticket comes
// first, then diamonds if there is a price; with a ticket id and price 0 the draw asks for a
// ticket even if none is owned. The limits are met exactly: 350 diamonds pay a price of 350 but
// not 351, 40 points pay 40 but not 41, and a paid-only price of 300 fails against 100 paid
// diamonds.
TEST_F(GachaRules, HowADrawIsPaid) {
  struct Case {
    const char* name;
    EnumList::GachaType type;
    int ticketId, price;
    bool paidOnly;
    int ticketsOwned;
    EnumList::GachaConsumeType consume;
    int rewardType;
    bool canDraw;
  };
  using C = EnumList::GachaConsumeType;
  using T = EnumList::GachaType;
  const Case cases[] = {
      {"diamonds, no ticket owned", T::Common, 12, 300, false, 0, C::Currency, 1, true},
      {"paid diamonds only", T::Common, 12, 300, true, 0, C::PaidCurrency, 1, false},
      {"an owned ticket beats diamonds", T::Common, 12, 300, true, 1, C::Ticket, 5, true},
      {"ticket-only draw without a ticket", T::Common, 12, 0, false, 0, C::Ticket, 5, false},
      {"ticket-only draw with a ticket", T::Step, 12, 0, false, 2, C::Ticket, 5, true},
      {"no ticket id", T::Common, 0, 350, false, 3, C::Currency, 1, true},
      {"too dear", T::Common, 0, 351, false, 0, C::Currency, 1, false},
      {"friend points", T::Friend, 12, 40, false, 1, C::FriendPoint, 4, true},
      {"friend points short", T::Friend, 0, 41, false, 0, C::FriendPoint, 4, false},
  };
  user().Item = {{1, 20, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    master.Load();
    user().Ticket.clear();
    // The tickets all have id 12, so the case without a ticket id owns three it can't use and
    // falls back to diamonds.
    for (int i = 0; i < c.ticketsOwned; ++i) user().Ticket.push_back({i + 1, 12, ""});
    Gacha gacha;
    gacha.type = c.type;
    gacha.ticketId = c.ticketId;
    gacha.price = c.price;
    gacha.isPaidOnly = c.paidOnly;
    EXPECT_EQ(gacha.ConsumeType(), c.consume);
    EXPECT_EQ(gacha.ConsumeRewardType(), c.rewardType);
    EXPECT_EQ(gacha.CanDraw(), c.canDraw);
  }
}

// Keeps the list order, so the comparisons also check the order of the options.
std::vector<int> Options(const std::vector<Gacha>& list) {
  std::vector<int> ids;
  ids.reserve(list.size());
  for (const Gacha& entry : list) ids.push_back(entry.masterId);
  return ids;
}

TEST_F(GachaRules, CommonAndFriendListsCopyTheirOptions) {
  master.Table("gacha", {"id", "type", "groupId", "animationType"}, {{7, "Common", 3, 2}, {8, "Friend", 0, 1}});
  // Option 70 has limit 0, which means no limit. Option 72 is limited to one draw and option 71 to
  // three.
  master.Table("gacha/common/7",
               {"id", "description", "times", "price", "ticketId", "isPaid", "isDaily", "numberLimit"},
               {{70, "single", 1, 30, 0, 0, 0, 0}, {71, "ten", 10, 300, 12, 1, 1, 3}, {72, "once", 1, 0, 0, 0, 0, 1}});
  master.Table("gacha/friend/8", {"id", "description", "times", "friendPoint"}, {{80, "friend", 1, 200}});
  master.Load();
  user().Gacha.Count = {{1, 7, 72, 1, ""}, {2, 7, 71, 2, ""}};
  std::vector<Gacha> list = Gacha::CreateList(7);
  EXPECT_EQ(Options(list), (std::vector<int>{70, 71})) << "72 used its one draw";
  ASSERT_EQ(list.size(), 2u);
  const Gacha& ten = list[1];
  EXPECT_EQ(ten.gachaMasterId, 7);
  EXPECT_EQ(ten.groupId, 3);
  EXPECT_EQ(ten.animationType, 2);
  EXPECT_EQ(ten.type, EnumList::GachaType::Common);
  EXPECT_EQ(ten.description, "ten");
  EXPECT_TRUE(ten.isPaidOnly);
  EXPECT_TRUE(ten.isDaily);
  // The limit of 3 less the 2 recorded draws leaves 1.
  EXPECT_EQ(ten.DrawableCount(), 1);
  EXPECT_EQ(ten.step, 0);

  std::vector<Gacha> friends = Gacha::CreateList(8);
  ASSERT_EQ(friends.size(), 1u);
  // The friend table has no price column; the price is taken from friendPoint. The paid flag and
  // the limit have no column either and stay at false and 0.
  EXPECT_EQ(friends[0].price, 200);
  EXPECT_EQ(friends[0].ConsumeType(), EnumList::GachaConsumeType::FriendPoint);
  EXPECT_FALSE(friends[0].isPaidOnly);
  EXPECT_EQ(friends[0].numberLimit, 0);
  EXPECT_TRUE(Gacha::CreateList(9).empty()) << "no such gacha: its common file is absent";
}

// A step leaves the list after a single draw, even with limit 0. The last step is exempt and stays
// until its own limit is used up: after one draw of each step only 55 is left, with 1 of its 2
// draws taken.
TEST_F(GachaRules, StepListsHoldTheStepsNotDrawnAndAlwaysTheLast) {
  master.Table("gacha", {"id", "type"}, {{5, "Step"}});
  master.Table("gacha/step/5", {"id", "step", "numberLimit"},
               {{51, 1, 0}, {52, 2, 0}, {53, 3, 0}, {54, 4, 0}, {55, 5, 2}});
  master.Load();
  struct Case {
    std::vector<int> drawn;
    std::vector<int> listed;
  };
  const Case cases[] = {
      {{}, {51, 52, 53, 54, 55}},
      {{51, 52}, {53, 54, 55}},
      {{51, 52, 53, 54, 55}, {55}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn.size());
    user().Gacha.Count.clear();
    // The option id also serves as the record id, and each record stands for one draw.
    for (int detail : c.drawn) user().Gacha.Count.push_back({detail, 5, detail, 1, ""});
    std::vector<Gacha> list = Gacha::CreateList(5);
    EXPECT_EQ(Options(list), c.listed);
    EXPECT_EQ(list.back().step, 5);
  }
  // Relies on the last case above having left the record of option 55 at the end of the list; a
  // case added after it would have to end the same way.
  user().Gacha.Count.back().drawCount = 2;  // the last step's limit of 2 is used up
  EXPECT_TRUE(Gacha::CreateList(5).empty());
}

}  // namespace
}  // namespace Velmo::Logic

// The gacha rules that need no screen: the odds figures (floored to
// hundredths in exact decimal on the stored figures), the shown-rarity roll
// at its boundaries, new cards, pickup rows and the show rule's decisions
// that come before the draw options, the ticket list's expiry.
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "masterdata/lookups/time_lookups.h"
#include "pages/gacha/shared/gacha_page_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Gacha {
namespace {

::DTO::DTOGachaOddsReward Reward(int order, int rarity, float multiplier) {
  ::DTO::DTOGachaOddsReward r;
  r.id = order;
  r.rarity = rarity;
  r.masterId = 100 + order;
  r.pickupMultiplier = multiplier;
  r.ascOrder = order;
  return r;
}

std::vector<std::string> Shown(const std::vector<OddsCardLine>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size());
  for (const auto& line : lines) out.push_back(line.shown);
  return out;
}

TEST(GachaOdds, FloorsToHundredthsWithoutUnderstatingAFigure) {
  struct Case {
    double rate;
    const char* shown;
  };
  for (const Case& c : std::vector<Case>{{0.29, "0.29"},
                                         {2.576, "2.57"},
                                         {18.0 / 7, "2.57"},
                                         {0.456, "0.45"},
                                         {1.999, "1.99"},
                                         {1.5, "1.5"},
                                         {0.75, "0.75"},
                                         {3, "3"},
                                         {0.009, "0"},
                                         {0, "0"},
                                         {-1, "0"}}) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(FloorToHundredths(c.rate), c.shown);
  }
}

TEST(GachaOdds, CardRatesShareTheRarityRateByMultiplier) {
  struct Case {
    const char* name;
    std::vector<::DTO::DTOGachaOddsRarity> rarities;
    std::vector<::DTO::DTOGachaOddsReward> rewards;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"3 % over multipliers 2, 1, 1",
       {{1, 3, 3.0f}},
       {Reward(1, 3, 2), Reward(2, 3, 1), Reward(3, 3, 1)},
       {"1.5", "0.75", "0.75"}},
      {"18 % over seven cards",
       {{1, 2, 18.0f}},
       {Reward(1, 2, 1), Reward(2, 2, 1), Reward(3, 2, 1), Reward(4, 2, 1), Reward(5, 2, 1), Reward(6, 2, 1),
        Reward(7, 2, 1)},
       std::vector<std::string>(7, "2.57")},
      // Stored as single-precision floats, 0.58 and 0.29 lie just below
      // their figures; worked from the written decimals they stay whole.
      {"0.58 % over two cards", {{1, 3, 0.58f}}, {Reward(1, 3, 1), Reward(2, 3, 1)}, {"0.29", "0.29"}},
      {"0.29 % for one card", {{1, 3, 0.29f}}, {Reward(1, 3, 1)}, {"0.29"}},
      {"0.87 % over three cards",
       {{1, 3, 0.87f}},
       {Reward(1, 3, 1), Reward(2, 3, 1), Reward(3, 3, 1)},
       {"0.29", "0.29", "0.29"}},
      {"2.576 % for one card", {{1, 3, 2.576f}}, {Reward(1, 3, 1)}, {"2.57"}},
      {"multipliers 1.5 and 0.5 of 0.58 %",
       {{1, 3, 0.58f}},
       {Reward(1, 3, 1.5f), Reward(2, 3, 0.5f)},
       {"0.43", "0.14"}},
      {"no rarity row: the card's share alone", {}, {Reward(1, 1, 1), Reward(2, 1, 3)}, {"0.25", "0.75"}},
      {"multipliers of nothing share nothing", {{1, 1, 50.0f}}, {Reward(1, 1, 0), Reward(2, 1, 0)}, {"0", "0"}},
      {"a rate of 0", {{1, 1, 0.0f}}, {Reward(1, 1, 1)}, {"0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(CardRates(c.rarities, c.rewards)), c.shown);
  }
}

TEST(GachaOdds, CardsAreListedByDisplayOrder) {
  const auto lines = CardRates({{1, 1, 10.0f}}, {Reward(3, 1, 1), Reward(1, 1, 1), Reward(2, 1, 2)});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].reward.ascOrder, 1);
  EXPECT_EQ(lines[1].reward.ascOrder, 2);
  EXPECT_EQ(lines[1].shown, "5");
  EXPECT_EQ(lines[2].reward.ascOrder, 3);
}

TEST(GachaOdds, StoredRatesReadAsWritten) {
  EXPECT_EQ(StoredDecimal(0.29f), "0.29");
  EXPECT_EQ(StoredDecimal(18.0f), "18");
  EXPECT_EQ(StoredDecimal(9.5f), "9.5");
}

TEST(GachaOdds, PickupRowsHoldTheColumnCountEach) {
  const std::vector<std::int32_t> ids = {1, 2, 3, 4, 5, 6, 7};
  const auto rows = PickupRows(ids, 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(rows[2], (std::vector<std::int32_t>{7}));
  // A grid without columns still holds one card a row.
  EXPECT_EQ(PickupRows(ids, 0).size(), 7u);
  EXPECT_TRUE(PickupRows({}, 3).empty());
}

TEST(GachaAnimationRoll, ShownRarityFollowsTheTableAtItsBoundaries) {
  struct Case {
    int highest;
    double x;
    int shown;
  };
  for (const Case& c : std::vector<Case>{{1, 0.0, 1},
                                         {1, 0.999, 1},
                                         {2, 0.0, 1},
                                         {2, 0.1999, 1},
                                         {2, 0.2, 2},
                                         {2, 0.999, 2},
                                         {3, 0.0999, 1},
                                         {3, 0.1, 2},
                                         {3, 0.2999, 2},
                                         {3, 0.3001, 3},
                                         {3, 0.999, 3},
                                         // Outside the table the rarity shows as itself.
                                         {0, 0.5, 0},
                                         {4, 0.5, 4}}) {
    SCOPED_TRACE(testing::Message() << c.highest << " at " << c.x);
    EXPECT_EQ(DrawFixedRarity(c.highest, c.x), c.shown);
  }
}

// The ticket popup's list: a ticket is listed up to its expiry itself,
// only the ticket kind asked for.
TEST(GachaTickets, AreListedUntilTheirExpiryInclusive) {
  Engine::Testing::FrameHarness harness{0.1};
  const auto now = MasterData::DateTimeUtil::ParseTime("2030-01-01 12:00:00");
  ASSERT_TRUE(now);
  Player::UserData::data().Ticket = {
      {1, 7, "2030-01-01 12:00:00"}, {2, 7, "2030-01-01 11:59:59"}, {3, 8, "2031-01-01 00:00:00"}};
  const auto ids = [](const std::vector<Player::UserTicket>& tickets) {
    std::vector<std::int32_t> out;
    out.reserve(tickets.size());
    for (const auto& ticket : tickets) out.push_back(ticket.id);
    return out;
  };
  EXPECT_EQ(ids(UnexpiredTickets(7, *now)), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(ids(UnexpiredTickets(7, *now + Engine::TimeSpan::FromSeconds(1))), (std::vector<std::int32_t>{}));
  EXPECT_EQ(ids(UnexpiredTickets(7, *now - Engine::TimeSpan::FromSeconds(1))), (std::vector<std::int32_t>{1, 2}));
  Player::UserData::data().Ticket.clear();
}

TEST(GachaDrawAnswer, NewIdsAreCardsNotOwnedBeforeOnceEach) {
  std::vector<Logic::Reward> rewards(5);
  const int ids[] = {10, 11, 10, 12, 11};
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    rewards[i].type = 2;
    rewards[i].masterId = ids[i];
  }
  rewards[3].type = 4;  // an item with a card's id is no card
  EXPECT_EQ(NewCardIds({11}, rewards), (std::vector<std::int32_t>{10}));
  EXPECT_EQ(NewCardIds({}, rewards), (std::vector<std::int32_t>{10, 11}));
}

TEST(GachaShowRule, DecisionsBeforeTheDrawOptions) {
  const Engine::DateTime now = Engine::DateTime::FromCivil(2025, 6, 1, 12, 0, 0);
  ::DTO::DTOGacha row;
  row.id = 900;
  row.type = "Common";
  row.endAt = "2025-06-01 11:59:59";
  row.isForceShow = 1;
  // The expiry comes before the forced show.
  EXPECT_FALSE(CanShowGacha(row, false, now));
  row.isTermHidden = 1;
  EXPECT_TRUE(CanShowGacha(row, false, now));
  row.isTermHidden = 0;
  row.endAt = "";
  EXPECT_FALSE(CanShowGacha(row, false, now));
  row.endAt = "2025-06-02 00:00:00";
  EXPECT_TRUE(CanShowGacha(row, false, now));
  row.type = "Tutorial";
  EXPECT_FALSE(CanShowGacha(row, false, now));
  EXPECT_TRUE(CanShowGacha(row, true, now));
  // A grouped common gacha without any option shows; an ungrouped one not.
  row.type = "Common";
  row.isForceShow = 0;
  EXPECT_FALSE(CanShowGacha(row, false, now));
  row.groupId = 5;
  EXPECT_TRUE(CanShowGacha(row, false, now));
}

TEST(GachaShowRule, ACarouselCollapsesGroupsOnTheirFirstRowAndSorts) {
  const Engine::DateTime now = Engine::DateTime::FromCivil(2025, 6, 1, 12, 0, 0);
  const auto make = [](int id, int group, int sort, int forced) {
    ::DTO::DTOGacha row;
    row.id = id;
    row.groupId = group;
    row.sort = sort;
    row.type = "Common";
    row.isForceShow = forced;
    row.isTermHidden = 1;
    return row;
  };
  // Grouped common rows show without options, ungrouped ones not (10).
  // Group 7 stands on its first row 20; group 8's first row has ended, so
  // the group has no position although its second row would pass.
  std::vector<::DTO::DTOGacha> rows = {make(30, 0, 3, 1), make(20, 7, 1, 0), make(21, 7, 0, 0), make(10, 0, 2, 0),
                                       make(40, 0, 0, 1), make(60, 8, 0, 1), make(61, 8, 0, 1)};
  rows[5].isTermHidden = 0;
  Carousel carousel = BuildCarousel(rows, false, now);
  std::vector<int> ids;
  for (const auto& row : carousel.rows) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<int>{40, 20, 30}));
  EXPECT_EQ(carousel.groups.at(8).size(), 2u);
  ASSERT_EQ(carousel.groups.at(7).size(), 2u);
  EXPECT_EQ(carousel.groups.at(7)[1].id, 21);
  EXPECT_EQ(InitialPosition(carousel.rows, 30), 2u);
  // A member that was not sent first has no position of its own.
  EXPECT_EQ(InitialPosition(carousel.rows, 21), 0u);

  // The tutorial shows its own rows only, in the order sent, without groups.
  rows.push_back(make(50, 0, 9, 0));
  rows.back().type = "Tutorial";
  carousel = BuildCarousel(rows, true, now);
  ASSERT_EQ(carousel.rows.size(), 1u);
  EXPECT_EQ(carousel.rows[0].id, 50);
  EXPECT_TRUE(carousel.groups.empty());
  EXPECT_TRUE(BuildCarousel({}, false, now).rows.empty());
}

// The page downloads, per position, the background layout and then the
// group's or the gacha's pictures; then every member's layout and pictures.
TEST(GachaCarouselBundles, ComeInTheirOrder) {
  Carousel carousel;
  ::DTO::DTOGacha plain;
  plain.id = 3;
  ::DTO::DTOGacha first;
  first.id = 5;
  first.groupId = 1;
  ::DTO::DTOGacha second = first;
  second.id = 6;
  carousel.rows = {plain, first};
  carousel.groups[1] = {first, second};
  EXPECT_EQ(CarouselBundles(carousel), (std::vector<std::string>{
                                           "partial/page/gacha/top/3",
                                           "partial/textures/zemra/gacha/3/gacha_top_logo",
                                           "partial/textures/zemra/gacha/3/universal/gacha_bg",
                                           "partial/page/gacha/top/5",
                                           "partial/textures/zemra/group_gacha/1/universal/gacha_bg",
                                           "partial/textures/zemra/group_gacha/1/gacha_group_bg",
                                           "partial/textures/zemra/group_gacha/1/gacha_top_logo",
                                           "partial/page/gacha/top/5",
                                           "partial/textures/zemra/group_gacha/1/universal/gacha_btn_5",
                                           "partial/textures/zemra/group_gacha/1/gacha_top_logo_5",
                                           "partial/page/gacha/top/6",
                                           "partial/textures/zemra/group_gacha/1/universal/gacha_btn_6",
                                           "partial/textures/zemra/group_gacha/1/gacha_top_logo_6",
                                       }));
}

}  // namespace
}  // namespace Velmo::Pages::Gacha

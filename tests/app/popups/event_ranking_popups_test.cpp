// The ranking reward and term-rank popups' rank texts, rewards and lottery
// attention over the point event's ranking rewards, and the rank filter's
// rows over small tables of a term event, a guild event and a center event.
#include "app/popups/event_ranking_popups.h"

#include <gtest/gtest.h>

#include "app/popups/event_guild_benefit_popups.h"
#include "app/popups/event_work_list_popup.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"
#include "tests/app/popups/event_work_list_fixture.h"

namespace Velmo::App::Testing {
namespace {

// Opens the ranking reward, term-rank and rank filter popups through their opener functions, steps
// the harness half a second, and reads the widgets of the popup on top by path. The openers show
// nothing until MakeReady has loaded the bundles, so each test calls it, or has it called in
// SetUp, before it looks at widgets. The filter tests add their own event tables first and turn
// the rows into a list of texts to compare in one go. Cases that open several popups close each
// one, because the path lookups see just the top popup.
constexpr const char* kRangeHeader = "id,startRank,endRank,rewardGroupId\n";
constexpr int kSsp = 391;
constexpr int kTvr = 302;
constexpr int kPrd = 303;

class EventRankingPopupsTest : public EventPopupsTest {
 protected:
  // Only the number varies, so rewards built here differ in nothing but their amount.
  Logic::Reward Diamonds(int number) const { return Logic::Reward{1, 1, number, 0, 0, false}; }
  // Reads the whole event record, changes it and writes it back, so parts set earlier stay. The
  // list of chosen members is replaced, which leaves charaId as the single choice.
  static void ChooseCenter(int charaId) {
    Logic::Event event = Player::UserData::Event();
    event.Pvr.eventId = kPointEvent;
    event.Pvr.User.Center.Chara = {Logic::EventUserCenterChara{1, charaId, "2026-01-02 00:00:00"}};
    Player::UserData::set_Event(event);
  }
  // The half second after Clear lets the popup go before the next case opens its own.
  void Close() {
    Popups().Clear();
    harness.StepSeconds(0.5);
  }
};

TEST_F(EventRankingPopupsTest, EveryOpenerWaitsForTheBundlePopups) {
  const std::vector<std::pair<const char*, std::function<void()>>> openers = {
      {"work list", [] { OpenEventPvrWorkListPopup(kPointEvent); }},
      {"ranking reward", [] { OpenEventPvrRankingRewardPopup(kPointEvent, "T", 1, {}); }},
      {"term rank",
       [] {
         OpenEventSspRankingPopup({kSsp, 1, "T"});
       }},
      {"filter",
       [] {
         OpenEventPvrRankingFilterPopup({kPointEvent, 0, false, 0, [](std::int32_t) {}});
       }},
      {"benefit", [] { OpenEventTvrBenefitResultPopup(300, 1000); }},
      {"leader benefit", [] { OpenEventTvrLeaderBenefitResultPopup(300, 1000); }},
  };
  for (const auto& [name, open] : openers) {
    SCOPED_TRACE(name);
    open();
    harness.StepSeconds(0.5);
    EXPECT_EQ(Popups().currentPopup(), nullptr) << "not ready: nothing opens";
  }
  // The same openers with the same arguments run again after loading, so an empty result in the
  // first loop can't be put down to a bad argument.
  MakeReady();
  for (const auto& [name, open] : openers) {
    SCOPED_TRACE(name);
    open();
    harness.StepSeconds(0.5);
    EXPECT_NE(Popups().currentPopup(), nullptr) << "ready: the popup is on top";
    // Without this, the popup left from the previous opener would satisfy the next not-null check.
    Close();
  }
}

TEST_F(EventRankingPopupsTest, TheRankShowsAsATopPictureOrAsPlainText) {
  MakeReady();
  struct Case {
    int rank;
    bool top;
    const char* text;
    const char* sprite;
  };
  // Ranks 3 and 4 sit on either side of the picture limit. Rank 0 shows a dash in place of the
  // number, and 12345 shows that no thousands separator is added. The sprite name carries the rank
  // in two digits, so rank 3 gives event_ranking_rank_03.
  const Case cases[] = {{0, false, "-位", ""},
                        {1, true, "1位", "event_ranking_rank_01"},
                        {3, true, "3位", "event_ranking_rank_03"},
                        {4, false, "4位", ""},
                        {12345, false, "12345位", ""}};
  // Both popups use the same widget paths, so one set of checks serves them: two popups times five
  // ranks gives ten cases.
  for (bool term : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(term ? "term rank " : "ranking reward ") + std::to_string(c.rank));
      if (term) {
        OpenEventSspRankingPopup({kSsp, c.rank, "第1ターム"});
      } else {
        OpenEventPvrRankingRewardPopup(kPointEvent, "ランキング結果", c.rank, {Diamonds(10)});
      }
      harness.StepSeconds(0.5);
      ASSERT_NE(Popups().currentPopup(), nullptr);
      EXPECT_EQ(TextAt("Title"), term ? "第1ターム" : "ランキング結果");
      EXPECT_EQ(ShownAt("Rank/TopRankText"), c.top);
      EXPECT_EQ(ShownAt("Rank/TopRankImage"), c.top);
      EXPECT_EQ(ShownAt("Rank/RankText"), !c.top);
      // The rank is read from whichever of the two text widgets is showing; the hidden one's
      // content is not checked.
      EXPECT_EQ(TextAt(c.top ? "Rank/TopRankText" : "Rank/RankText"), c.text);
      if (c.top) {
        EXPECT_EQ(At("Rank/TopRankImage")->GetComponent<Engine::Image>()->sprite, c.sprite);
      }
      Close();
    }
  }
}

TEST_F(EventRankingPopupsTest, RewardsFillTheSlotsInOrderAndNoneShowsTheEmptyText) {
  MakeReady();
  std::vector<Logic::Reward> many;
  // Seven rewards of 10 to 70 are more than the five slots read below, so the popup must cope with
  // a list that is longer than its row.
  for (int n = 1; n <= 7; ++n) many.push_back(Diamonds(n * 10));
  OpenEventPvrRankingRewardPopup(kPointEvent, "T", 8, many);
  harness.StepSeconds(0.5);
  for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(ShownAt("Rewards/Reward" + std::to_string(slot)));
  EXPECT_TRUE(ShownAt("Rewards"));
  EXPECT_TRUE(ShownAt("Attention"));
  EXPECT_FALSE(ShownAt("Empty"));
  Close();

  // An empty list swaps the display: the reward row and its attention text go, and the empty text
  // takes their place.
  OpenEventPvrRankingRewardPopup(kPointEvent, "T", 8, {});
  harness.StepSeconds(0.5);
  EXPECT_FALSE(ShownAt("Rewards"));
  EXPECT_FALSE(ShownAt("Attention"));
  EXPECT_TRUE(ShownAt("Empty"));
}

TEST_F(EventRankingPopupsTest, TheLotteryAttentionNeedsACenterMemberAndALotteryItemInTheRanksRewards) {
  // The point event's first range holds its lottery ticket; the others not.
  EXPECT_FALSE(EventPvrRankingRewardPopup::HasAnyLotteryRewards(kPointEvent, 1)) << "no center member chosen";
  // The same call for rank 1 gave false just above, so the chosen member alone turns the answer.
  // Ranks 10 and 11 then test the end of the first range, which includes 10. These checks run
  // before MakeReady, as they open no popup.
  ChooseCenter(3);
  EXPECT_TRUE(EventPvrRankingRewardPopup::HasAnyLotteryRewards(kPointEvent, 1));
  EXPECT_TRUE(EventPvrRankingRewardPopup::HasAnyLotteryRewards(kPointEvent, 10));
  EXPECT_FALSE(EventPvrRankingRewardPopup::HasAnyLotteryRewards(kPointEvent, 11));
  EXPECT_FALSE(EventPvrRankingRewardPopup::HasAnyLotteryRewards(kPointEvent, 0)) << "no range holds rank 0";
  MakeReady();
  // Both openings pass the same diamonds and differ only in rank, 1 against 11. The lottery text
  // therefore follows the rank's range in the tables, not the reward list handed to the popup.
  OpenEventPvrRankingRewardPopup(kPointEvent, "T", 1, {Diamonds(300)});
  harness.StepSeconds(0.5);
  EXPECT_TRUE(ShownAt("LotteryAttention"));
  Close();
  OpenEventPvrRankingRewardPopup(kPointEvent, "T", 11, {Diamonds(300)});
  harness.StepSeconds(0.5);
  EXPECT_FALSE(ShownAt("LotteryAttention"));
}

TEST_F(EventRankingPopupsTest, TheFilterTextShowsTheStartOfTheFirstRangeOnly) {
  // A range of a single rank is still written with both ends. With the flag false the start is
  // dropped, so 11 to 100 reads as up to 100.
  EXPECT_EQ(RankFilterPopupItem::GetFormattedFilterText(1, 1, true), "1～1位");
  EXPECT_EQ(RankFilterPopupItem::GetFormattedFilterText(11, 100, false), "～100位");
}

class RankFilterTest : public EventRankingPopupsTest {
 protected:
  // The tables are added after the base SetUp has copied the master folder, and before the popups
  // are loaded. Each folder name must match the module given to AddEvent, such as tvr91.
  void SetUp() override {
    EventRankingPopupsTest::SetUp();
    AddEvent(kSsp, "ssp", "ssp91");
    AddEvent(kTvr, "tvr", "tvr91");
    AddEvent(kPrd, "prd", "prd91");
    // The term event's second term has two ranges; the guild event three
    // personal and two team ranges; the center event two for member 1 and
    // four for member 2.
    AddRows("event/ssp91/ranking/reward/2", kRangeHeader, "1,1,1,1\n2,2,50,1\n");
    // In each line the second and third numbers are the first and last rank, so 3,11,100,1 is
    // range 3 for ranks 11 to 100.
    AddRows("event/tvr91/ranking/reward", kRangeHeader, "1,1,1,1\n2,2,10,1\n3,11,100,1\n");
    AddRows("event/tvr91/ranking/team/reward", kRangeHeader, "1,1,3,1\n2,4,20,1\n");
    AddRows("event/prd91/ranking/reward/1", kRangeHeader, "1,1,1,1\n2,2,30,1\n");
    AddRows("event/prd91/ranking/reward/2", kRangeHeader, "1,1,1,1\n2,2,5,1\n3,6,9,1\n4,10,99,1\n");
    MakeReady();
  }
  // The text of each of the six rows, "" for a hidden row.
  std::vector<std::string> Rows(EventPvrRankingFilterPopupParam param) {
    OpenEventPvrRankingFilterPopup(std::move(param));
    harness.StepSeconds(0.5);
    std::vector<std::string> texts;
    // An empty list differs from any expected six texts, so a popup that didn't open fails the
    // comparison without a run of failed path lookups.
    if (!Top<EventPvrRankingFilterPopup>()) return texts;
    for (int i = 0; i < 6; ++i) {
      const std::string row = "Ranges/Range" + std::to_string(i);
      texts.push_back(ShownAt(row) ? TextAt(row + "/Label") : "");
    }
    return texts;
  }
};

TEST_F(RankFilterTest, EachRowIsARewardRangeOfTheEventsKind) {
  using Texts = std::vector<std::string>;
  struct Case {
    const char* name;
    EventPvrRankingFilterPopupParam param;
    Texts rows;
  };
  // Row 0 is the player's own rank or group, and the ranges follow from row 1. For term 2 the
  // ranges 1 to 1 and 2 to 50 fill rows 1 and 2, and rows 3 to 5 stay hidden. The center case
  // expects two ranges; member 2's table would have filled four rows.
  const Case cases[] = {
      {"point event",
       {kPointEvent, 0, false, 0, nullptr},
       {"自分の順位", "1～10位", "～30位", "～60位", "～100位", "～1000位"}},
      {"term 2 of the term event", {kSsp, 0, false, 2, nullptr}, {"自分の順位", "1～1位", "～50位", "", "", ""}},
      {"guild ranking, personal", {kTvr, 0, false, 0, nullptr}, {"自分の順位", "1～1位", "～10位", "～100位", "", ""}},
      {"guild ranking, teams", {kTvr, 0, true, 0, nullptr}, {"自分のグループ", "1～3位", "～20位", "", "", ""}},
      {"center event, none chosen: member 1",
       {kPrd, 0, false, 0, nullptr},
       {"自分の順位", "1～1位", "～30位", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Rows(c.param), c.rows);
    Close();
  }
}

TEST_F(RankFilterTest, TheCurrentRangeStartsOnEvenWhenHiddenAndThePickGoesToTheAction) {
  std::vector<std::int32_t> picked;
  // Each call is appended, so the test can check both the value passed and how often the action
  // ran.
  const auto action = [&picked](std::int32_t range) { picked.push_back(range); };
  // Rows is used here just to open the popup. Term 2 has two ranges, so range 4 has no visible
  // row.
  Rows({kSsp, 4, false, 2, action});
  auto* popup = Top<EventPvrRankingFilterPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(ShownAt("Ranges/Range4"));
  EXPECT_EQ(popup->SelectedFilterRange(), 4) << "the current range, though its row is hidden";
  ASSERT_TRUE(Engine::UIDriver::Tap(At("Ranges/Range1/Toggle")));
  EXPECT_EQ(popup->SelectedFilterRange(), 1);
  // Confirming passes on the tapped range 1, not the initial 4, and leaves the popup open, which
  // is why the cancel button can still be tapped below.
  ASSERT_TRUE(Engine::UIDriver::Tap(At("ButtonRoot/Positive")));
  EXPECT_EQ(picked, std::vector<std::int32_t>{1});
  EXPECT_EQ(Top<EventPvrRankingFilterPopup>(), popup) << "the caller pops it";
  ASSERT_TRUE(Engine::UIDriver::Tap(At("ButtonRoot/Negative")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(Popups().currentPopup(), nullptr);
  EXPECT_EQ(picked.size(), 1u) << "cancel picks nothing";
}

}  // namespace
}  // namespace Velmo::App::Testing

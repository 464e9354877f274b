/*
 * Checks how an event answer is merged into the stored event state and how the accessors read it
 * back. The event rules map an event id to a kind, and the kind picks the one module that is
 * merged or read. The merge tests build an answer, pass it to UpdateEvent and compare the stored
 * modules; the others fill the stored state directly. The fake rules must be in place first,
 * because an event without a kind has no module.
 */
#include "player/event/event_state.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/testing/frame_harness.h"
#include "player/store/list_extensions.h"
#include "player/store/user_data.h"
#include "tests/player/fake_event_rules.h"

namespace Velmo::Logic {
namespace {

using Player::UserData;
using Player::UserItem;

class EventStateTest : public ::testing::Test {
 protected:
  EventStateTest() {
    auto& kinds = scoped.rules->kinds;
    // Event 10 + n has the n-th kind in the order of Event::All(), which the first test relies on.
    // Event 21 is a second Pvr event, for the case of a newer event of the same kind.
    kinds = {{11, EventType::Pvr}, {12, EventType::Tvr}, {13, EventType::Mcp},
             {14, EventType::Prd}, {15, EventType::Dvr}, {16, EventType::Ccp},
             {17, EventType::Bds}, {18, EventType::Ssp}, {21, EventType::Pvr}};
  }

  Engine::Testing::FrameHarness harness{0.1};
  PlayerTests::ScopedEventRules scoped;
};

TEST_F(EventStateTest, EachModuleIsMergedIntoTheModuleOfItsEventsKind) {
  for (int kind = 1; kind <= 8; ++kind) {
    SCOPED_TRACE(kind);
    // Each pass starts from an empty state, or the modules merged in earlier passes would break
    // the check of the other slots.
    UserData::set_Event(Event());
    Event answer;
    // All() hands out pointers to the modules inside the answer, so the writes below fill the
    // answer itself.
    EventModule* module = answer.All()[static_cast<std::size_t>(kind - 1)];
    module->eventId = 10 + kind;
    module->User.Item = {UserItem{1, 500 + kind, 2}};
    UserData::UpdateEvent(&answer);
    for (int other = 1; other <= 8; ++other) {
      const EventModule* stored = UserData::Event().All()[static_cast<std::size_t>(other - 1)];
      EXPECT_EQ(stored->eventId, other == kind ? 10 + kind : 0);
      EXPECT_EQ(stored->User.Item.size(), other == kind ? 1u : 0u);
    }
    EXPECT_EQ(UserData::Event().GetItem(10 + kind, 500 + kind).number, 2);
  }
  EXPECT_FALSE(UserData::IsDirty());  // the event merge marks nothing
}

TEST_F(EventStateTest, ModulesOfNoEventOrInAnotherKindsSlotChangeNothing) {
  Event answer;             // every module with event id 0
  answer.Pvr.eventId = 12;  // a Tvr event in the Pvr slot
  answer.Pvr.User.Item = {UserItem{1, 1, 1}};
  answer.Mcp.eventId = 99;  // no such event
  UserData::UpdateEvent(&answer);
  for (const EventModule* module : UserData::Event().All()) {
    EXPECT_EQ(module->eventId, 0);
    EXPECT_TRUE(module->User.Item.empty());
  }
  EXPECT_TRUE(harness.ConsoleContains("slot of another event kind"));
  // A null answer is accepted and does nothing.
  UserData::UpdateEvent(nullptr);
}

TEST_F(EventStateTest, AWholeEventRecordDropsItemsAtZeroWhileAPlainMergeByIdKeepsThem) {
  Event& stored = UserData::Event();
  stored.Pvr.eventId = 11;
  // One item that the answer sets to 0, one already below zero and one the answer does not
  // mention.
  stored.Pvr.User.Item = {UserItem{5, 50, 4}, UserItem{6, 60, -1}, UserItem{7, 70, 2}};
  Event answer;
  answer.Pvr.eventId = 11;
  answer.Pvr.User.Item = {UserItem{5, 50, 0}};
  UserData::UpdateEvent(&answer);
  ASSERT_EQ(stored.Pvr.User.Item.size(), 2u);
  EXPECT_EQ(stored.Pvr.User.Item[0].id, 6);  // a negative number stays
  EXPECT_EQ(stored.Pvr.User.Item[1].id, 7);

  // The work, encore and gift answers merge their items by id and keep 0.
  Player::ListExtensions::Update(stored.Pvr.User.Item, std::vector<UserItem>{UserItem{7, 70, 0}});
  ASSERT_EQ(stored.Pvr.User.Item.size(), 2u);
  EXPECT_EQ(stored.Pvr.User.Item[1].number, 0);
}

TEST_F(EventStateTest, StatusIsReplacedCentreAndOwnScoresOnlyWhenTheAnswerHasThem) {
  Event& stored = UserData::Event();
  stored.Prd.eventId = 14;
  stored.Prd.User.Status = {EventUserStatus{1, 1, "", ""}};
  stored.Prd.User.Center.Point = {EventUserCenterPoint{1, 40}};
  stored.Prd.User.Center.Chara = {EventUserCenterChara{1, 3, "2024-04-01 10:00:00"}};
  stored.Prd.Ranking.Myself = {EventRankingScore{100, 5, true, 0}};
  stored.Prd.Ranking.User = {EventRankingUser{}};

  // This answer has no status, no centre points and no rankings. The empty status list still
  // replaces the stored one, while the points and rankings stay as they were.
  Event answer;
  answer.Prd.eventId = 14;
  answer.Prd.User.Center.Chara = {EventUserCenterChara{2, 7, ""}};
  UserData::UpdateEvent(&answer);
  EXPECT_TRUE(stored.Prd.User.Status.empty());  // an empty status list empties the stored one
  EXPECT_EQ(UserData::Event().GetCenterPoint(14), 40);
  EXPECT_EQ(UserData::Event().GetCenterChara(14).charaId, 7);
  EXPECT_EQ(stored.Prd.Ranking.Myself.size(), 1u);
  EXPECT_EQ(stored.Prd.Ranking.User.size(), 1u);

  answer.Prd.Ranking.Myself = {EventRankingScore{300, 1, true, 0}};
  // The record with id 0 is passed over although it comes first, so the status 2 of record 4
  // counts.
  answer.Prd.User.Status = {EventUserStatus{0, 3, "", ""}, EventUserStatus{4, 2, "", ""}};
  UserData::UpdateEvent(&answer);
  EXPECT_EQ(UserData::Event().GetUserPoint(14, 0), 300);
  // The first status record with an id above 0 is the one read.
  EXPECT_FALSE(UserData::Event().HasStatus(14, EventStatus::Joined));
  EXPECT_TRUE(UserData::Event().HasStatus(14, EventStatus::Ended));
}

TEST_F(EventStateTest, ANewerEventOfTheSameKindKeepsTheOlderRecords) {
  Event answer;
  answer.Pvr.eventId = 11;
  answer.Pvr.User.Memory.Story = {EventUserMemoryStory{11, 0, 1, 0, 0b100, 0, 0b100}};
  answer.Pvr.User.Item = {UserItem{1, 9, 3}};
  UserData::UpdateEvent(&answer);
  // Event 21 is of kind Pvr too, so it goes into the module that event 11 filled. The module's
  // event id moves on to 21, while its lists keep the rows of both events.
  answer.Pvr.eventId = 21;
  answer.Pvr.User.Memory.Story = {EventUserMemoryStory{21, 0, 2, 0, 0, 0, 0}};
  answer.Pvr.User.Item = {UserItem{2, 9, 8}};
  UserData::UpdateEvent(&answer);
  const Event& stored = UserData::Event();
  EXPECT_EQ(stored.Pvr.eventId, 21);
  EXPECT_EQ(stored.Pvr.User.Memory.Story.size(), 2u);
  EXPECT_EQ(stored.GetItem(21, 9).number, 3);  // the first record with the item id
  // Story 3 is bit 2, the 0b100 in the row of event 11. Asking for event 21 still finds it,
  // because both events share the module's rows.
  EXPECT_TRUE(stored.HasReadStory(21, 3, 0));
  EXPECT_FALSE(stored.HasReadStory(21, 3, 1));
  EXPECT_TRUE(stored.IsUnlockedStory(11, 3));
  // Story id 0 names no bit, so it never counts as unlocked.
  EXPECT_FALSE(stored.IsUnlockedStory(11, 0));
}

TEST_F(EventStateTest, AccessorsOfAnEventWithoutAKindAnswerAsForAnEmptyRecord) {
  const Event& stored = UserData::Event();
  EXPECT_EQ(stored.GetItem(99, 4).itemId, 4);
  EXPECT_EQ(stored.GetItem(99, 4).number, 0);
  EXPECT_EQ(stored.GetModule(99).eventId, 0);
  EXPECT_EQ(stored.GetSpecialWorkDeck(99), nullptr);
  EXPECT_FALSE(stored.HasStatus(99, EventStatus::Joined));
  EXPECT_TRUE(stored.GetRanking(13).Myself.empty());  // Mcp has no ranking
  EXPECT_TRUE(stored.GetGuild(11).Info.empty());
}

TEST_F(EventStateTest, ShopStockCountsAgainstTheLimitByShopItemId) {
  scoped.rules->shopLimits = {{{11, 1}, 3}, {{11, 2}, 3}};
  // The counter row has record id 2, shop item id 1 and a count of 5. Item 1 gives 3 - 5, held at
  // 0. Item 2 keeps its full 3, because the row's record id is not what is matched.
  UserData::Event().Pvr.User.Shop.Item.Counter = {EventUserShopItemCounter{2, 1, 5}};
  const Event& stored = UserData::Event();
  EXPECT_EQ(stored.GetShopItemRemaining(11, 1), 0);
  EXPECT_EQ(stored.GetShopItemRemaining(11, 2), 3);
  // The fake answers 0 for an item without a limit, and the state reads that as unlimited.
  EXPECT_EQ(stored.GetShopItemRemaining(11, 7), std::numeric_limits<std::int32_t>::max());
}

TEST_F(EventStateTest, CentreChoiceAndSchedulePoints) {
  Event& stored = UserData::Event();
  // No centre character is stored yet, so a choice is due, but only as long as the event can be
  // played.
  EXPECT_TRUE(stored.HasToSelectAnyCharas(14));
  scoped.rules->canPlay = false;
  EXPECT_FALSE(stored.HasToSelectAnyCharas(14));
  scoped.rules->canPlay = true;
  stored.Prd.User.Center.Chara = {EventUserCenterChara{5, 2, ""}};
  EXPECT_TRUE(stored.HasToSelectAnyCharas(14));
  scoped.rules->canReselect = true;
  EXPECT_FALSE(stored.HasToSelectAnyCharas(14));

  scoped.rules->currentTerm[16] = 3;
  // The rows hold id, term and points. The current term is 3, so the schedule point is 30.
  // GetUserPoint takes term 0 as the current one and gives 30 as well, while term 2 gives 20.
  stored.Ccp.User.Point = {EventUserPoint{1, 2, 20}, EventUserPoint{2, 3, 30}};
  EXPECT_EQ(stored.GetSchedulePoint(16), 30);
  EXPECT_EQ(stored.GetUserPoint(16, 0), 30);
  EXPECT_EQ(stored.GetUserPoint(16, 2), 20);
  EXPECT_EQ(stored.GetSchedulePoint(11), 0);
}

}  // namespace
}  // namespace Velmo::Logic

/*
 * Merges a server reward into the static player store and checks the resulting tables and the
 * number of change notifications. Each test starts from a small filled store whose own changes
 * have already been announced, applies a reward, then steps the frame harness, because listeners
 * are called at a frame's end and not during the merge.
 */
#include "net/endpoints/reward_response.h"

#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "player/store/user_data.h"

namespace Velmo::API {
namespace {

using Player::UserData;

class RewardMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserData::set_Item({Player::UserItem{1, 100, 5}, Player::UserItem{2, 200, 1}});
    UserData::set_Currency({Player::UserCurrency{1, 1, 10, 20}, Player::UserCurrency{2, 2, 0, 3}});
    UserData::set_Card({Player::Card{11, 1}, Player::Card{12, 2}});
    UserData::set_Costume({Player::UserCostume{21, 1}});
    UserData::set_Ticket({Player::UserTicket{31, 1, ""}});
    // This frame uses up the marks left by the setters above. The listener is added after it, so
    // the count covers the reward alone.
    harness.Step(1);
    UserData::UpdateDelegate().Add(this, [this] { ++notifications; });
  }

  Engine::Testing::FrameHarness harness{0.1};
  int notifications = 0;
};

TEST_F(RewardMergeTest, ItemsByItemIdEverythingElseByIdAndOneNotification) {
  RewardResponse::User reward;
  // Items match by itemId: 100 is rewritten, 200 is removed by its number 0, and 300 is not added
  // because it has none. That leaves 100 and 400.
  reward.Item = {Player::UserItem{9, 100, 8}, Player::UserItem{2, 200, 0}, Player::UserItem{3, 300, 0},
                 Player::UserItem{4, 400, 1}, Player::UserItem{5, 400, 2}};
  // Currency 2 is replaced by id, 3 is appended, and 1 keeps its values because the reward does
  // not mention it.
  reward.Currency = {Player::UserCurrency{2, 2, 0, 13}, Player::UserCurrency{3, 3, 1, 1}};
  Player::Card upgraded{12, 2};
  upgraded.exceed = 1;
  reward.Card = {upgraded, Player::Card{13, 3}};
  reward.Costume = {Player::UserCostume{22, 2}};
  reward.Memory.Voice = {Player::UserMemoryVoice{1, 0, 1, 0, 3}};
  reward.Present = {Logic::Present{}};
  // Several tables change in this one call, yet the frame below must bring a single notification.
  reward.UpdateToUserData();
  harness.Step(1);

  EXPECT_EQ(notifications, 1);
  const auto& items = UserData::Item();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].id, 9);  // the row id follows the answer
  EXPECT_EQ(items[0].number, 8);
  EXPECT_EQ(items[1].itemId, 400);
  EXPECT_EQ(items[1].number, 2);  // two entries of one item: the later wins
  EXPECT_EQ(items[1].id, 5);

  const auto& currencies = UserData::Currency();
  ASSERT_EQ(currencies.size(), 3u);
  EXPECT_EQ(currencies[0].free, 20);
  EXPECT_EQ(currencies[1].free, 13);
  EXPECT_EQ(currencies[2].id, 3);

  const auto& cards = UserData::Card();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[1].exceed, 1);  // replaced where it stood
  EXPECT_EQ(cards[2].id, 13);
  EXPECT_EQ(UserData::Costume().size(), 2u);
  EXPECT_EQ(UserData::Ticket().size(), 1u);  // nothing the answer leaves out is removed
  EXPECT_EQ(UserData::Memory().Voice.size(), 1u);
  EXPECT_TRUE(UserData::Present().empty());  // presents are never merged here
}

TEST_F(RewardMergeTest, AnEmptyRewardStillNotifies) {
  RewardResponse::User().UpdateToUserData();
  // Two frames: the first delivers the notification, and the second shows that it is not repeated.
  harness.Step(2);
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(UserData::Item().size(), 2u);
}

}  // namespace
}  // namespace Velmo::API

// Shop entries of every kind: what they give, how many remain (0, 1 and
// unlimited), and whether they can be bought within their sale window.
#include "player/logic/shop_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "player/event/event_master_rules.h"
#include "tests/player/fake_event_rules.h"
#include "tests/player/logic_points/points_fixture.h"

namespace Velmo::Logic {
namespace {

using EnumList::ShopItemType;
using Testing::PointsTest;
using Tools::PinnedClock;

// Each test builds shop entries from the master tables and the player's holdings, then checks the
// count, price, picture and rewards fixed at creation, and whether the entry can be bought. An
// entry points to a reward, and the reward to the item, voice or costume whose limit and owned
// amount decide what remains. Event entries also depend on the installed event rules, which the
// test sets and clears itself.
class ShopRules : public PointsTest {
 protected:
  void SetUp() override {
    master.Table("shop/item", {"id", "sort", "name", "description", "price", "rewardId", "startAt", "endAt"},
                 {{1, 5, "shop_candy", "shop_candy_text", 120, 100, "", ""},
                  {2, 6, "shop_voice", "", 80, 101, "2024-05-10 12:00:00", "2024-05-10 12:00:00"}});
    master.Table("reward", {"id", "rewardTypeId", "masterId", "quantity"},
                 {{100, 4, 301, 1}, {101, 8, 1020304, 1}, {102, 6, 77, 1}, {103, 4, 302, 5}, {104, 4, 303, 1}});
    // The two rows of group 9 are split by one of group 8, so gathering a group must not stop at
    // the first row that differs.
    master.Table("reward/group", {"id", "groupId", "rewardId"}, {{1, 9, 103}, {2, 8, 100}, {3, 9, 104}});
    // Voice 1020304 has no row here; the sale window test adds one so that the voice has a limit.
    master.Table("item", {"id", "upperLimit"}, {{301, 10}});
    master.Table("inventory", {"id", "type", "upperLimit"}, {{5, "card", 500}});
    // The second entry has a step of 0 and must come out as nothing remaining rather than divide
    // by zero.
    master.Table("shop/inventory", {"id", "masterId", "quantity", "price"}, {{1, 5, 10, 50}, {2, 5, 0, 50}});
    master.Table("shop/costume", {"id", "upperLimit", "rewardId"}, {{1, 1, 102}});
    master.Table("message", {"id", "messageId", "message", "messageKo"}, {{1, "shop_candy", "Candy box", "x"}});
    master.Load();
  }
};

TEST_F(ShopRules, NormalEntriesRemainUpToTheItemsLimit) {
  struct Case {
    int owned;
    int remaining;
    bool canPurchase;
  };
  // The item's limit is 10.
  const Case cases[] = {{0, 10, true}, {9, 1, true}, {10, 0, false}, {25, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    user().Item = {{1, 301, c.owned}};
    ShopItem item = ShopItem::Create(ShopItemType::Normal, 1, 0);
    EXPECT_EQ(item.remaining, c.remaining);
    EXPECT_FALSE(item.showRemaining);
    EXPECT_EQ(item.CanPurchase(), c.canPurchase) << "a Normal entry with nothing remaining is not for sale";
  }
  ShopItem item = ShopItem::Create(ShopItemType::Normal, 1, 0);
  EXPECT_EQ(item.price, 120);
  EXPECT_EQ(item.sort, 5);
  EXPECT_EQ(item.imageName, "301");
  ASSERT_EQ(item.rewardList.size(), 1u);
  EXPECT_EQ(item.rewardList[0].type, 4);
  EXPECT_EQ(item.rewardList[0].masterId, 301);
  // Name and description are message ids looked up in the message table; only shop_candy has a row
  // there.
  EXPECT_EQ(item.Name(), "Candy box");
  EXPECT_EQ(item.Description(), "") << "a message that is not there is empty";
}

TEST_F(ShopRules, AListOfEntriesIsEntryByEntryWhatCreateBuilds) {
  // Two records of one item: the first in list order counts, as for one entry.
  user().Item = {{1, 302, 1}, {2, 301, 9}, {3, 301, 2}};
  // The ids are out of order, repeat 1 and include 7, which has no row. The list keeps one entry
  // per id asked for, in the same positions.
  std::vector<ShopItem> list = ShopItem::CreateList(ShopItemType::Normal, {2, 1, 7, 1}, 0);
  ASSERT_EQ(list.size(), 4u);
  const int ids[] = {2, 1, 7, 1};
  for (size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(ids[i]);
    ShopItem single = ShopItem::Create(ShopItemType::Normal, ids[i], 0);
    EXPECT_EQ(list[i].masterId, single.masterId);
    EXPECT_EQ(list[i].remaining, single.remaining);
    EXPECT_EQ(list[i].price, single.price);
    EXPECT_EQ(list[i].imageName, single.imageName);
  }
  EXPECT_EQ(list[1].remaining, 1);
  user().card = 480;
  // The card box holds 480 of at most 500 and grows by 10, which leaves two steps.
  EXPECT_EQ(ShopItem::CreateList(ShopItemType::Inventory, {1}, 0)[0].remaining, 2);
}

TEST_F(ShopRules, SaleWindowsAreInclusiveAtBothEnds) {
  // With a limit of 1 and none owned, one voice remains, so only the dates can refuse the
  // purchase.
  master.Table("item", {"id", "upperLimit"}, {{301, 10}, {1020304, 1}}).Load();
  // The entry is built once. Its window is compared with the clock at each purchase check, so
  // moving the clock changes the answer without building it again.
  ShopItem voice = ShopItem::Create(ShopItemType::Normal, 2, 0);
  EXPECT_EQ(voice.imageName, "8001");
  EXPECT_TRUE(voice.CanPurchase()) << "now is both its start and its end";
  PinnedClock::Set("2024-05-10 11:59:59");
  EXPECT_FALSE(voice.CanPurchase());
  PinnedClock::Set("2024-05-10 12:00:01");
  EXPECT_FALSE(voice.CanPurchase());
  // The clock still stands one second past the old end, so a true result shows that the bounds are
  // ignored.
  voice.startAt = "not a date";
  voice.endAt = "not a date";
  EXPECT_TRUE(voice.CanPurchase()) << "unreadable bounds set no limit";
}

TEST_F(ShopRules, CardBoxExtensionsCountWholeSteps) {
  struct Case {
    int shopId, capacity, remaining;
    bool canPurchase;
  };
  // Remaining is (500 - capacity) / 10 in whole steps: 495 leaves 5, less than one step, so 0.
  // Unlike for items, the count may go negative: 520 gives -2, which also bars the purchase.
  const Case cases[] = {
      {1, 480, 2, true}, {1, 490, 1, true}, {1, 495, 0, false}, {1, 520, -2, false}, {2, 480, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shopId << " at " << c.capacity);
    user().card = c.capacity;
    ShopItem item = ShopItem::Create(ShopItemType::Inventory, c.shopId, 0);
    EXPECT_EQ(item.remaining, c.remaining);
    EXPECT_TRUE(item.showRemaining);
    EXPECT_EQ(item.CanPurchase(), c.canPurchase);
  }
  ShopItem item = ShopItem::Create(ShopItemType::Inventory, 1, 0);
  ASSERT_EQ(item.rewardList.size(), 1u);
  // The shop row names no reward, so the entry makes its own, of type 9, from the row's master id.
  EXPECT_EQ(item.rewardList[0].type, 9);
  EXPECT_EQ(item.rewardList[0].masterId, 5);
  EXPECT_EQ(item.imageName, "5");
}

TEST_F(ShopRules, AnOwnedCostumeIsSoldOut) {
  ShopItem item = ShopItem::Create(ShopItemType::Costume, 1, 0);
  EXPECT_EQ(item.remaining, 1);
  EXPECT_TRUE(item.CanPurchase());
  EXPECT_EQ(item.imageName, "77");
  user().Costume = {{1, 77}};
  // The count is a field filled in at creation, so the entry must be built again to see the newly
  // owned costume.
  item = ShopItem::Create(ShopItemType::Costume, 1, 0);
  EXPECT_EQ(item.remaining, 0);
  EXPECT_FALSE(item.CanPurchase());
}

TEST_F(ShopRules, EventEntriesWithoutALimitHideTheirCount) {
  master.Table("event/manager", {"id", "type", "moduleName"}, {{3, "pvr", "m1"}});
  master.Table("event/m1/shop/item", {"id", "name", "price", "rewardGroupId", "imageName"},
               {{40, "event_shop_ticket", 15, 9, "ticket_icon"}, {41, "event_shop_other", 15, 8, ""}});
  master.Load();
  auto rules = std::make_shared<PlayerTests::FakeEventRules>();
  rules->kinds[3] = EventType::Pvr;
  // Only entry 41 gets a limit. Entry 40 has none and takes the unlimited marker, which still
  // counts as purchasable.
  rules->shopLimits[{3, 41}] = 1;
  EventMasterRules::Set(rules);

  ShopItem unlimited = ShopItem::Create(ShopItemType::Event, 40, 3);
  EXPECT_EQ(unlimited.remaining, ShopItem::kUnlimited);
  EXPECT_FALSE(unlimited.showRemaining);
  EXPECT_TRUE(unlimited.CanPurchase());
  EXPECT_EQ(unlimited.price, 15);
  EXPECT_EQ(unlimited.imageName, "ticket_icon");
  ASSERT_EQ(unlimited.rewardList.size(), 2u) << "every reward of the group, in file order";
  EXPECT_EQ(unlimited.rewardList[0].masterId, 302);
  EXPECT_EQ(unlimited.rewardList[1].masterId, 303);
  // Rewards of an event entry carry the event's id, here 3.
  EXPECT_EQ(unlimited.rewardList[1].relationId, 3);

  ShopItem once = ShopItem::Create(ShopItemType::Event, 41, 3);
  EXPECT_EQ(once.remaining, 1);
  EXPECT_TRUE(once.showRemaining);
  EXPECT_TRUE(once.CanPurchase());

  // A batch builds each entry as Create does; a row the shop lacks is empty.
  std::vector<ShopItem> list = ShopItem::CreateList(ShopItemType::Event, {41, 99, 40}, 3);
  // The unknown id 99 keeps its place as an empty entry, so results still line up with the ids by
  // index.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].remaining, 1);
  EXPECT_EQ(list[0].rewardList.size(), 1u);
  EXPECT_EQ(list[0].rewardList[0].masterId, 301);
  EXPECT_EQ(list[1].price, 0);
  EXPECT_TRUE(list[1].rewardList.empty());
  EXPECT_EQ(list[2].imageName, "ticket_icon");
  ASSERT_EQ(list[2].rewardList.size(), 2u);
  EXPECT_EQ(list[2].rewardList[1].masterId, 303);
  // The installed rules are global and would otherwise carry over into later tests.
  EventMasterRules::Set(nullptr);
}

TEST_F(ShopRules, SeenEntriesAreMarkedRead) {
  EXPECT_FALSE(ShopItem::Create(ShopItemType::Normal, 1, 0).hasRead);
  // The check is shared by all entries and asked by entry id at creation, so it has to be set
  // before the entry is built and removed afterwards.
  ShopItem::SetSeenCheck([](std::int32_t id) { return id == 1; });
  EXPECT_TRUE(ShopItem::Create(ShopItemType::Normal, 1, 0).hasRead);
  EXPECT_FALSE(ShopItem::Create(ShopItemType::Normal, 2, 0).hasRead);
  ShopItem::SetSeenCheck(nullptr);
  // Id 1 exists in several shop tables, yet the None kind reads no row and stays empty.
  ShopItem none = ShopItem::Create(ShopItemType::None, 1, 0);
  EXPECT_EQ(none.price, 0);
  EXPECT_TRUE(none.rewardList.empty());
}

TEST(IconImageName, StoriesVoicesAndMoviesShareOnePicture) {
  // Types 11, 8 and 7 give a fixed picture whatever the master id; type 4 uses the master id
  // itself as the name.
  EXPECT_EQ(IconImageName(11, 55), "10001");
  EXPECT_EQ(IconImageName(8, 1020304), "8001");
  EXPECT_EQ(IconImageName(7, 3), "7001");
  EXPECT_EQ(IconImageName(4, 301), "301");
}

}  // namespace
}  // namespace Velmo::Logic

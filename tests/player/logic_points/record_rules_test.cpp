// The rules of the small records the pages ask: a character's level, its
// thresholds and cap; the lesson's turn data and choices; the rarity of a
// drop; the item constructors over the plain and the event item tables.
#include <gtest/gtest.h>

#include <memory>

#include "player/event/master_data_event_rules.h"
#include "player/records/chara.h"
#include "player/records/item.h"
#include "player/records/lesson_turns.h"
#include "tests/player/logic_points/points_fixture.h"

namespace Velmo::Logic {
namespace {

using Testing::PointsTest;

class RecordRules : public PointsTest {
 protected:
  void SetUp() override {
    // Character 7 is capped at 5, character 8 at 20; both share the shape of
    // level table, and character 9 has no row at all.
    master.Table("chara", {"id", "name", "levelUpperLimit"}, {{7, "chara_aoi", 5}, {8, "chara_mei", 20}});
    const std::vector<Tools::MasterFixture::Row> levels = {{1, 0},   {2, 100},  {3, 250}, {4, 450},
                                                           {5, 700}, {6, 1000}, {7, 1400}};
    master.Table("chara/level/7", {"id", "totalExperience"}, levels);
    master.Table("chara/level/8", {"id", "totalExperience"}, levels);
    master.Table("chara/level/9", {"id", "totalExperience"}, levels);
    master.Table("item", {"id", "name", "attribute", "rarity", "effect"},
                 {{301, "item_candy", 2, 3, 40}, {302, "item_ticket", 0, 1, 0}});
    master.Load();
  }

  static Chara Of(std::int32_t masterId, std::int32_t experience) {
    Chara chara;
    chara.masterId = masterId;
    chara.experience = experience;
    return chara;
  }
};

TEST_F(RecordRules, ALevelIsTheLastRowReachedCappedByTheCharactersLimit) {
  struct Case {
    int masterId, experience;
    int level, nextLevelExp, totalExp;
    bool atMax;
  };
  const Case cases[] = {
      {7, 0, 1, 100, 0, false},        // no experience: level 1 whatever the table says
      {8, 99, 1, 100, 0, false},       // below the second row
      {8, 100, 2, 250, 100, false},    // exactly a row's experience reaches it
      {8, 700, 5, 1000, 700, false},   // the level-5 row, limit above 5
      {7, 700, 5, 1000, 700, false},   // the level-5 row, limit exactly 5
      {7, 1000, 5, 1000, 700, false},  // capped at 5 below the table's highest: not at the maximum
      {8, 1400, 7, 0, 1400, true},     // the table's highest: no next level
      {8, 999999, 7, 0, 1400, true},  {9, 700, 0, 0, 0, false},  // no character row: the limit is 0
      {9, 0, 1, 100, 0, false},                                  // ... unless there is no experience
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chara " << c.masterId << " experience " << c.experience);
    const Chara chara = Of(c.masterId, c.experience);
    EXPECT_EQ(chara.Level(), c.level);
    EXPECT_EQ(chara.NextLevelExp(), c.nextLevelExp);
    EXPECT_EQ(chara.TotalExp(), c.totalExp);
    EXPECT_EQ(chara.IsAtLevelMax(), c.atMax);
  }
}

TEST_F(RecordRules, TheLevelWalksTheRowsInTableOrder) {
  // The last row in table order that the experience reaches wins, not the
  // highest level reached: a table out of order keeps its order.
  master.Table("chara/level/8", {"id", "totalExperience"}, {{1, 0}, {3, 100}, {2, 50}, {4, 900}});
  master.Load();
  const Chara chara = Of(8, 120);
  EXPECT_EQ(chara.Level(), 2);
  EXPECT_EQ(chara.NextLevelExp(), 100) << "the first row of id 3";
  EXPECT_EQ(chara.TotalExp(), 50);
  EXPECT_FALSE(chara.IsAtLevelMax()) << "the largest id is 4";
}

TEST_F(RecordRules, ACharacterWithoutLevelRowsIsNeverAtItsMaximum) {
  const Chara chara = Of(12, 500);
  EXPECT_TRUE(chara.LevelMaster().empty());
  EXPECT_EQ(chara.Level(), 0);
  EXPECT_EQ(chara.NextLevelExp(), 0);
  EXPECT_FALSE(chara.IsAtLevelMax());
  EXPECT_EQ(Of(12, 0).Level(), 1);
}

TEST_F(RecordRules, ACharacterKeepsWhatItFoundAndLooksAgainForWhatItDidNot) {
  Chara found = Of(7, 700);
  Chara missing = Of(10, 700);
  EXPECT_EQ(found.Master().levelUpperLimit, 5);
  EXPECT_EQ(found.LevelMaster().size(), 7u);
  EXPECT_EQ(missing.Master().id, 0);
  EXPECT_TRUE(missing.LevelMaster().empty());
  // New tables: the found row and level rows stay, the missing ones are
  // looked up again.
  master.Table("chara", {"id", "name", "levelUpperLimit"}, {{7, "chara_aoi", 2}, {10, "chara_new", 3}});
  master.Table("chara/level/7", {"id", "totalExperience"}, {{1, 0}, {2, 10}, {3, 20}});
  master.Table("chara/level/10", {"id", "totalExperience"}, {{1, 0}, {2, 10}, {3, 20}});
  master.Load();
  EXPECT_EQ(found.Master().levelUpperLimit, 5);
  EXPECT_EQ(found.LevelMaster().size(), 7u);
  EXPECT_EQ(found.Level(), 5);
  EXPECT_EQ(missing.Master().id, 10);
  EXPECT_EQ(missing.LevelMaster().size(), 3u);
  EXPECT_EQ(missing.Level(), 3);
  // The setters replace what is kept.
  ::DTO::DTOChara row;
  row.id = 7;
  row.levelUpperLimit = 1;
  found.SetMaster(row);
  EXPECT_EQ(found.Level(), 1);
  found.SetLevelMaster({});
  EXPECT_EQ(found.LevelMaster().size(), 3u) << "an empty list is fetched again";
}

Lesson TurnsOf() {
  Lesson lesson;
  LessonTurnInfo first;
  first.number = 1;
  first.partnerIndex = 2;
  first.eventPoint = 5000000000;
  first.choice = {{11, {}}, {12, {{{{301, 2}}, {}}}}, {11, {{{{302, 9}}, {}}}}};
  LessonTurnInfo second;
  second.number = 2;
  second.choice = {{11, {}}};
  LessonTurnInfo repeated;  // a second record of turn 2: never read
  repeated.number = 2;
  repeated.partnerIndex = 9;
  repeated.choice = {{13, {}}};
  lesson.Turn = {first, second, repeated};
  return lesson;
}

TEST(LessonTurns, TheFirstTurnOfItsNumberAndTheFirstChoiceOfTheCard) {
  const Lesson lesson = TurnsOf();
  EXPECT_EQ(lesson.GetTurnData(1).partnerIndex, 2);
  EXPECT_EQ(lesson.GetTurnData(1).eventPoint, 5000000000);
  EXPECT_EQ(lesson.GetTurnData(2).partnerIndex, 0) << "the first record of turn 2";

  const LessonChoiceInfo* twelve = lesson.GetChoice(1, 12);
  ASSERT_NE(twelve, nullptr);
  ASSERT_EQ(twelve->dropItems.size(), 1u);
  EXPECT_EQ(twelve->dropItems[0].normals[0].itemId, 301);
  const LessonChoiceInfo* eleven = lesson.GetChoice(1, 11);
  ASSERT_NE(eleven, nullptr);
  EXPECT_TRUE(eleven->dropItems.empty()) << "the first choice of the card";
  EXPECT_EQ(lesson.GetChoice(1, 14), nullptr);
  EXPECT_EQ(lesson.GetChoice(2, 13), nullptr) << "a card only in the second record of turn 2";
}

TEST(LessonTurns, AnAbsentTurnIsEmptyAndNotAdded) {
  const Lesson lesson = TurnsOf();
  const LessonTurnInfo absent = lesson.GetTurnData(7);
  EXPECT_EQ(absent.number, 0);
  EXPECT_TRUE(absent.choice.empty());
  EXPECT_TRUE(absent.lotteryRewards.empty());
  EXPECT_EQ(lesson.Turn.size(), 3u);
  for (int card : {11, 12, 13, 0}) EXPECT_EQ(lesson.GetChoice(7, card), nullptr) << card;
  EXPECT_EQ(Lesson().GetTurnData(1).number, 0);
}

TEST_F(RecordRules, ADropsRarityIsItsItemRows) {
  EXPECT_EQ((LessonDropItem{301, 1}.Rarity()), 3);
  EXPECT_EQ((LessonDropItem{302, 4}.Rarity()), 1);
  EXPECT_EQ((LessonDropItem{999, 1}.Rarity()), 0) << "no item row";
}

TEST_F(RecordRules, APlainItemIsNamedFromTheItemTable) {
  const Item candy(301, 6);
  EXPECT_EQ(candy.itemId, 301);
  EXPECT_EQ(candy.number, 6);
  EXPECT_EQ(candy.name, "item_candy");
  EXPECT_EQ(candy.attribute, Player::AttributeType::Mint);
  EXPECT_EQ(candy.effect, 40);
  EXPECT_EQ(candy.expiredDate, Engine::DateTime()) << "the first moment";
  EXPECT_EQ(candy.userItemId, 0);
  EXPECT_EQ(candy.eventId, 0);
  const Item unknown(999, 1);
  EXPECT_TRUE(unknown.name.empty());
  EXPECT_EQ(unknown.attribute, Player::AttributeType::Sub);
  EXPECT_EQ(unknown.effect, 0);
}

TEST_F(RecordRules, AnOwnedItemReadsThePlainOrTheEventsItemTable) {
  master.Table("event/manager", {"id", "type", "moduleName"}, {{3, "pvr", "m3"}});
  // The event's item 301 is another item than the plain one.
  master.Table("event/m3/item", {"id", "name", "attribute", "effect"},
               {{300, "event_item_other", 1, 1}, {301, "event_item_pass", 3, 7}});
  master.Load();
  EventMasterRules::Set(std::make_shared<MasterDataEventRules>());
  const Player::UserItem owned{55, 301, 4};

  const Item plain(owned, 0);
  EXPECT_EQ(plain.name, "item_candy");
  EXPECT_EQ(plain.attribute, Player::AttributeType::Mint);
  EXPECT_EQ(plain.number, 4);
  EXPECT_EQ(plain.userItemId, 0) << "not taken from the owned record";
  EXPECT_EQ(plain.expiredDate, Item::kNeverExpires);
  EXPECT_EQ(plain.expiredDate.ToString(), "9999-12-31 23:59:59") << "a date a page can show";

  const Item ofEvent(owned, 3);
  EXPECT_EQ(ofEvent.eventId, 3);
  EXPECT_EQ(ofEvent.itemId, 301);
  EXPECT_EQ(ofEvent.name, "event_item_pass");
  EXPECT_EQ(ofEvent.attribute, Player::AttributeType::Citrus);
  EXPECT_EQ(ofEvent.effect, 7);
  EXPECT_EQ(ofEvent.expiredDate, Item::kNeverExpires);

  const Item noSuchEvent(owned, 4);
  EXPECT_TRUE(noSuchEvent.name.empty()) << "an event without items names nothing";
  EventMasterRules::Set(nullptr);
}

}  // namespace
}  // namespace Velmo::Logic

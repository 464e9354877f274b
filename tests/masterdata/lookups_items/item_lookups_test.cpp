// Item, inventory, point, lottery, attribute, card-board and gacha lookups:
// exact type texts, argument orders, first rows in file order, and the lazy
// indexes following the table across a registry clear.
#include "masterdata/lookups/item_lookups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/lookups/card_board_lookups.h"
#include "masterdata/lookups/challenge_lookups.h"
#include "masterdata/lookups/gacha_lookups.h"
#include "masterdata/lookups/point_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "tests/masterdata/lookups_items/row_ids.h"
#include "tools/master_fixture.h"

namespace {

using Velmo::Tools::MasterFixture;
namespace Lookups = Velmo::MasterData::Lookups;

using Velmo::Tools::Ids;

// Runs the item, inventory, point, lottery, attribute and card-board lookups over small tables
// full of near misses: types in another case, swapped columns and repeated keys. Each test writes
// its rows through a MasterFixture and calls Load before asking. The shared SetUp writes the item
// table but leaves Load to the test, which can add tables first. Some tests then write a table
// again and load a second time, so an answer kept from the earlier rows would show. A record
// search without a match is expected to give a record with id 0.
class ItemLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    // Rows 1, 3, 4 and 5 share rarity 3 and attribute 1, so a search by those numbers must also
    // check the type and then settle on the first match.
    master.Table("item", {"id", "type", "rarity", "attribute"},
                 {{1, "Enhance", 3, 1},
                  {2, "Candy", 3, 2},
                  {3, "candy", 3, 1},  // not a jewel: the type differs in case
                  {4, "Candy", 3, 1},
                  {5, "Candy", 3, 1},
                  {6, "Friend", 1, 0}});
  }
  MasterFixture master;
};

TEST_F(ItemLookups, JewelsAreItemsOfTypeCandyExactly) {
  master.Load();
  EXPECT_EQ(Ids(Lookups::Item::FindAllJewel()), (std::vector<int>{2, 4, 5}));
  struct Case {
    int rarity, attribute, jewel;
  };
  // Rarity 3 with attribute 1 gives 4, passing over rows 1 and 3 for their type and coming before
  // 5. Rarity 1 with attribute 0 fits row 6 in numbers, but its type is Friend, so the answer is
  // 0.
  const Case cases[] = {{3, 1, 4}, {3, 2, 2}, {1, 0, 0}, {2, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rarity << "/" << c.attribute);
    EXPECT_EQ(Lookups::Item::FindJewel(c.rarity, c.attribute).id, c.jewel);
  }
  // Attribute first, rarity second, any type.
  EXPECT_EQ(Lookups::Item::GetExceedMaterial(1, 3).id, 1);
  // The same numbers swapped ask for attribute 3 and rarity 1, which no row has, so a mix-up of
  // the arguments shows as 0.
  EXPECT_EQ(Lookups::Item::GetExceedMaterial(3, 1).id, 0);
  EXPECT_EQ(Ids(Lookups::Item::FindByType("candy")), (std::vector<int>{3}));
}

TEST_F(ItemLookups, TheJewelIndexFollowsTheTableAcrossARegistryClear) {
  master.Load();
  // This lookup must come before the table changes: it makes the index exist with the old rows,
  // without which the next checks could not catch a stale one.
  ASSERT_EQ(Lookups::Item::FindJewel(3, 1).id, 4);
  master.Table("item", {"id", "type", "rarity", "attribute"}, {{9, "Candy", 3, 1}}).Load();
  EXPECT_EQ(Lookups::Item::FindJewel(3, 1).id, 9);
  // Row 2 answered this pair in the old table, so 0 shows that the old entries are dropped and not
  // merged with the new ones.
  EXPECT_EQ(Lookups::Item::FindJewel(3, 2).id, 0);
  // A table that is gone reads as empty, and the index with it.
  std::filesystem::remove(master.root() / "item.csv");
  master.Load();
  EXPECT_EQ(Lookups::Item::FindJewel(3, 1).id, 0);
}

TEST_F(ItemLookups, InventoryLotteryAndAttribute) {
  master.Table("inventory", {"id", "type", "upperLimit"}, {{1, "Card", 100}, {2, "card", 500}, {3, "card", 900}});
  master.Table("lottery", {"id", "campaignType"}, {{1, "freebie"}, {2, ""}});
  master.Table("attribute", {"id", "name"}, {{1, "attribute_berry"}, {2, "no_such_message"}});
  master.Table("message", {"id", "messageId", "message", "messageKo"}, {{1, "attribute_berry", "Berry", "Berry ko"}});
  master.Load();
  // Row 1 is passed over because "Card" differs in case, and row 2 wins over row 3 by coming
  // first.
  EXPECT_EQ(Lookups::Inventory::GetCardInventory().id, 2);
  EXPECT_EQ(Lookups::Inventory::GetCardInventory().upperLimit, 500);
  EXPECT_TRUE(Lookups::Lottery::IsCampaignLottery(1));
  // A row with an empty campaign type and an id without a row both answer false.
  EXPECT_FALSE(Lookups::Lottery::IsCampaignLottery(2));
  EXPECT_FALSE(Lookups::Lottery::IsCampaignLottery(77));
  // The attribute's name is a message id that is looked up in the message table. A name with no
  // message (2) and an attribute with no row (3) both give an empty text, not the id itself.
  EXPECT_EQ(Lookups::Attribute::GetName(1), "Berry");
  EXPECT_EQ(Lookups::Attribute::GetName(2), "");
  EXPECT_EQ(Lookups::Attribute::GetName(3), "");

  master.Table("inventory", {"id", "type", "upperLimit"}, {{1, "Card", 100}}).Load();
  EXPECT_EQ(Lookups::Inventory::GetCardInventory().id, 0);
  EXPECT_EQ(Lookups::Inventory::GetCardInventory().upperLimit, 0);
}

TEST(PointLookups, LessonAndActivityByExactTypeAndTheirShopRows) {
  MasterFixture master;
  master.Table("point", {"id", "type", "recoveryMinutes"},
               {{1, "activity", 9}, {2, "Activity", 6}, {3, "Lesson", 5}, {4, "Lesson", 4}});
  master.Table("shop/point", {"id", "pointId"}, {{10, 3}, {11, 2}, {12, 2}});
  master.Load();
  EXPECT_EQ(Lookups::Point::GetAP().id, 2);
  EXPECT_EQ(Lookups::Point::GetAP().recoveryMinutes, 6);
  EXPECT_EQ(Lookups::Point::GetLP().id, 3);
  // The shop row is found through the point's id: activity is point 2, whose first shop row is 11,
  // and lesson is point 3, whose row is 10.
  EXPECT_EQ(Lookups::ShopPoint::GetAP().id, 11);
  EXPECT_EQ(Lookups::ShopPoint::GetLP().id, 10);

  master.Table("point", {"id", "type", "recoveryMinutes"}, {{1, "activity", 9}}).Load();
  EXPECT_EQ(Lookups::Point::GetAP().id, 0);
  EXPECT_EQ(Lookups::Point::GetLP().recoveryMinutes, 0);
}

TEST(CardBoardLookups, BoardMapPiecesAndCosts) {
  MasterFixture master;
  master.Table("card/charm/board",
               {"id", "attribute", "rarity", "depth", "pieceId1", "pieceId2", "pieceId3", "pieceId4", "pieceId5"},
               {{1, 2, 4, 1, 11, 12, 13, 14, 15},
                {2, 2, 4, 2, 21, 0, 0, 0, 0},
                {3, 4, 2, 1, 0, 0, 0, 0, 0},  // attribute and rarity swapped
                {4, 2, 4, 1, 99, 0, 0, 0, 0}});
  master.Table("card/charm/piece", {"id", "itemId1", "amount1", "itemId2", "amount2", "itemId3", "amount3"},
               {{11, 500, 3, 501, 1, 0, 0}, {12, 500, 2, 500, 4, 502, 1}, {15, 0, 0, 0, 0, 0, 0}});
  master.Load();
  // Rarity comes first and attribute second here, and the map is keyed by depth. Rows 1 and 4
  // share depth 1, so three matching rows give two entries.
  std::map<int, DTO::DTOCardCharmBoard> boards = Lookups::CardCharmBoard::GetBoardMap(4, 2);
  ASSERT_EQ(boards.size(), 2u);
  EXPECT_EQ(boards.at(1).id, 1) << "the first row of a depth is kept";
  EXPECT_EQ(boards.at(2).id, 2);
  EXPECT_TRUE(Lookups::CardCharmBoard::GetBoardMap(2, 4).count(1));
  EXPECT_TRUE(Lookups::CardCharmBoard::GetBoardMap(9, 9).empty());

  const DTO::DTOCardCharmBoard& board = boards.at(1);
  // LEFT reads pieceId1 and CENTER reads pieceId5. A valid position whose piece has no row still
  // gives a value, holding an empty record.
  EXPECT_EQ(DTO::GetPiece(board, EnumList::PotentialPosition::LEFT)->id, 11);
  EXPECT_EQ(DTO::GetPiece(board, EnumList::PotentialPosition::CENTER)->id, 15);
  EXPECT_EQ(DTO::GetPiece(board, EnumList::PotentialPosition::RIGHT)->id, 0) << "piece 13 has no row";
  std::string error;
  // Positions run from 1 to 5. Outside them the optional itself is empty and the error text names
  // the position, unlike the missing piece above.
  for (int bad : {0, 6, -1}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DTO::GetPiece(board, static_cast<EnumList::PotentialPosition>(bad), &error).has_value());
    EXPECT_EQ(error, "Out of range exception. position=" + std::to_string(bad));
  }
  // The list keeps a place for each of the five slots, so pieces 13 and 14 appear as empty records
  // and the later piece stays in its position.
  EXPECT_EQ(Ids(DTO::GetPieceList(board)), (std::vector<int>{11, 12, 0, 0, 15}));

  using Costs = std::vector<std::pair<int, int>>;
  auto& pieces = Velmo::Game::MasterDataAccessor::cardCharmPiece();
  // The unused third cost is not filtered out: it stays as the pair {0, 0}, so callers of this map
  // can meet item 0.
  EXPECT_EQ(DTO::CostItemAmountMap(pieces.Find(11)), (Costs{{500, 3}, {501, 1}, {0, 0}}));
  // A repeated item is one entry holding the whole cost.
  EXPECT_EQ(DTO::CostItemAmountMap(pieces.Find(12)), (Costs{{500, 6}, {502, 1}}));
}

}  // namespace

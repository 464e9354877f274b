// The stage of the card-model tests: a fresh player, a frame harness for the
// store and a small master package: level rows 1:0, 2:100, 3:250 and then
// 100 per level, three rarities (40, 60, 80 levels), the constants 3 and 29,
// two potential boards for rarity 3 Berry, the flower items and the sale
// table.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "player/store/user_data.h"
#include "tools/master_fixture.h"

namespace Velmo::Logic::Testing {

class CardsTest : public ::testing::Test {
 protected:
  // The members declared below are already built when this body runs, so it can fill the package.
  // A derived fixture's constructor body runs later still and can add tables and load again.
  CardsTest() {
    // The player data is static and outlives a single test, so it is emptied here and again in the
    // destructor; otherwise decks or favourites set by one test could change the results of the
    // next.
    Player::UserData::set_data(Player::User{});
    std::vector<Tools::MasterFixture::Row> levels{{1, 0}, {2, 100}, {3, 250}};
    // Level 4 begins at 250 + 100 * 1 = 350 and level 80, the last row, at 250 + 100 * 77 = 7950.
    for (int level = 4; level <= 80; ++level) levels.push_back({level, 250 + 100 * (level - 3)});
    master.Table("card/level", {"id", "totalExperience"}, levels);
    master.Table("card/rarity", {"id", "maxLevel", "maxDepth"}, {{1, 40, 2}, {2, 60, 2}, {3, 80, 2}, {4, 1, 2}});
    master.Table("constant", {"id", "name", "value"}, {{3, "MAX_TALENT", "3"}, {29, "CARD_EXCEED_ADD_LEVEL", "10"}});
    // id, rarity, chara, attribute, base 1-3, max 1-3
    master.Table("card",
                 {"id", "rarity", "charaId", "attribute", "baseParam1", "baseParam2", "baseParam3", "maxParam1",
                  "maxParam2", "maxParam3"},
                 {{301, 3, 1, 1, 100, 50, 10, 500, 250, 15},
                  {302, 3, 2, 2, 100, 100, 100, 500, 500, 500},
                  {101, 1, 1, 1, 10, 10, 10, 20, 20, 20},
                  {102, 1, 2, 2, 10, 10, 10, 20, 20, 20},
                  {103, 1, 3, 3, 10, 10, 10, 20, 20, 20},
                  {201, 2, 1, 1, 10, 10, 10, 20, 20, 20},
                  {401, 4, 3, 3, 10, 10, 10, 20, 20, 20}});
    master.Table("card/charm/board", {"id", "attribute", "rarity", "depth"}, {{1, 1, 3, 1}, {2, 1, 3, 2}});
    master.Table("chara", {"id", "name"}, {{1, "chara_1"}, {2, "chara_2"}, {3, "chara_3"}});
    // Item 50 has the same attribute and rarity as item 61 and stands before it, so a search for
    // the flower must check the type too.
    master.Table("item", {"id", "type", "name", "attribute", "rarity"},
                 {{50, "Enhance", "enhance", 1, 1},
                  {61, "Flower", "flower_berry_1", 1, 1},
                  {62, "Flower", "flower_mint_1", 2, 1},
                  {63, "Flower", "flower_citrus_1", 3, 1},
                  {71, "Flower", "flower_berry_2", 1, 2},
                  {91, "Flower", "flower_berry_3", 1, 3}});
    // Rarity 3 has no row for 1 or 3 limit breaks, which gives the tests a card without a sale
    // quantity.
    master.Table("card/sell", {"id", "rarity", "exceed", "number"},
                 {{1, 1, 0, 1}, {2, 1, 1, 2}, {3, 2, 0, 3}, {4, 3, 0, 10}, {5, 3, 2, 30}});
    master.Load();
  }
  ~CardsTest() override { Player::UserData::set_data(Player::User{}); }

  // The id names the owned card and masterId its row in the card table; both are plain integers,
  // so swapped arguments still compile.
  static Player::Card MakeCard(std::int32_t id, std::int32_t masterId, std::int32_t experience = 0,
                               std::int32_t exceed = 0) {
    Player::Card card;
    card.id = id;
    card.masterId = masterId;
    card.experience = experience;
    card.exceed = exceed;
    return card;
  }

  Engine::Testing::FrameHarness harness{0.1};
  Tools::MasterFixture master{"cards"};
};

}  // namespace Velmo::Logic::Testing

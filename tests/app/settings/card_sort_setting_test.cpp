// The card list's saved sort: the first-use setting, and a sort that keeps
// its setting in the settings record across a restart of the app.
#include <gtest/gtest.h>

#include "app/settings/appli_save_data.h"
#include "app/settings/card_sort_setting.h"
#include "player/logic/card_sort.h"
#include "player/store/user_data.h"
#include "tests/app/settings/settings_fixture.h"

namespace Velmo::AppTests {
namespace {

using App::AppliSaveData;
using App::CardSort;
using App::CardSortType;
using Player::AttributeType;

// Four owned cards over three characters. Card 3 alone has rarity 2, and cards 2 and 3 share
// character 2 and attribute 2, so a filter and a direction each give a different list of ids.
class CardSortSettingTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // The rows are out of id order on purpose of the test below: 3, 1, 2 can only come from table
    // order.
    WriteTable("chara", "id,name\n3,chara_3\n1,chara_1\n2,chara_2\n");
    WriteTable("card", "id,rarity,charaId,attribute\n101,1,1,1\n102,1,2,2\n202,2,2,2\n103,1,3,3\n");
    Player::UserData::set_Card({MakeCard(1, 101), MakeCard(2, 102), MakeCard(3, 202), MakeCard(4, 103)});
  }
  void TearDown() override {
    // The player's cards are static state that outlives the fixture, so they are emptied before
    // the base tears down the app.
    Player::UserData::set_Card({});
    SettingsTest::TearDown();
  }
  static Player::Card MakeCard(std::int32_t id, std::int32_t masterId) {
    Player::Card card;
    card.id = id;
    card.masterId = masterId;
    return card;
  }
  static std::vector<std::int32_t> Ids(const std::vector<const Player::Card*>& cards) {
    std::vector<std::int32_t> ids;
    ids.reserve(cards.size());
    for (const Player::Card* card : cards) ids.push_back(card->id);
    return ids;
  }
};

TEST_F(CardSortSettingTest, TheFirstUseSettingShowsEveryCardByRarityDescending) {
  EXPECT_EQ(AppliSaveData::cardSort().type, CardSortType::None);  // a fresh record sorts nothing
  const CardSort filled = App::FilledCardSort();
  EXPECT_EQ(filled.type, CardSortType::Rarity);
  EXPECT_EQ(filled.attributeFilterList,
            (std::vector<AttributeType>{AttributeType::Berry, AttributeType::Mint, AttributeType::Citrus}));
  EXPECT_EQ(filled.charaIdFilterList, (std::vector<std::int32_t>{3, 1, 2}));  // chara table order
  // False asks for descending order: card 3 leads with rarity 2, and the three cards of rarity 1
  // follow from the highest id to the lowest.
  EXPECT_EQ(Ids(App::SortAndKeepCards(filled, false)), (std::vector<std::int32_t>{3, 4, 2, 1}));
}

TEST_F(CardSortSettingTest, TheSettingASortUsedSurvivesARestart) {
  CardSort sort;
  sort.type = CardSortType::Rarity;
  sort.attributeFilterList = {AttributeType::Mint};
  sort.charaIdFilterList = {2};
  // The filters leave cards 2 and 3; true sorts ascending, so rarity 1 comes before rarity 2. No
  // frame step follows, which is what makes the next check meaningful.
  EXPECT_EQ(Ids(App::SortAndKeepCards(sort, true)), (std::vector<std::int32_t>{2, 3}));
  const boost::json::object stored = StoredJson();
  ASSERT_TRUE(stored.contains("cardSort")) << "written at once, not on the next frame";
  EXPECT_EQ(stored.at("cardSort").at("type").to_number<int>(), 1);

  // The restart drops the record held in memory, so what Load brings back can only come from the
  // file.
  Restart();
  AppliSaveData::Load();
  const CardSort& kept = AppliSaveData::cardSort();
  EXPECT_EQ(kept.type, CardSortType::Rarity);
  EXPECT_EQ(kept.attributeFilterList, sort.attributeFilterList);
  EXPECT_EQ(kept.charaIdFilterList, sort.charaIdFilterList);
  // The direction is not kept: a new visit starts descending on the same keys.
  EXPECT_EQ(Ids(Logic::SortCards(Player::UserData::Card(), kept, false)), (std::vector<std::int32_t>{3, 2}));
}

}  // namespace
}  // namespace Velmo::AppTests

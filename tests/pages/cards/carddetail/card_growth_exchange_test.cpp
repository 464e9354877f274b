// Level-ups and limit breaks of the card detail page against the local game
// server, on a player filled from the user-info fixture and given cards of
// the content set: what the popups' rules choose is what the server takes,
// and the card the store holds afterwards has the table's new values.
#include <gtest/gtest.h>

#include <algorithm>

#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/card/card_requests.h"
#include "pages/cards/carddetail/card_detail_rules.h"
#include "player/logic/currency.h"
#include "server/game_server.h"
#include "tests/net/game_endpoints/game_endpoint_test_support.h"

namespace Velmo::Pages::Cards {
namespace {

using Player::UserData;

constexpr std::int32_t kCommon = 101;  // rarity 1: levels up to 40, cap 25 before any break
constexpr std::int64_t kTarget = 9000001;
constexpr std::int32_t kEnhanceItem = 1;

boost::json::object CardRow(std::int64_t id, std::int32_t masterId, std::int64_t exceed = 0,
                            std::int64_t protection = 0) {
  return boost::json::object{{"id", id},
                             {"masterId", masterId},
                             {"experience", 0},
                             {"exceed", exceed},
                             {"flagProtection", protection},
                             {"flagCharmBoard", 0},
                             {"extendParam1", 0.0},
                             {"extendParam2", 0.0},
                             {"extendParam3", 0.0}};
}

void SetItem(boost::json::object& user, std::int32_t itemId, std::int64_t number) {
  boost::json::array& items = user["Item"].as_array();
  for (boost::json::value& row : items) {
    if (row.as_object().at("itemId").to_number<std::int64_t>() == itemId) {
      row.as_object()["number"] = number;
      return;
    }
  }
  items.push_back(boost::json::object{{"id", 8000000 + itemId}, {"itemId", itemId}, {"number", number}});
}

std::int64_t ServerItem(const boost::json::object& user, std::int32_t itemId) {
  for (const boost::json::value& row : user.at("Item").as_array()) {
    if (row.as_object().at("itemId").to_number<std::int64_t>() == itemId) {
      return row.as_object().at("number").to_number<std::int64_t>();
    }
  }
  return 0;
}

const Player::Card* StoredCard(std::int64_t id) {
  for (const Player::Card& card : UserData::Card()) {
    if (card.id == id) return &card;
  }
  return nullptr;
}

class CardGrowthExchangeTest : public EndpointTests::ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    Game::MasterDataAccessor::Clear();
    const std::string masters = std::string(VELMO_SHARE_DIR) + "/master";
    Game::MasterDataManager::instance().UseFolder(masters);
    Server::GameServerOptions options = Server::GameServerOptions::WithFixturePlayer();
    options.masterDir = masters;
    RestartServer(options);
    LoginWithFixture();
  }
  void TearDown() override {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    ExchangeTest::TearDown();
  }
  // The fixture player with the target card (and more) of the content set.
  // Adds `cards` to the fixture's. The fixture's own cards of the same
  // masters go, so the given ones are the only duplicates a plan finds.
  void Give(std::vector<boost::json::object> cards, std::int32_t itemId, std::int64_t number) {
    EditServerUser([&](boost::json::object& user) {
      boost::json::array& owned = user["Card"].as_array();
      for (auto it = owned.begin(); it != owned.end();) {
        const bool sameMaster = std::any_of(cards.begin(), cards.end(), [&](const boost::json::object& card) {
          return card.at("masterId") == it->as_object().at("masterId");
        });
        it = sameMaster ? owned.erase(it) : it + 1;
      }
      for (boost::json::object& card : cards) owned.push_back(card);
      SetItem(user, itemId, number);
    });
  }
};

TEST_F(CardGrowthExchangeTest, ALevelUpToTheMostTheHeldPointsReachTakesExactlyItsPoints) {
  // 250 points: level 5 takes 200, level 6 would take 300.
  Give({CardRow(kTarget, kCommon)}, kEnhanceItem, 250);
  const Player::Card* card = StoredCard(kTarget);
  ASSERT_TRUE(card);
  ASSERT_GT(UserData::Card().size(), 500u);  // the fixture's cards are there too
  EnhancePlan plan(*card, Logic::GetEnhanceItemQuantity());
  ASSERT_EQ(plan.have(), 250);
  plan.Max();
  ASSERT_EQ(plan.target(), 5);
  ASSERT_EQ(plan.UsePoint(), 200);

  auto enhance = Game::APIManager::instance().CreateRequest<API::CardEnhanceRequest>();
  ASSERT_TRUE(enhance);
  enhance->SetData(API::CardEnhancePost{static_cast<std::int32_t>(kTarget), plan.UsePoint()});
  ASSERT_TRUE(SendAndWait(*enhance));
  const Player::Card* after = StoredCard(kTarget);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->experience, LevelExperience(5));
  EXPECT_EQ(after->Level(), 5);
  EXPECT_EQ(Logic::GetEnhanceItemQuantity(), 50);
  EXPECT_EQ(ServerItem(ServerUser(), kEnhanceItem), 50);
}

// The cap before any break is level 25 (6000 experience): points past it
// are refused whole and nothing is taken.
TEST_F(CardGrowthExchangeTest, PointsPastTheLevelCapAreRefusedAndKept) {
  Give({CardRow(kTarget, kCommon)}, kEnhanceItem, 10000);
  auto enhance = Game::APIManager::instance().CreateRequest<API::CardEnhanceRequest>();
  ASSERT_TRUE(enhance);
  enhance->SetData(API::CardEnhancePost{static_cast<std::int32_t>(kTarget), LevelExperience(25) + 1});
  EXPECT_FALSE(SendAndWait(*enhance));
  EXPECT_EQ(ServerItem(ServerUser(), kEnhanceItem), 10000);
  EXPECT_EQ(StoredCard(kTarget)->experience, 0);
}

TEST_F(CardGrowthExchangeTest, ALimitBreakByItemsTakesTheTableCostOfTheNextBreak) {
  Give({CardRow(kTarget, kCommon, 1)}, kEnhanceItem, 0);
  ExceedPlan plan(*StoredCard(kTarget), UserData::Card());
  ASSERT_EQ(plan.cost(), 10);
  EditServerUser([&](boost::json::object& user) { SetItem(user, plan.item().id, 12); });
  ExceedPlan ready(*StoredCard(kTarget), UserData::Card());
  ASSERT_TRUE(ready.canExceedByItem());
  const std::int32_t capBefore = StoredCard(kTarget)->CurrentLevelMax();

  auto exceed = Game::APIManager::instance().CreateRequest<API::CardExceedItemRequest>();
  ASSERT_TRUE(exceed);
  exceed->SetData(API::CardExceedItemPost{static_cast<std::int32_t>(kTarget), 1});
  ASSERT_TRUE(SendAndWait(*exceed));
  const Player::Card* after = StoredCard(kTarget);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->exceed, 2);
  EXPECT_EQ(after->CurrentLevelMax(), capBefore + 5);
  EXPECT_EQ(ServerItem(ServerUser(), plan.item().id), 2);
  EXPECT_EQ(Logic::GetItemById(plan.item().id).number, 2);
}

// Each duplicate adds its own breaks plus one: an exceed-0 and an exceed-1
// duplicate take a fresh card to 3, and both leave the two stores.
TEST_F(CardGrowthExchangeTest, DuplicatesAddTheirOwnBreaksPlusOneAndLeaveBothStores) {
  Give({CardRow(kTarget, kCommon), CardRow(kTarget + 1, kCommon, 0), CardRow(kTarget + 2, kCommon, 1)}, kEnhanceItem,
       0);
  ExceedPlan plan(*StoredCard(kTarget), UserData::Card());
  ASSERT_EQ(plan.candidates().size(), 2u);
  plan.Toggle(0);
  plan.Toggle(1);
  ASSERT_EQ(plan.NextExceed(), 3);
  const std::vector<std::int32_t> spent = plan.SelectedCardIds();
  ASSERT_EQ(spent.size(), 2u);

  auto exceed = Game::APIManager::instance().CreateRequest<API::CardExceedCardRequest>();
  ASSERT_TRUE(exceed);
  exceed->SetData(API::CardExceedCardPost{static_cast<std::int32_t>(kTarget), spent});
  ASSERT_TRUE(SendAndWait(*exceed));
  ASSERT_TRUE(StoredCard(kTarget));
  EXPECT_EQ(StoredCard(kTarget)->exceed, 3);
  EXPECT_EQ(StoredCard(kTarget)->CurrentLevelMax(), 40);
  EXPECT_FALSE(StoredCard(kTarget + 1));
  EXPECT_FALSE(StoredCard(kTarget + 2));
  const boost::json::object user = ServerUser();
  const boost::json::array& server = user.at("Card").as_array();
  EXPECT_EQ(std::count_if(server.begin(), server.end(),
                          [](const boost::json::value& row) {
                            const std::int64_t id = row.as_object().at("id").to_number<std::int64_t>();
                            return id == kTarget + 1 || id == kTarget + 2;
                          }),
            0);
}

// The server keeps the popup's rules: a locked duplicate, another master,
// or more breaks than there are, are refused and no card is spent.
TEST_F(CardGrowthExchangeTest, ASpendTheLimitBreakPopupWouldNotOfferIsRefused) {
  Give({CardRow(kTarget, kCommon, 2), CardRow(kTarget + 1, kCommon, 0, 1), CardRow(kTarget + 2, 102),
        CardRow(kTarget + 3, kCommon, 1)},
       kEnhanceItem, 0);
  const std::size_t cards = UserData::Card().size();
  for (std::int64_t spent : {kTarget + 1, kTarget + 2, kTarget + 3, kTarget}) {
    SCOPED_TRACE(spent);
    auto exceed = Game::APIManager::instance().CreateRequest<API::CardExceedCardRequest>();
    ASSERT_TRUE(exceed);
    exceed->SetData(API::CardExceedCardPost{static_cast<std::int32_t>(kTarget), {static_cast<std::int32_t>(spent)}});
    EXPECT_FALSE(SendAndWait(*exceed));
    EXPECT_EQ(ServerUser().at("Card").as_array().size(), cards);
  }
  EXPECT_EQ(StoredCard(kTarget)->exceed, 2);
}

}  // namespace
}  // namespace Velmo::Pages::Cards

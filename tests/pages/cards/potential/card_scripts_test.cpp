// The card play scripts replayed on the fixture's player against the local
// servers, with the server's store checked afterwards against the fixture
// it started from: cli/scripts/card_sale.txt sells one card from the card
// list (the card leaves the store, its flowers come in by the sale table);
// cli/scripts/card_growth.txt levels a card up, breaks its limit, opens
// the first piece of its board and puts a card into a lesson deck (each
// spend the content tables' own).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/lookups/card_board_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "pages/cards/potential/potential_piece_rules.h"
#include "player/logic/card_sale.h"
#include "server/handlers/handler_json.h"
#include "server/server_options.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"

namespace Velmo::Potential {
namespace {

namespace json = boost::json;

json::object FixtureUser() {
  const json::object fixture =
      Server::HandlerJson::LoadObjectFile(Server::GameServerOptions::WithFixturePlayer().userInfoFixture);
  return fixture.at("User").as_object();
}

json::object ServerUser(HomeTests::HomeSession& played) {
  Server::GameServer& server = played.server();
  const std::vector<std::string> ids = server.Players().PlayerIds();
  EXPECT_EQ(ids.size(), 1u);
  if (ids.empty()) return {};
  std::optional<Server::Player> player = server.Players().Find(ids.front());
  return player ? player->state.at("User").as_object() : json::object{};
}

std::map<std::int64_t, std::int64_t> ItemCounts(const json::object& user) {
  std::map<std::int64_t, std::int64_t> counts;
  for (const json::value& row : user.at("Item").as_array()) {
    counts[row.at("itemId").to_number<std::int64_t>()] += row.at("number").to_number<std::int64_t>();
  }
  return counts;
}

Player::Card CardOf(const json::object& row) {
  Player::Card card;
  card.id = static_cast<std::int32_t>(row.at("id").to_number<std::int64_t>());
  card.masterId = static_cast<std::int32_t>(row.at("masterId").to_number<std::int64_t>());
  card.exceed = static_cast<std::int32_t>(row.at("exceed").to_number<std::int64_t>());
  return card;
}

std::int64_t Diamonds(const json::object& user) {
  std::int64_t total = 0;
  for (const json::value& row : user.at("Currency").as_array()) {
    if (row.at("masterId").to_number<std::int64_t>() != 1) continue;
    for (const char* part : {"free", "paid"}) {
      if (const json::value* v = row.as_object().if_contains(part)) total += v->to_number<std::int64_t>();
    }
  }
  return total;
}

class CardScripts : public ::testing::Test {
 protected:
  void TearDown() override {
    played.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  void Play(const char* script) {
    played = HomeTests::PlayScript(dir.path(), true, script, nullptr);
    ASSERT_EQ(played.status, 0) << played.transcript;
    ASSERT_EQ(played.transcript.find("\nerror: "), std::string::npos) << played.transcript;
  }
  Testing::TempFolder dir;
  HomeTests::HomeSession played;
};

TEST_F(CardScripts, TheSaleScriptSellsOneCardForTheFlowersOfTheSaleTable) {
  Play(VELMO_CARD_SALE_SCRIPT);
  EXPECT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;
  const json::object before = FixtureUser();
  const json::object after = ServerUser(played);
  std::set<std::int64_t> kept;
  for (const json::value& row : after.at("Card").as_array()) kept.insert(row.at("id").to_number<std::int64_t>());
  std::vector<Player::Card> sold;
  for (const json::value& row : before.at("Card").as_array()) {
    if (!kept.count(row.at("id").to_number<std::int64_t>())) sold.push_back(CardOf(row.as_object()));
  }
  ASSERT_EQ(sold.size(), 1u) << "one card left the store";
  EXPECT_EQ(kept.size() + 1, before.at("Card").as_array().size());

  const std::vector<Logic::CardSellResult> yield = Logic::AggregateCardSale({&sold.front()});
  ASSERT_EQ(yield.size(), 1u);
  ASSERT_NE(yield.front().item.id, 0);
  ASSERT_GT(yield.front().quantity, 0);
  std::map<std::int64_t, std::int64_t> expected = ItemCounts(before);
  expected[yield.front().item.id] += yield.front().quantity;
  EXPECT_EQ(ItemCounts(after), expected) << "only the card's flower rose, by the table's number";
}

// The shop entry the script buys: the first Normal row whose reward is the
// "Enhance" item, its price and the points it brings.
struct EnhanceOffer {
  std::int64_t price = 0;
  std::int64_t points = 0;
};
EnhanceOffer EnhanceShopOffer() {
  for (const auto& row : Game::MasterDataAccessor::shopItem().All()) {
    const auto reward = Game::MasterDataAccessor::reward().Find(row.rewardId);
    if (reward.rewardTypeId == 4 && Game::MasterDataAccessor::item().Find(reward.masterId).type == "Enhance") {
      return {row.price, reward.quantity};
    }
  }
  return {};
}

std::int64_t EnhanceItemId() {
  for (const auto& row : Game::MasterDataAccessor::item().All()) {
    if (row.type == "Enhance") return row.id;
  }
  return 0;
}

// The "Flower" item a limit break of the card spends.
std::int64_t FlowerOf(const Player::Card& card) {
  for (const auto& row : Game::MasterDataAccessor::item().All()) {
    if (row.type == "Flower" && row.attribute == card.Master().attribute && row.rarity == card.Master().rarity) {
      return row.id;
    }
  }
  return 0;
}

std::vector<std::int64_t> LessonSlots(const json::object& user, std::int64_t deckNo) {
  for (const json::value& row : user.at("Deck").at("Lesson").as_array()) {
    if (row.at("deckNo").to_number<std::int64_t>() != deckNo) continue;
    std::vector<std::int64_t> ids;
    for (int slot = 1; slot <= 5; ++slot) {
      const json::value* id = row.as_object().if_contains("userCardId" + std::to_string(slot));
      ids.push_back(id ? id->to_number<std::int64_t>() : 0);
    }
    return ids;
  }
  return {};
}

// cli/scripts/card_growth.txt buys enhance points in the shop, breaks a
// card's limit with its flowers, levels another card up two levels and
// opens its first potential piece with diamonds, and puts a card into the
// first slot of the first lesson deck. Each spend is the content tables'
// own.
TEST_F(CardScripts, TheGrowthScriptGrowsCardsAndPutsACardIntoALessonDeck) {
  Play(VELMO_CARD_GROWTH_SCRIPT);
  EXPECT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;
  EXPECT_NE(played.transcript.find("Info/Potential/Rate  text \"6%\""), std::string::npos)
      << "back on the detail page, one piece of sixteen is open";
  const json::object before = FixtureUser();
  const json::object after = ServerUser(played);
  std::map<std::int64_t, const json::object*> fixtureCards;
  for (const json::value& row : before.at("Card").as_array()) {
    fixtureCards[row.at("id").to_number<std::int64_t>()] = &row.as_object();
  }
  // Two cards changed: one broke its limit and kept its experience, the
  // other rose in experience.
  const json::object* broken = nullptr;
  const json::object* grown = nullptr;
  int changed = 0;
  for (const json::value& row : after.at("Card").as_array()) {
    const json::object* was = fixtureCards[row.at("id").to_number<std::int64_t>()];
    ASSERT_NE(was, nullptr);
    if (*was == row.as_object()) continue;
    ++changed;
    (row.at("experience") == was->at("experience") ? broken : grown) = &row.as_object();
  }
  ASSERT_EQ(changed, 2) << played.transcript;
  ASSERT_NE(broken, nullptr);
  ASSERT_NE(grown, nullptr);
  const auto fixtureCard = [&](const json::object& row) {
    const json::object& was = *fixtureCards[row.at("id").to_number<std::int64_t>()];
    Player::Card card = CardOf(was);
    card.experience = static_cast<std::int32_t>(was.at("experience").to_number<std::int64_t>());
    return card;
  };
  const Player::Card old = fixtureCard(*grown);
  Player::Card now = CardOf(*grown);
  now.experience = static_cast<std::int32_t>(grown->at("experience").to_number<std::int64_t>());

  // The level-up: two levels, to the level table's experience, nothing
  // else of the card changed but its first piece.
  EXPECT_EQ(now.Level(), old.Level() + 2);
  EXPECT_EQ(now.experience, Game::MasterDataAccessor::cardLevel().Find(old.Level() + 2).totalExperience);
  EXPECT_EQ(now.exceed, old.exceed);
  const EnhanceOffer offer = EnhanceShopOffer();
  ASSERT_GT(offer.points, 0);
  std::map<std::int64_t, std::int64_t> items = ItemCounts(before);
  items[EnhanceItemId()] += offer.points - (now.experience - old.experience);

  // The limit break by flowers: one break, the cost table's row for it.
  const Player::Card unbroken = fixtureCard(*broken);
  EXPECT_EQ(CardOf(*broken).exceed, unbroken.exceed + 1);
  const std::int64_t flower = FlowerOf(unbroken);
  ASSERT_NE(flower, 0);
  const std::int64_t cost = Game::MasterDataAccessor::cardExceed().Find(unbroken.exceed + 1).cost;
  ASSERT_GT(cost, 0);
  items[flower] -= cost;
  EXPECT_EQ(ItemCounts(after), items) << "the points the level-up took and the flowers of the break, nothing else";

  // The grown card's first piece: its bit set, its price in diamonds.
  const json::object& was = *fixtureCards[grown->at("id").to_number<std::int64_t>()];
  EXPECT_EQ(grown->at("flagCharmBoard").to_number<std::int64_t>(),
            was.at("flagCharmBoard").to_number<std::int64_t>() | 1);
  const PotentialPieceRules piece(CardOf(was), {1, PotentialPosition::LEFT});
  ASSERT_GT(piece.Master().price, 0);
  EXPECT_EQ(Diamonds(after), Diamonds(before) - offer.price - piece.Master().price)
      << "the shop entry's price and the piece row's price";

  // The first lesson deck: its first slot holds another owned card, the
  // rest are as they were.
  const std::vector<std::int64_t> deckBefore = LessonSlots(before, 1);
  const std::vector<std::int64_t> deckAfter = LessonSlots(after, 1);
  ASSERT_EQ(deckAfter.size(), 5u);
  ASSERT_EQ(deckBefore.size(), 5u);
  EXPECT_NE(deckAfter[0], deckBefore[0]);
  EXPECT_TRUE(fixtureCards.count(deckAfter[0])) << deckAfter[0];
  for (std::size_t slot = 1; slot < 5; ++slot) {
    if (deckBefore[slot] != deckAfter[0]) {
      EXPECT_EQ(deckAfter[slot], deckBefore[slot]) << slot;
    }
  }
  const std::vector<std::string> paths = played.Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "deck/save"), 1);
}

}  // namespace
}  // namespace Velmo::Potential

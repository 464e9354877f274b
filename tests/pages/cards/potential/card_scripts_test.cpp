// The card play scripts replayed on the fixture's player against the local
// servers, with the server's store checked afterwards against the fixture
// it started from: cli/scripts/card_sale.txt sells one card from the card
// list (the card leaves the store, its flowers come in by the sale table);
// cli/scripts/card_growth.txt opens the first piece of a card's board with
// diamonds (the piece row's price taken, the bit set, no item spent).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "masterdata/lookups/card_board_lookups.h"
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

TEST_F(CardScripts, TheGrowthScriptOpensACardsFirstPieceForItsPriceInDiamonds) {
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
  // The one card that changed: its first piece open, nothing else.
  const json::object* opened = nullptr;
  int changed = 0;
  for (const json::value& row : after.at("Card").as_array()) {
    const json::object* was = fixtureCards[row.at("id").to_number<std::int64_t>()];
    ASSERT_NE(was, nullptr);
    if (*was == row.as_object()) continue;
    ++changed;
    opened = &row.as_object();
  }
  ASSERT_EQ(changed, 1) << played.transcript;
  const json::object& was = *fixtureCards[opened->at("id").to_number<std::int64_t>()];
  EXPECT_EQ(opened->at("flagCharmBoard").to_number<std::int64_t>(),
            was.at("flagCharmBoard").to_number<std::int64_t>() | 1);
  EXPECT_EQ(opened->at("experience"), was.at("experience"));

  const PotentialPieceRules piece(CardOf(was), {1, PotentialPosition::LEFT});
  ASSERT_GT(piece.Master().price, 0);
  EXPECT_EQ(Diamonds(after), Diamonds(before) - piece.Master().price) << "the piece row's price";
  EXPECT_EQ(ItemCounts(after), ItemCounts(before)) << "no item was spent";
}

}  // namespace
}  // namespace Velmo::Potential

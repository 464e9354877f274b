// The card play scripts replayed on the fixture's player against the local
// servers, with the server's store checked afterwards against the fixture
// it started from: cli/scripts/card_sale.txt sells one card from the card
// list (the card leaves the store, its flowers come in by the sale table).
#include <gtest/gtest.h>

#include <map>
#include <set>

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

}  // namespace
}  // namespace Velmo::Potential

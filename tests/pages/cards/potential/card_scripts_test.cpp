// The card play scripts replayed on the fixture's player against the local
// servers, with the server's store checked afterwards against the fixture
// it started from: cli/scripts/card_sale.txt sells one card from the card
// list (the card leaves the store, its flowers come in by the sale table);
// cli/scripts/card_growth.txt levels a card up and opens the first piece of
// its board (the points and the piece's items taken, the bit set).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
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

constexpr std::int64_t kEnhanceItem = 1;
constexpr std::int64_t kGrantedPoints = 1000;
constexpr std::int64_t kGrantedCandies = 10;

// The fixture holds no enhance points and one candy a kind: the player's
// first user info is followed by a grant of both, which the next user info
// (after the login) brings to the client.
void GrantGrowthItems(Server::GameServer& server) {
  HomeTests::NoLoginBonus(server);
  std::optional<Server::HandlerRegistry::Endpoint> info = server.Handlers().Find("user/info");
  ASSERT_TRUE(info);
  auto granted = std::make_shared<bool>(false);
  server.Handlers().Register(
      "user/info",
      [inner = info->handler, granted](const json::value& post, Server::PlayerContext& context) {
        Server::HandlerResult result = inner(post, context);
        if (result.code != 0 || *granted) return result;
        *granted = true;
        json::object& user = Server::HandlerJson::User(context);
        Server::HandlerJson::AddItem(user, kEnhanceItem, kGrantedPoints);
        for (std::int64_t candy = 201; candy <= 209; ++candy) {
          Server::HandlerJson::AddItem(user, candy, kGrantedCandies);
        }
        return result;
      },
      info->access);
}

class CardScripts : public ::testing::Test {
 protected:
  void TearDown() override {
    played.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  void Play(const char* script, std::function<void(Server::GameServer&)> hook = nullptr) {
    played = HomeTests::PlayScript(dir.path(), true, script, std::move(hook));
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

TEST_F(CardScripts, TheGrowthScriptLevelsACardUpAndOpensItsFirstPiece) {
  Play(VELMO_CARD_GROWTH_SCRIPT, GrantGrowthItems);
  EXPECT_NE(played.transcript.find("== page potential/index =="), std::string::npos) << played.transcript;
  EXPECT_NE(played.transcript.find("Info/Potential/Rate  text \"6%\""), std::string::npos)
      << "back on the detail page, one piece of sixteen is open";
  const json::object before = FixtureUser();
  const json::object after = ServerUser(played);
  std::map<std::int64_t, const json::object*> fixtureCards;
  for (const json::value& row : before.at("Card").as_array()) {
    fixtureCards[row.at("id").to_number<std::int64_t>()] = &row.as_object();
  }
  // The one card that changed: more experience and the first piece open.
  const json::object* grown = nullptr;
  int changed = 0;
  for (const json::value& row : after.at("Card").as_array()) {
    const json::object* was = fixtureCards[row.at("id").to_number<std::int64_t>()];
    ASSERT_NE(was, nullptr);
    if (*was == row.as_object()) continue;
    ++changed;
    grown = &row.as_object();
  }
  ASSERT_EQ(changed, 1) << played.transcript;
  const json::object& was = *fixtureCards[grown->at("id").to_number<std::int64_t>()];
  const std::int64_t gained =
      grown->at("experience").to_number<std::int64_t>() - was.at("experience").to_number<std::int64_t>();
  EXPECT_GT(gained, 0);
  EXPECT_EQ(grown->at("flagCharmBoard").to_number<std::int64_t>(),
            was.at("flagCharmBoard").to_number<std::int64_t>() | 1)
      << "the first piece is open";

  std::map<std::int64_t, std::int64_t> counts = ItemCounts(after);
  EXPECT_EQ(counts[kEnhanceItem], kGrantedPoints - gained) << "one point a unit of experience";
  Player::Card card = CardOf(was);
  const PotentialPieceRules piece(card, {1, PotentialPosition::LEFT});
  std::map<std::int64_t, std::int64_t> fixtureCounts = ItemCounts(before);
  for (const auto& [itemId, amount] : ::DTO::CostItemAmountMap(piece.Master())) {
    if (amount < 1) continue;
    SCOPED_TRACE(itemId);
    EXPECT_EQ(counts[itemId], fixtureCounts[itemId] + kGrantedCandies - amount);
  }
}

}  // namespace
}  // namespace Velmo::Potential

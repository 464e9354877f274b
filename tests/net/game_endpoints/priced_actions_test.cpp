// The local server keeps the game's prices from the master tables the
// client reads: for each priced action the client reads its price from its
// own tables, sends the request through its API, and its store's balance
// falls by exactly that; the server's record falls with it. An action the
// player cannot pay is refused with its own code and changes nothing. Each
// case runs on a fresh player and on one filled from the user-info fixture.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/dto_cache.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/card/card_requests.h"
#include "net/endpoints/gacha/gacha_requests.h"
#include "net/endpoints/shop/shop_requests.h"
#include "player/logic/currency.h"
#include "player/logic/gacha_rules.h"
#include "server/result_code.h"
#include "tests/net/game_endpoints/game_endpoint_test_support.h"

namespace Velmo::EndpointTests {
namespace {

namespace json = boost::json;
using Game::MasterDataAccessor;
using Networking::API::APIErrorResponseData;
using Player::UserData;

constexpr std::int64_t kCardMasterId = 101;
constexpr std::int64_t kDiamond = 1;

std::string ShareMaster() { return std::string(VELMO_SHARE_DIR) + "/master"; }

class PricedActionTest;

// One priced action. `attempt` is 0 for the paid try and 1 for the refused
// one, so an action that can only be made once (a costume, a piece of the
// board) takes another row the second time.
struct PricedCase {
  const char* name;
  // The price as the client's own master tables say.
  std::function<std::int64_t(int attempt)> price;
  // The balance it is paid from, as the client's store holds it.
  std::function<std::int64_t()> balance;
  // Sets the server's balance of that kind.
  std::function<void(json::object& user, std::int64_t amount)> fund;
  // Sends the request through the client API; true on success.
  std::function<bool(PricedActionTest& test, int attempt, std::optional<APIErrorResponseData>* error)> send;
};

class PricedActionTest : public ExchangeTest, public ::testing::WithParamInterface<std::tuple<PricedCase, bool>> {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::instance().UseFolder(ShareMaster());
    const bool fixture = std::get<1>(GetParam());
    Server::GameServerOptions options =
        fixture ? Server::GameServerOptions::WithFixturePlayer() : Server::GameServerOptions::Defaults();
    options.masterDir = ShareMaster();
    RestartServer(options);
    RegisterAndLogin();
    // The fixture player pays its draws with diamonds, owns none of the
    // shop's costumes and has room in its card box.
    EditServerUser([](json::object& user) {
      user["Ticket"] = json::array();
      user["Costume"] = json::array();
      json::array& cards = user["Card"].as_array();
      std::int64_t next = 1;
      for (const json::value& card : cards) next = std::max(next, card.at("id").to_number<std::int64_t>() + 1);
      cards.push_back(json::object{{"id", next},
                                   {"masterId", kCardMasterId},
                                   {"experience", 0},
                                   {"exceed", 0},
                                   {"flagProtection", 0},
                                   {"flagCharmBoard", 0},
                                   {"extendParam1", 0.0},
                                   {"extendParam2", 0.0},
                                   {"extendParam3", 0.0}});
      user["card"] = static_cast<std::int64_t>(cards.size()) + 300;
    });
  }
  void TearDown() override {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    ExchangeTest::TearDown();
  }

 public:
  // The client's store takes the server's record as user info answers it.
  void Sync() {
    auto info = Game::APIManager::instance().CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(info);
    ASSERT_TRUE(SendAndWait(*info));
  }

  std::int32_t OwnedCardId() const {
    for (const auto& card : UserData::Card())
      if (card.masterId == kCardMasterId) return card.id;
    return 0;
  }

  template <class Request, class Post>
  bool Send(const Post& post, std::optional<APIErrorResponseData>* error) {
    auto request = Game::APIManager::instance().CreateRequest<Request>();
    EXPECT_TRUE(request);
    if (!request) return false;
    request->SetData(post);
    return SendAndWait(*request, error);
  }

  using ExchangeTest::EditServerUser;
  using ExchangeTest::ServerUser;
};

void PrintTo(const PricedCase& c, std::ostream* out) { *out << c.name; }

// The diamond rows keep their ids, so the client's merge replaces them.
void FundDiamonds(json::object& user, std::int64_t amount) {
  json::array& rows = user["Currency"].as_array();
  bool first = true;
  for (json::value& row : rows) {
    if (row.at("masterId").to_number<std::int64_t>() != kDiamond) continue;
    row.as_object()["paid"] = 0;
    row.as_object()["free"] = first ? amount : 0;
    first = false;
  }
  if (first) rows.push_back(json::object{{"id", 1}, {"masterId", kDiamond}, {"paid", 0}, {"free", amount}});
}

std::function<void(json::object&, std::int64_t)> FundItem(const std::function<std::int64_t()>& itemId) {
  return [itemId](json::object& user, std::int64_t amount) {
    const std::int64_t id = itemId();
    json::array& rows = user["Item"].as_array();
    std::int64_t next = 1;
    for (json::value& row : rows) {
      next = std::max(next, row.at("id").to_number<std::int64_t>() + 1);
      if (row.at("itemId").to_number<std::int64_t>() != id) continue;
      row.as_object()["number"] = amount;
      return;
    }
    rows.push_back(json::object{{"id", next}, {"itemId", id}, {"number", amount}});
  };
}

std::int64_t Diamonds() { return Logic::TotalDiamond(); }

std::int64_t ItemTypeId(const std::string& type) {
  for (const auto& row : MasterData::TableRows(MasterDataAccessor::item()))
    if (row.type == type) return row.id;
  return 0;
}

// The flower item of the test card's attribute and rarity.
std::int64_t FlowerId() {
  const auto card = MasterDataAccessor::card().Find(static_cast<int>(kCardMasterId));
  for (const auto& row : MasterData::TableRows(MasterDataAccessor::item()))
    if (row.type == "Flower" && row.attribute == card.attribute && row.rarity == card.rarity) return row.id;
  return 0;
}

::DTO::DTOCardCharmPiece Piece(int position) {
  const auto card = MasterDataAccessor::card().Find(static_cast<int>(kCardMasterId));
  for (const auto& board : MasterData::TableRows(MasterDataAccessor::cardCharmBoard())) {
    if (board.attribute == card.attribute && board.rarity == card.rarity && board.depth == 1) {
      const int ids[] = {board.pieceId1, board.pieceId2, board.pieceId3, board.pieceId4, board.pieceId5};
      return MasterDataAccessor::cardCharmPiece().Find(ids[position - 1]);
    }
  }
  return {};
}

Logic::Gacha GachaEntry(int gachaId, int detailId) {
  for (const Logic::Gacha& entry : Logic::Gacha::CreateList(gachaId))
    if (entry.masterId == detailId) return entry;
  return {};
}

std::int64_t Count(const std::function<std::int64_t()>& itemId) { return Logic::GetItemById(itemId()).number; }

bool DrawGacha(PricedActionTest& t, int gachaId, int detailId, std::optional<APIErrorResponseData>* error) {
  const Logic::Gacha entry = GachaEntry(gachaId, detailId);
  return t.Send<API::GachaDrawRequest>(API::Gacha::DrawPost{gachaId, detailId, entry.ConsumeRewardType()}, error);
}

const PricedCase kCases[] = {
    {"ShopItem", [](int) { return MasterDataAccessor::shopItem().Find(1).price * 2; }, Diamonds, FundDiamonds,
     [](PricedActionTest& t, int, auto* e) {
       return t.Send<API::ShopItemBuyRequest>(API::ShopItemBuyPost{1, 2}, e);
     }},
    // The box below the inventory's upper limit, however many cards it holds.
    {"CardBoxExtension", [](int) { return MasterDataAccessor::shopInventory().Find(1).price; }, Diamonds,
     [](json::object& user, std::int64_t amount) {
       FundDiamonds(user, amount);
       user["card"] = 300;
     },
     [](PricedActionTest& t, int, auto* e) {
       return t.Send<API::ShopInventoryBuyRequest>(API::ShopInventoryBuyPost{1, 1}, e);
     }},
    {"Costume", [](int attempt) { return MasterDataAccessor::shopCostume().Find(attempt + 1).price; }, Diamonds,
     FundDiamonds,
     [](PricedActionTest& t, int attempt, auto* e) {
       return t.Send<API::ShopCostumeBuyRequest>(API::ShopCostumeBuyPost{attempt + 1}, e);
     }},
    {"PointRecovery", [](int) { return MasterDataAccessor::shopPoint().Find(1).price; }, Diamonds, FundDiamonds,
     [](PricedActionTest& t, int, auto* e) { return t.Send<API::ShopPointBuyRequest>(API::ShopPointBuyPost{1}, e); }},
    {"Exchange",
     [](int) {
       for (const auto& row : MasterData::TableRows(MasterDataAccessor::shopExchangeDetail(), 1))
         if (row.id == 2) return static_cast<std::int64_t>(row.cost);
       return std::int64_t{-1};
     },
     [] { return Count([] { return MasterDataAccessor::shopExchange().Find(1).itemId; }); },
     FundItem([] { return MasterDataAccessor::shopExchange().Find(1).itemId; }),
     [](PricedActionTest& t, int, auto* e) {
       return t.Send<API::ShopExchangeTradeRequest>(API::ShopExchangeTradePost{1, 2}, e);
     }},
    {"DiamondDraw", [](int) { return GachaEntry(3, 1).price; }, Diamonds, FundDiamonds,
     [](PricedActionTest& t, int, auto* e) { return DrawGacha(t, 3, 1, e); }},
    {"TenDiamondDraw", [](int) { return GachaEntry(3, 2).price; }, Diamonds, FundDiamonds,
     [](PricedActionTest& t, int, auto* e) { return DrawGacha(t, 3, 2, e); }},
    {"FriendPointDraw", [](int) { return GachaEntry(4, 1).price; }, [] { return Logic::GetFriendPoint(); },
     FundItem([] { return ItemTypeId("Friend"); }),
     [](PricedActionTest& t, int, auto* e) { return DrawGacha(t, 4, 1, e); }},
    {"CardEnhance", [](int) { return 5; }, [] { return Logic::GetEnhanceItemQuantity(); },
     FundItem([] { return ItemTypeId("Enhance"); }),
     [](PricedActionTest& t, int, auto* e) {
       return t.Send<API::CardEnhanceRequest>(API::CardEnhancePost{t.OwnedCardId(), 5}, e);
     }},
    {"LimitBreak", [](int attempt) { return MasterDataAccessor::cardExceed().Find(attempt + 1).cost; },
     [] { return Count(FlowerId); }, FundItem(FlowerId),
     [](PricedActionTest& t, int, auto* e) {
       return t.Send<API::CardExceedItemRequest>(API::CardExceedItemPost{t.OwnedCardId(), 1}, e);
     }},
    {"PotentialPieceWithDiamonds", [](int attempt) { return Piece(attempt + 1).price; }, Diamonds, FundDiamonds,
     [](PricedActionTest& t, int attempt, auto* e) {
       return t.Send<API::CardCharmUnlockCurrencyRequest>(API::CardCharmPiecePost{t.OwnedCardId(), 1, attempt + 1}, e);
     }},
    {"PotentialPieceWithItems", [](int attempt) { return Piece(attempt + 1).amount1; },
     [] { return Count([] { return Piece(1).itemId1; }); }, FundItem([] { return Piece(1).itemId1; }),
     [](PricedActionTest& t, int attempt, auto* e) {
       return t.Send<API::CardCharmUnlockItemRequest>(API::CardCharmPiecePost{t.OwnedCardId(), 1, attempt + 1}, e);
     }},
};

TEST_P(PricedActionTest, TheServerTakesWhatTheClientsTableSaysAndRefusesWhatCannotBePaid) {
  const PricedCase& c = std::get<0>(GetParam());
  // Paid: the balance covers the price three times over.
  Sync();
  const std::int64_t price = c.price(0);
  ASSERT_GT(price, 0) << "the table holds no price";
  EditServerUser([&](json::object& user) { c.fund(user, price * 3); });
  Sync();
  ASSERT_EQ(c.balance(), price * 3);
  std::optional<APIErrorResponseData> paidError;
  ASSERT_TRUE(c.send(*this, 0, &paidError)) << (paidError ? paidError->result : 0);
  EXPECT_EQ(c.balance(), price * 2) << "the client's store";
  Sync();
  EXPECT_EQ(c.balance(), price * 2) << "the server's record";

  // Refused: one short of the price, and nothing changes.
  const std::int64_t next = c.price(1);
  ASSERT_GT(next, 0);
  EditServerUser([&](json::object& user) { c.fund(user, next - 1); });
  Sync();
  const json::object before = ServerUser();
  std::optional<APIErrorResponseData> error;
  EXPECT_FALSE(c.send(*this, 1, &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->result, Server::ResultCode::kNotEnoughToPay);
  EXPECT_EQ(ServerUser(), before);
  EXPECT_EQ(c.balance(), next - 1);
}

INSTANTIATE_TEST_SUITE_P(Priced, PricedActionTest, ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& param) {
                           return std::string(std::get<0>(param.param).name) +
                                  (std::get<1>(param.param) ? "OnTheFixturePlayer" : "OnAFreshPlayer");
                         });

}  // namespace
}  // namespace Velmo::EndpointTests

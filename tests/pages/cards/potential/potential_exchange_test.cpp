// The potential board's rules on the content set's tables, and its
// openings against the local game server on a player filled from the
// user-info fixture: what an opening costs is the piece row's, a shortage
// or a piece out of turn is refused with nothing taken, and the stored card
// afterwards has the bit and the bonus the board showed.
#include <gtest/gtest.h>

#include <algorithm>

#include "masterdata/dto_cache.h"
#include "masterdata/lookups/card_board_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/card/card_requests.h"
#include "pages/cards/potential/potential_messages.h"
#include "pages/cards/potential/potential_piece_rules.h"
#include "player/logic/currency.h"
#include "server/game_server.h"
#include "tests/net/game_endpoints/game_endpoint_test_support.h"

namespace Velmo::Pages::Cards {
namespace {

namespace json = boost::json;
using Player::AttributeType;
using Player::UserData;
using P = PotentialPosition;

constexpr std::int32_t kCommon = 101;  // rarity 1, member 1: four boards, Berry
// Both lookups below return the first row with this id, so no fixture card may share it. It has to
// fit 32 bits as well, since CardOf and Open narrow it.
constexpr std::int64_t kTarget = 9000001;

// Builds the card as the server stores it. The three extend parameters start at 0, so after one
// opening they equal that piece's increase alone. The master id is fixed to the common card; the
// voice test overwrites it.
json::object CardRow(std::int64_t exceed, std::int64_t flags) {
  return json::object{{"id", kTarget},       {"masterId", kCommon}, {"experience", 0},
                      {"exceed", exceed},    {"flagProtection", 0}, {"flagCharmBoard", flags},
                      {"extendParam1", 0.0}, {"extendParam2", 0.0}, {"extendParam3", 0.0}};
}

// Overwrites the number of the item's first row, or appends a row when the player holds none. A
// new row's id is derived from the item, so item 12 gets 8000012 and two added items cannot share
// an id.
void SetItem(json::object& user, std::int32_t itemId, std::int64_t number) {
  json::array& items = user["Item"].as_array();
  for (json::value& row : items) {
    if (row.as_object().at("itemId").to_number<std::int64_t>() == itemId) {
      row.as_object()["number"] = number;
      return;
    }
  }
  items.push_back(json::object{{"id", 8000000 + itemId}, {"itemId", itemId}, {"number", number}});
}

// An item without a row counts as 0, so a missing row and an emptied one read alike.
std::int64_t ServerItem(const json::object& user, std::int32_t itemId) {
  for (const json::value& row : user.at("Item").as_array()) {
    if (row.as_object().at("itemId").to_number<std::int64_t>() == itemId) {
      return row.as_object().at("number").to_number<std::int64_t>();
    }
  }
  return 0;
}

// Every diamond row holds `free` free diamonds and no paid ones.
void SetDiamonds(json::object& user, std::int64_t free) {
  // Only the first diamond row receives the amount and later ones are set to 0, so the rows add up
  // to `free` however many the fixture has.
  bool first = true;
  for (json::value& row : user["Currency"].as_array()) {
    json::object& currency = row.as_object();
    if (currency.at("masterId").to_number<std::int64_t>() != Logic::kDiamondCurrencyId) continue;
    currency["free"] = first ? free : 0;
    currency["paid"] = 0;
    first = false;
  }
  // Still true here means that no row matched and the amount went nowhere. A fatal assertion
  // leaves only this helper, not the test that called it.
  ASSERT_FALSE(first) << "the fixture holds a diamond row";
}

// Searches the client's store, not the server. The tests look the card up again after an opening
// instead of relying on a pointer taken before it.
const Player::Card* StoredCard() {
  for (const Player::Card& card : UserData::Card()) {
    if (card.id == kTarget) return &card;
  }
  return nullptr;
}

// The result points into `user`, so the caller must keep that object in a local for as long as it
// reads the card.
const json::object* ServerCard(const json::object& user) {
  for (const json::value& row : user.at("Card").as_array()) {
    if (row.as_object().at("id").to_number<std::int64_t>() == kTarget) return &row.as_object();
  }
  return nullptr;
}

// Each test edits the player on the server, judges the piece with PotentialPieceRules on the
// client's card, sends the real request and then compares the two sides.
class PotentialExchangeTest : public EndpointTests::ExchangeTest {
 protected:
  // Client and server are pointed at the same master folder, so the costs a test computes and the
  // costs the server charges come from the same rows. The login comes last because it needs the
  // restarted server.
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
  // The master data classes are reached through static calls, so their state would otherwise carry
  // over into the next test.
  void TearDown() override {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    ExchangeTest::TearDown();
  }

  // The fixture player with the target card; the piece's cost items held
  // `share` times over (a share below 1 holds one less than needed).
  void Give(std::int64_t exceed, std::int64_t flags, PieceAt at, double share, std::int64_t diamonds = 0) {
    // The rules are built from a local card because the target is not in the store until the edit
    // below has run.
    const Player::Card card = CardOf(exceed, flags);
    const PotentialPieceRules rules(card, at);
    EditServerUser([&](json::object& user) {
      user["Card"].as_array().push_back(CardRow(exceed, flags));
      for (const auto& [itemId, amount] : ::DTO::CostItemAmountMap(rules.Master())) {
        // Without this, a cost of 0 would be stored as -1 in the shortage case.
        if (amount < 1) continue;
        // For a cost of 10, a share of 2.0 stores 20, 1.0 stores 10, and 0.0 or 0.5 stores 9.
        SetItem(user, itemId, share >= 1.0 ? static_cast<std::int64_t>(amount * share) : amount - 1);
      }
      // Runs even with the default of 0, so the item tests start with no diamonds.
      SetDiamonds(user, diamonds);
    });
  }

  // Mirrors CardRow for the fields set here, so rules computed before the server edit agree with
  // those for the stored card.
  static Player::Card CardOf(std::int64_t exceed, std::int64_t flags) {
    Player::Card card;
    card.id = static_cast<std::int32_t>(kTarget);
    card.masterId = kCommon;
    card.exceed = static_cast<std::int32_t>(exceed);
    card.flagCharmBoard = flags;
    return card;
  }

  template <class Request>
  bool Open(PieceAt at) {
    auto request = Game::APIManager::instance().CreateRequest<Request>();
    // A request that could not be created also returns false. This expectation keeps the tests
    // that expect a refusal from passing for that reason.
    EXPECT_TRUE(request);
    if (!request) return false;
    request->SetData(
        API::CardCharmPiecePost{static_cast<std::int32_t>(kTarget), at.depth, static_cast<std::int32_t>(at.position)});
    return SendAndWait(*request);
  }
};

// Guards what the other tests lean on: with an empty cost map their loops would check nothing, and
// with a price of 0 the diamond test would store -1.
TEST_F(PotentialExchangeTest, TheContentSetGivesTheCommonCardFourBoardsWithCostsAndPrices) {
  const Player::Card card = CardOf(0, 0);
  ASSERT_EQ(card.BoardMap().size(), 4u);
  const PotentialPieceRules first(card, {1, P::LEFT});
  EXPECT_GT(first.Master().price, 0);
  EXPECT_FALSE(::DTO::CostItemAmountMap(first.Master()).empty());
}

TEST_F(PotentialExchangeTest, AnOpeningWithItemsTakesThePieceCostAndAddsTheShownIncrease) {
  const PieceAt at{1, P::LEFT};
  Give(0, 0, at, 2.0);
  const Player::Card* card = StoredCard();
  ASSERT_TRUE(card);
  const PotentialPieceRules rules(*card, at);
  ASSERT_TRUE(rules.CanOpen());
  ASSERT_NE(rules.Attribute(), 0) << "a left piece raises one attribute";
  const auto attribute = static_cast<AttributeType>(rules.Attribute());
  const std::int32_t increase = rules.GetIncreaseValue(attribute);
  ASSERT_GT(increase, 0);
  // Copied out before the opening, because the later check needs the old value next to the new
  // one.
  const std::int32_t mentalityBefore = card->Mentality();
  const auto costs = ::DTO::CostItemAmountMap(rules.Master());

  ASSERT_TRUE(Open<API::CardCharmUnlockItemRequest>(at));
  const json::object user = ServerUser();
  // The server's count and the client's are both checked, so an answer that was not merged into
  // the store would show.
  for (const auto& [itemId, amount] : costs) {
    if (amount < 1) continue;
    SCOPED_TRACE(itemId);
    EXPECT_EQ(ServerItem(user, itemId), amount) << "twice the cost held, once taken";
    EXPECT_EQ(Logic::GetItemById(itemId).number, amount);
  }
  const Player::Card* after = StoredCard();
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->IsOpenedPotential(1, P::LEFT));
  EXPECT_FLOAT_EQ(after->PotentialParam(attribute), static_cast<float>(increase));
  EXPECT_EQ(after->Mentality(), mentalityBefore + increase);
  const json::object* stored = ServerCard(user);
  ASSERT_TRUE(stored);
  // LEFT on board 1 is bit 0, so the whole flag value is 1 and no other piece was opened along
  // with it.
  EXPECT_EQ(stored->at("flagCharmBoard").to_number<std::int64_t>(), 1);
  // Once open, its successors are next.
  EXPECT_TRUE(PotentialPieceRules(*after, {1, P::TOP}).IsNew());
  EXPECT_TRUE(PotentialPieceRules(*after, {1, P::BOTTOM}).IsNew());
  // RIGHT follows TOP, not LEFT, so it has to wait one more opening.
  EXPECT_FALSE(PotentialPieceRules(*after, {1, P::RIGHT}).IsNew());
}

// A top piece raises all three parameters, each by the factor of the
// card's own attribute or of another.
TEST_F(PotentialExchangeTest, APieceForAllParametersRaisesEachByItsOwnFactor) {
  const PieceAt at{1, P::TOP};
  // Flags of 1 mean that LEFT is open, which makes TOP the next piece. The items are held exactly
  // once over.
  Give(0, 1, at, 1.0);
  const PotentialPieceRules rules(*StoredCard(), at);
  // Attribute 0 marks a piece that raises all three parameters instead of a single one.
  ASSERT_EQ(rules.Attribute(), 0);
  const std::int32_t own = rules.GetIncreaseValue(AttributeType::Berry);
  const std::int32_t other = rules.GetIncreaseValue(AttributeType::Mint);
  EXPECT_GT(own, other) << "the card's own attribute has the larger factor";
  ASSERT_TRUE(Open<API::CardCharmUnlockItemRequest>(at));
  const Player::Card* after = StoredCard();
  ASSERT_TRUE(after);
  // The three fields are paired with Berry, Mint and Citrus in that order; swapping two of them
  // would put the larger increase on the wrong parameter.
  EXPECT_FLOAT_EQ(after->extendParam1, static_cast<float>(own));
  EXPECT_FLOAT_EQ(after->extendParam2, static_cast<float>(other));
  EXPECT_FLOAT_EQ(after->extendParam3, static_cast<float>(rules.GetIncreaseValue(AttributeType::Citrus)));
}

TEST_F(PotentialExchangeTest, TooFewItemsAreShownAndRefusedWithNothingTaken) {
  const PieceAt at{1, P::LEFT};
  Give(0, 0, at, 0.0);
  const PotentialPieceRules rules(*StoredCard(), at);
  // CanOpen writes the reason for a refusal here, as a message id.
  std::int32_t error = 0;
  EXPECT_FALSE(rules.CanOpen(&error));
  EXPECT_EQ(error, PotentialMessages::kNotEnoughItems);
  const auto costs = ::DTO::CostItemAmountMap(rules.Master());

  // Sent although the client's rules already said no, so that the server's own check is exercised
  // too.
  EXPECT_FALSE(Open<API::CardCharmUnlockItemRequest>(at));
  const json::object user = ServerUser();
  for (const auto& [itemId, amount] : costs) {
    if (amount >= 1) {
      EXPECT_EQ(ServerItem(user, itemId), amount - 1);
    }
  }
  EXPECT_EQ(StoredCard()->flagCharmBoard, 0);
  EXPECT_EQ(ServerCard(user)->at("flagCharmBoard").to_number<std::int64_t>(), 0);
}

TEST_F(PotentialExchangeTest, DiamondsPayThePriceAndTooFewAreRefused) {
  const PieceAt at{1, P::LEFT};
  // Read from a local card, since the price must be known before Give can set the diamonds.
  const std::int32_t price = PotentialPieceRules(CardOf(0, 0), at).Master().price;
  // The items are one short as well, so only the diamonds could pay for this piece.
  Give(0, 0, at, 0.0, price - 1);
  EXPECT_FALSE(PotentialPieceRules(*StoredCard(), at).CanOpenByCurrency());
  EXPECT_FALSE(Open<API::CardCharmUnlockCurrencyRequest>(at));
  EXPECT_EQ(Logic::TotalDiamond(), price - 1);
  EXPECT_EQ(StoredCard()->flagCharmBoard, 0);

  // Changes the diamonds only. Calling Give again would push a second card row with the same id.
  // From price + 5, paying the price leaves the 5 expected below.
  EditServerUser([&](json::object& user) { SetDiamonds(user, price + 5); });
  ASSERT_TRUE(PotentialPieceRules(*StoredCard(), at).CanOpenByCurrency());
  ASSERT_TRUE(Open<API::CardCharmUnlockCurrencyRequest>(at));
  EXPECT_EQ(Logic::TotalDiamond(), 5);
  EXPECT_TRUE(StoredCard()->IsOpenedPotential(1, P::LEFT));
}

// The server keeps the board's order and its locks: a piece whose
// predecessor is closed, or one on a board the card's limit breaks have
// not opened, is refused with its items kept.
TEST_F(PotentialExchangeTest, APieceOutOfTurnOrOnALockedBoardIsRefused) {
  struct Case {
    const char* name;
    std::int64_t exceed;
    std::int64_t flags;
    PieceAt at;
    std::int32_t error;
  };
  // Board 1 open up to its right piece: bits LEFT, TOP, RIGHT.
  const std::int64_t firstBoard = 0b0111;
  // Each case leaves one reason to refuse. The second has three limit breaks, so the lock cannot
  // be the cause; the third has board 1 open through RIGHT, so the order cannot be.
  for (const Case& c :
       {Case{"right before top", 0, 0b0001, {1, P::RIGHT}, PotentialMessages::kNotNext},
        Case{"second board before the first's right", 3, 0b0001, {2, P::LEFT}, PotentialMessages::kNotNext},
        Case{"second board locked at no limit break", 0, firstBoard, {2, P::LEFT}, PotentialMessages::kLocked}}) {
    SCOPED_TRACE(c.name);
    // The cost is held in full, so a shortage cannot explain the refusal.
    Give(c.exceed, c.flags, c.at, 1.0);
    const PotentialPieceRules rules(*StoredCard(), c.at);
    std::int32_t error = 0;
    EXPECT_FALSE(rules.CanOpen(&error));
    EXPECT_EQ(error, c.error);
    EXPECT_FALSE(Open<API::CardCharmUnlockItemRequest>(c.at));
    EXPECT_EQ(StoredCard()->flagCharmBoard, c.flags);
    // The card is removed before the next case adds its own. With two rows of the same id, the
    // lookups would return the older one with the previous flags.
    EditServerUser([](json::object& user) {
      json::array& cards = user["Card"].as_array();
      cards.erase(std::remove_if(cards.begin(), cards.end(),
                                 [](const json::value& row) {
                                   return row.as_object().at("id").to_number<std::int64_t>() == kTarget;
                                 }),
                  cards.end());
    });
  }
}

// A top card's last centre piece carries its member's voice: opening it
// unlocks the voice and sets no bit (the bit of a centre is the next
// board's first piece).
TEST_F(PotentialExchangeTest, ACentrePieceUnlocksItsMemoryAndSetsNoBit) {
  constexpr std::int32_t kTop = 301;  // rarity 3, member 1
  const PieceAt at{4, P::CENTER};
  // Each board takes four bits, with BOTTOM at offset 3, so board 4's bottom is bit 3 + 12 = 15.
  // The centre follows BOTTOM, and this single bit is enough for IsNew below even though the
  // earlier pieces are closed.
  const std::int64_t bottom = std::int64_t{1} << (3 + 4 * 3);
  Player::Card card = CardOf(3, bottom);
  card.masterId = kTop;
  // The cost, the member and the voice are needed to prepare the player, so they are read from a
  // local card first.
  const PotentialPieceRules shown(card, at);
  ASSERT_EQ(shown.RewardType(), RewardKind::kVoice);
  const std::int32_t voice = shown.RewardMasterId();
  // The voice number is shifted by voice - 1 below, and 0 would give a negative shift.
  ASSERT_GT(voice, 0);
  // The fixture's member has the voice already: it is taken back first.
  EditServerUser([&](json::object& user) {
    // Give is not used here because it writes a common card; this row has its master id replaced.
    json::object row = CardRow(3, bottom);
    row["masterId"] = kTop;
    user["Card"].as_array().push_back(row);
    for (const auto& [itemId, amount] : ::DTO::CostItemAmountMap(shown.Master())) {
      if (amount >= 1) SetItem(user, itemId, amount);
    }
    // A player without voice records has nothing to take back, so a missing key is simply passed
    // over.
    if (json::value* memory = user.if_contains("Memory")) {
      if (json::value* voices = memory->as_object().if_contains("Voice")) {
        for (json::value& record : voices->as_array()) {
          json::object& r = record.as_object();
          if (r.at("charaId").to_number<std::int64_t>() != shown.CharaId()) continue;
          // Voice n is bit n - 1, and the member's other voices stay unlocked. With voices 1 to 3
          // held, taking back voice 3 turns 7 into 7 & ~4 = 3.
          r["unlockedMasterIds"] =
              r.at("unlockedMasterIds").to_number<std::int64_t>() & ~(std::int64_t{1} << (voice - 1));
        }
      }
    }
  });
  // Built again from the stored card, now that the voice has been taken back.
  const PotentialPieceRules rules(*StoredCard(), at);
  ASSERT_FALSE(rules.IsOpened());
  ASSERT_TRUE(rules.IsNew());
  ASSERT_TRUE(Open<API::CardCharmUnlockItemRequest>(at));
  EXPECT_TRUE(PotentialPieceRules(*StoredCard(), at).IsOpened()) << "the voice is unlocked for the member";
  // The flags are unchanged while IsOpened has become true, so a centre's state is read from the
  // unlocked memory and not from the board's bits.
  EXPECT_EQ(StoredCard()->flagCharmBoard, bottom);
  EXPECT_FALSE(Open<API::CardCharmUnlockItemRequest>(at)) << "a second opening is refused";
}

// Needs neither server nor tables, hence a plain TEST. On a board, LEFT leads to TOP and BOTTOM,
// TOP to RIGHT, and BOTTOM to CENTER; RIGHT leads on to the next board's LEFT.
TEST(PotentialPieceGraph, EachPieceFollowsItsPredecessorAcrossBoards) {
  struct Case {
    PieceAt piece;
    std::optional<PieceAt> prev;
  };
  for (const Case& c : {Case{{1, P::LEFT}, std::nullopt}, Case{{2, P::LEFT}, PieceAt{1, P::RIGHT}},
                        Case{{1, P::TOP}, PieceAt{1, P::LEFT}}, Case{{1, P::BOTTOM}, PieceAt{1, P::LEFT}},
                        Case{{3, P::RIGHT}, PieceAt{3, P::TOP}}, Case{{4, P::CENTER}, PieceAt{4, P::BOTTOM}}}) {
    // The tens give the board and the rest the position, so a piece on board 3 is traced as 30
    // plus its position.
    SCOPED_TRACE(static_cast<int>(c.piece.position) + 10 * c.piece.depth);
    EXPECT_EQ(PrevPieceOf(c.piece), c.prev);
    // The graph runs both ways.
    if (c.prev) {
      // The second argument is the number of boards. The piece is searched for in the list because
      // LEFT has two successors.
      const auto next = NextPiecesOf(*c.prev, 4);
      EXPECT_NE(std::find(next.begin(), next.end(), c.piece), next.end());
    }
  }
  EXPECT_TRUE(NextPiecesOf({4, P::RIGHT}, 4).empty()) << "the last board's right leads nowhere";
  // Board 3 exists after this one, so the empty result shows that a centre ends its branch on any
  // board, not just the last.
  EXPECT_TRUE(NextPiecesOf({2, P::CENTER}, 4).empty());
}

}  // namespace
}  // namespace Velmo::Pages::Cards

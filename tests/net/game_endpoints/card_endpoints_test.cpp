// The card endpoints: what each answer leaves in the store, and a sale and
// a favourite against the local server.
#include <gtest/gtest.h>

#include <map>

#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/card/card_requests.h"
#include "net/endpoints/user_info_request.h"
#include "player/logic/card_sale.h"
#include "tests/net/game_endpoints/game_endpoint_test_support.h"
#include "tests/server/held_items.h"

namespace Velmo::EndpointTests {
namespace {

using namespace API;
using Player::UserData;

// Checks how the answers of the card endpoints change the static user store, and that the local
// server's record agrees. The merge cases pass JSON through MergeAnswer, which reads it into the
// endpoint's answer record and calls its OnReceived directly; Settle then steps a frame so that a
// change mark becomes a notification. The exchange cases log in, fill the store through user info,
// take their starting values from it, send a request and compare. The sale case also points client
// and server at one master folder, because it compares the client's computed yield with what the
// server pays.
class CardMergeTest : public MergeTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first: it replaces the store with an empty user and would wipe
    // rows seeded before it.
    MergeTest::SetUp();
    // Card 12 carries values other than the defaults, so a test can tell a replaced record from
    // one where only some fields were taken.
    Player::Card locked{12, 2};
    locked.flagProtection = 1;
    locked.exceed = 3;
    UserData::set_Card({Player::Card{11, 1}, locked, Player::Card{13, 3}});
    UserData::set_Item({Player::UserItem{1, 100, 5}, Player::UserItem{2, 200, 1}});
    // The frame delivers any change mark left by the seeding before the counter is cleared;
    // otherwise it would be counted in the test.
    Settle();
    notifications = 0;
  }

  // Lists the ids in store order, so comparisons also check where a card stands.
  static std::vector<std::int32_t> CardIds() {
    std::vector<std::int32_t> ids;
    for (const Player::Card& card : UserData::Card()) ids.push_back(card.id);
    return ids;
  }
};

TEST_F(CardMergeTest, RewardAnswersReplaceTheCardOfTheSameIdWhereItStands) {
  MergeAnswer<CardEnhanceRequest>(R"({"User": {"Card": [{"id": 12, "masterId": 2, "experience": 500}]}})");
  Settle();
  EXPECT_EQ(CardIds(), (std::vector<std::int32_t>{11, 12, 13}));
  EXPECT_EQ(UserData::Card()[1].experience, 500);
  EXPECT_EQ(UserData::Card()[1].flagProtection, 0);  // the whole record is the answer's
  EXPECT_EQ(notifications, 1);                       // through the currency merge
}

// A limit break merges first and removes after; a sale removes first, so a
// card that the answer both returns and deletes survives only a sale.
TEST_F(CardMergeTest, DeletedCardsLeaveOnceAndTheOrderDependsOnTheEndpoint) {
  // For the limit break, 13 is updated and then removed along with 11, leaving 12. For the sale,
  // 13 and 11 go first and the returned 13 is then added behind 12. The repeated 11 and the
  // unknown 99 match nothing in either case.
  constexpr std::string_view answer =
      R"({"User": {"Card": [{"id": 13, "masterId": 3, "exceed": 1}]}, "DeletedUserCardIds": [13, 11, 11, 99]})";
  MergeAnswer<CardExceedCardRequest>(answer);
  EXPECT_EQ(CardIds(), (std::vector<std::int32_t>{12}));

  // The first answer left only card 12, so the three cards are put back before the second.
  UserData::set_Card({Player::Card{11, 1}, Player::Card{12, 2}, Player::Card{13, 3}});
  MergeAnswer<CardSellRequest>(answer);
  EXPECT_EQ(CardIds(), (std::vector<std::int32_t>{12, 13}));
  // The seeded card 13 had no exceed value set; the 1 shows that this row came from the answer.
  EXPECT_EQ(UserData::Card()[1].exceed, 1);
}

TEST_F(CardMergeTest, AnAnswerWithoutDeletedIdsRemovesNothing) {
  MergeAnswer<CardSellRequest>(R"({"User": {}})");
  EXPECT_EQ(CardIds().size(), 3u);
}

TEST_F(CardMergeTest, FavouritesTakeTheThreeValuesAndZeroWithoutAUser) {
  // Values other than zero beforehand make it visible which fields a merge touches: the 5 must be
  // replaced, while the 6 must outlast the home answer and go only with the profile one.
  UserData::set_mypageFavoriteCardId(5);
  UserData::set_profileFavoriteUserCardId(6);
  MergeAnswer<CardFavoriteMypageRequest>(
      R"({"User": {"mypageFavoriteCardId": 2, "mypageFavoriteUserCardId": 12, "mypageFavoriteCardExceed": 3}})");
  EXPECT_EQ(UserData::mypageFavoriteCardId(), 2);
  EXPECT_EQ(UserData::mypageFavoriteUserCardId(), 12);
  EXPECT_EQ(UserData::mypageFavoriteCardExceed(), 3);
  EXPECT_EQ(UserData::profileFavoriteUserCardId(), 6);
  // An answer without a user still writes: its missing values count as 0 and clear the favourite.
  MergeAnswer<CardFavoriteMypageRequest>("{}");
  MergeAnswer<CardFavoriteProfileRequest>("{}");
  EXPECT_EQ(UserData::mypageFavoriteCardId(), 0);
  EXPECT_EQ(UserData::mypageFavoriteUserCardId(), 0);
  EXPECT_EQ(UserData::mypageFavoriteCardExceed(), 0);
  EXPECT_EQ(UserData::profileFavoriteUserCardId(), 0);
}

TEST_F(CardMergeTest, ARegistrationSetsTheHomeFavouriteForSceneZeroAndTheProfileOtherwise) {
  struct Case {
    int sceneId;
    int mypage;
    int profile;
  };
  // The scene -4 shows that the choice is made on being equal to zero, not on the sign.
  for (const Case& c : {Case{0, 13, 0}, Case{1, 0, 13}, Case{-4, 0, 13}}) {
    SCOPED_TRACE(c.sceneId);
    // Both fields are cleared each round, or a 13 left by the previous case would hide a write to
    // the wrong one.
    UserData::set_mypageFavoriteUserCardId(0);
    UserData::set_profileFavoriteUserCardId(0);
    MergeAnswer<CardRegisterRequest>(R"({"User": {"cardId": 13, "sceneId": )" + std::to_string(c.sceneId) + "}}");
    EXPECT_EQ(UserData::mypageFavoriteUserCardId(), c.mypage);
    EXPECT_EQ(UserData::profileFavoriteUserCardId(), c.profile);
  }
}

TEST_F(CardMergeTest, ACharmUnlockTakesOnlyTheBoardOfOwnedCardsAndSpendsOwnedItems) {
  // Writes through the returned reference straight into the store, so that the answer's voice row
  // 1 meets an existing row. The story card 4 has no such counterpart and is added.
  UserData::Memory().Voice = {Player::UserMemoryVoice{1, 0, 0, 0, 3}};
  // 4294967296 is 2 to the 32nd, one more than 32 bits can hold, so the board flags have to stay
  // 64 bits wide from reading to store. The other master id and exceed of card 12 are there to be
  // ignored, as is card 77, which the player does not own.
  MergeAnswer<CardCharmUnlockItemRequest>(R"({"User": {
      "Card": [{"id": 12, "masterId": 9, "exceed": 0, "flagCharmBoard": 4294967296,
                "extendParam1": 1.5, "extendParam2": 2, "extendParam3": 3},
               {"id": 77, "masterId": 7}],
      "Item": [{"id": 1, "itemId": 100, "number": 0}, {"id": 2, "itemId": 999, "number": 7},
               {"id": 3, "itemId": 300, "number": 4}],
      "Memory": {"Voice": [{"id": 1, "unlockedMasterIds": 8}], "Story": {"Card": [{"id": 4}]}}}})");
  const Player::Card& card = UserData::Card()[1];
  EXPECT_EQ(card.flagCharmBoard, 4294967296LL);
  EXPECT_FLOAT_EQ(card.extendParam1, 1.5f);
  EXPECT_FLOAT_EQ(card.extendParam3, 3.0f);
  EXPECT_EQ(card.masterId, 2);  // everything else stays
  EXPECT_EQ(card.exceed, 3);
  EXPECT_EQ(card.flagProtection, 1);
  EXPECT_EQ(CardIds(), (std::vector<std::int32_t>{11, 12, 13}));
  // Item 1 is used up; item 2 takes its number by row id; item 3 is not owned.
  ASSERT_EQ(UserData::Item().size(), 1u);
  EXPECT_EQ(UserData::Item()[0].id, 2);
  EXPECT_EQ(UserData::Item()[0].number, 7);
  EXPECT_EQ(UserData::Item()[0].itemId, 200);
  EXPECT_EQ(UserData::Memory().Voice[0].unlockedMasterIds, 8);
  EXPECT_EQ(UserData::Memory().Story.Card.size(), 1u);
  // Without a frame the zero below would prove nothing, since a mark becomes a notification only
  // when one is stepped.
  Settle();
  EXPECT_EQ(notifications, 0);  // in-place edits mark nothing
}

TEST_F(CardMergeTest, ACurrencyCharmUnlockMergesTheCurrencies) {
  // The board is edited as in the item unlock, which notifies nobody; the one notification here
  // comes with the currency merge. The store starts without currencies, so the row is added.
  MergeAnswer<CardCharmUnlockCurrencyRequest>(
      R"({"User": {"Card": [{"id": 11, "flagCharmBoard": 1}], "Currency": [{"id": 1, "masterId": 1, "free": 9}]}})");
  Settle();
  EXPECT_EQ(UserData::Card()[0].flagCharmBoard, 1);
  ASSERT_EQ(UserData::Currency().size(), 1u);
  EXPECT_EQ(UserData::Currency()[0].free, 9);
  EXPECT_EQ(notifications, 1);
}

using CardExchangeTest = ExchangeTest;

// The fixture player owns 600 cards; two unlocked ones are sold.
TEST_F(CardExchangeTest, ASoldCardLeavesTheStoreOnBothSides) {
  RegisterAndLogin();
  auto info = Game::APIManager::instance().CreateRequest<UserInfoRequest>();
  ASSERT_TRUE(info);
  ASSERT_TRUE(SendAndWait(*info));
  std::vector<std::int32_t> unlocked;
  for (const Player::Card& card : UserData::Card()) {
    // Protected cards are passed over, because the first sale below has to be accepted.
    if (card.flagProtection == 0) unlocked.push_back(card.id);
  }
  ASSERT_GE(unlocked.size(), 2u);
  // The ids are copied out because the sale rewrites the card list they come from.
  const std::int32_t first = unlocked[0];
  const std::int32_t second = unlocked[1];
  const std::size_t before = UserData::Card().size();

  auto sell = Game::APIManager::instance().CreateRequest<CardSellRequest>();
  ASSERT_TRUE(sell);
  CardSellPost post;
  post.userCardIds = {first, second};
  sell->SetData(post);
  ASSERT_TRUE(SendAndWait(*sell));
  EXPECT_EQ(LastPost("card/sell"), (boost::json::object{{"userCardIds", boost::json::array{first, second}}}));
  EXPECT_EQ(UserData::Card().size(), before - 2);
  EXPECT_EQ(ServerUser().at("Card").as_array().size(), before - 2);
  ASSERT_TRUE(sell->Response()->DeletedUserCardIds);
  EXPECT_EQ(*sell->Response()->DeletedUserCardIds, (std::vector<std::int32_t>{first, second}));

  // Sold once, the card cannot be sold again; the store keeps what it has.
  auto again = Game::APIManager::instance().CreateRequest<CardSellRequest>();
  ASSERT_TRUE(again);
  again->SetData(post);
  // SendAndWait returns false when the error callback ran; its own check fails if neither callback
  // arrives.
  EXPECT_FALSE(SendAndWait(*again));
  EXPECT_EQ(UserData::Card().size(), before - 2);
}

// A full sale of 20 cards on the fixture player: each card's flower item of
// its attribute and rarity rises by the sale table's number, as the sale
// popup sums it from the client's tables, and the cards leave both stores.
// A card named twice is sold and paid once.
class CardSaleExchangeTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // Drops cached master rows before the folder changes, so that the yields are computed from the
    // new folder's tables.
    Game::MasterDataAccessor::Clear();
    const std::string masters = std::string(VELMO_SHARE_DIR) + "/master";
    Game::MasterDataManager::instance().UseFolder(masters);
    // The server gets the same folder as the client. With different sale tables the computed yield
    // and the paid items could not be compared.
    Server::GameServerOptions options = Server::GameServerOptions::WithFixturePlayer();
    options.masterDir = masters;
    RestartServer(options);
  }
  // The master data classes hold state beyond one test, so it is reset here to keep this folder
  // out of the tests that follow.
  void TearDown() override {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    ExchangeTest::TearDown();
  }
  // Adds up the rows of each item id, so the comparison does not depend on how many rows an item
  // has or on their order.
  static std::map<std::int32_t, std::int64_t> ItemCounts() {
    std::map<std::int32_t, std::int64_t> counts;
    for (const Player::UserItem& item : UserData::Item()) counts[item.itemId] += item.number;
    return counts;
  }
};

TEST_F(CardSaleExchangeTest, TwentyCardsYieldTheirFlowersAndLeaveTheStore) {
  LoginWithFixture();
  // These point into the store's card list and hold only until the sale changes it, so the ids and
  // the yields are taken from them before the request is sent.
  std::vector<const Player::Card*> chosen;
  // Unlocked cards whose master the content set's sale table prices.
  for (const Player::Card& card : UserData::Card()) {
    // After 20 cards the loop runs on but takes no more.
    if (card.IsAnyLocked() || chosen.size() >= 20) continue;
    // Each card is priced alone first. One without a sale price gives an empty result or no
    // quantity and is left out, so all twenty count towards the total.
    const std::vector<Logic::CardSellResult> one = Logic::AggregateCardSale({&card});
    if (!one.empty() && one.front().item.type == "Flower" && one.front().quantity > 0) chosen.push_back(&card);
  }
  ASSERT_EQ(chosen.size(), 20u);
  std::vector<std::int32_t> ids;
  ids.reserve(chosen.size());
  for (const Player::Card* card : chosen) ids.push_back(card->id);
  // Priced together, cards that give the same flower share a result, so there can be fewer results
  // than cards.
  const std::vector<Logic::CardSellResult> yields = Logic::AggregateCardSale(chosen);
  std::int64_t total = 0;
  for (const Logic::CardSellResult& y : yields) {
    EXPECT_EQ(y.item.type, "Flower");
    total += y.quantity;
  }
  // If nothing were yielded, the item comparison at the end would pass without testing anything.
  ASSERT_GT(total, 0);
  const std::map<std::int32_t, std::int64_t> before = ItemCounts();
  const std::size_t cards = UserData::Card().size();

  auto sell = Game::APIManager::instance().CreateRequest<CardSellRequest>();
  ASSERT_TRUE(sell);
  CardSellPost post;
  post.userCardIds = ids;
  // The post now has 21 ids for 20 cards, while the yields were summed over 20. Paying the
  // repeated card again would break the item counts below.
  post.userCardIds.push_back(ids.front());  // named twice
  sell->SetData(post);
  ASSERT_TRUE(SendAndWait(*sell));

  EXPECT_EQ(UserData::Card().size(), cards - 20);
  EXPECT_EQ(ServerUser().at("Card").as_array().size(), cards - 20);
  for (const Player::Card& card : UserData::Card()) {
    // The count alone would also fit if other cards had gone; this makes sure that none of the
    // chosen ones is left.
    EXPECT_EQ(std::find(ids.begin(), ids.end(), card.id), ids.end()) << card.id;
  }
  const std::map<std::int32_t, std::int64_t> after = ItemCounts();
  for (const Logic::CardSellResult& y : yields) {
    const auto was = before.find(y.item.id);
    const auto now = after.find(y.item.id);
    ASSERT_NE(now, after.end()) << y.item.id;
    // An item not held before starts from 0. With 4 held and 6 yielded, for example, the store
    // must show 10.
    EXPECT_EQ(now->second, (was == before.end() ? 0 : was->second) + y.quantity) << y.item.id;
  }
}

TEST_F(CardExchangeTest, TheFavouriteCardIsKeptByTheServerAndTheStore) {
  RegisterAndLogin();
  auto info = Game::APIManager::instance().CreateRequest<UserInfoRequest>();
  ASSERT_TRUE(info);
  ASSERT_TRUE(SendAndWait(*info));
  // A copy, so that the expected ids stay as they were whatever the answer does to the store's
  // list.
  const Player::Card card = UserData::Card()[5];
  auto favorite = Game::APIManager::instance().CreateRequest<CardFavoriteProfileRequest>();
  ASSERT_TRUE(favorite);
  CardFavoritePost post;
  post.userCardId = card.id;
  // Only the row id and the exceed are set in the post; the card's master id, checked below, has
  // to come back with the answer.
  post.exceed = 2;
  favorite->SetData(post);
  ASSERT_TRUE(SendAndWait(*favorite));
  EXPECT_EQ(UserData::profileFavoriteUserCardId(), card.id);
  EXPECT_EQ(UserData::profileFavoriteCardId(), card.masterId);
  EXPECT_EQ(UserData::profileFavoriteCardExceed(), 2);
  EXPECT_EQ(ServerUser().at("profileFavoriteUserCardId"), card.id);
}

// The fixture's cards carry fractional potential bonuses; the card
// endpoints change the fixture's own card rows and add none.
TEST_F(CardExchangeTest, CardChangesOnAFixturePlayerKeepTheRestOfTheCard) {
  LoginWithFixture();
  // The card becomes one of the master's, with the items its changes cost:
  // enhance points (item 1) and its flower (item 101).
  EditServerUser([](boost::json::object& user) {
    // Row 5 is addressed by position here, in the store below and again in the server's record at
    // the end, so the test relies on all of them keeping the order of the cards.
    user["Card"].as_array()[5].as_object()["masterId"] = 101;
    user["Card"].as_array()[5].as_object()["flagCharmBoard"] = 1;  // the first piece open
    // More than the changes use: 100 of the 500 points go into the enhancement below.
    ServerTests::SetHeldItem(user, 1, 500);
    ServerTests::SetHeldItem(user, 101, 50);
  });
  auto& api = Game::APIManager::instance();
  // Finds the row by id and returns a pointer into the store, null if the card is gone. A merge
  // may replace the row, so the test copies it and looks it up again after later requests.
  const auto cardRow = [](std::int32_t id) -> const Player::Card* {
    for (const auto& card : UserData::Card()) {
      if (card.id == id) return &card;
    }
    return nullptr;
  };
  const std::size_t cards = UserData::Card().size();
  const Player::Card before = UserData::Card()[5];
  // The card must already have bonuses of its own; starting from zero, a merge that lost them
  // would look the same as one that added to them.
  ASSERT_GT(before.extendParam1, 1.0F);
  ASSERT_GT(before.extendParam3, 0.0F);
  // The first board's top piece, next after its open left piece.
  ASSERT_NE(before.flagCharmBoard & 1, 0);
  // Piece 2 of the board is bit 1, value 2. It has to be closed at first, so that opening it takes
  // the flags from 1 to 1 | 2 = 3.
  ASSERT_EQ(before.flagCharmBoard & (1 << 1), 0);

  auto charm = api.CreateRequest<CardCharmUnlockCurrencyRequest>();
  ASSERT_TRUE(charm);
  charm->SetData(CardCharmPiecePost{before.id, 1, 2});
  ASSERT_TRUE(SendAndWait(*charm));
  ASSERT_NE(cardRow(before.id), nullptr);
  Player::Card after = *cardRow(before.id);
  EXPECT_EQ(after.flagCharmBoard, before.flagCharmBoard | (1 << 1));
  // The piece raises all three: its rate 1 times the card's extra parameter
  // 10, times 1.5 for the card's own attribute (Berry) and 1 for the others.
  EXPECT_FLOAT_EQ(after.extendParam1, before.extendParam1 + 15.0F) << "the bonus grows from the card's own";
  EXPECT_FLOAT_EQ(after.extendParam2, before.extendParam2 + 10.0F);
  EXPECT_FLOAT_EQ(after.extendParam3, before.extendParam3 + 10.0F);

  // Enhancing and the limit break come after the charm unlock on purpose of the last checks: their
  // answers replace the whole card, so the piece's bonus stays only if the server kept it.
  auto enhance = api.CreateRequest<CardEnhanceRequest>();
  ASSERT_TRUE(enhance);
  enhance->SetData(CardEnhancePost{before.id, 100});
  ASSERT_TRUE(SendAndWait(*enhance));
  auto exceed = api.CreateRequest<CardExceedItemRequest>();
  ASSERT_TRUE(exceed);
  exceed->SetData(CardExceedItemPost{before.id, 1});
  ASSERT_TRUE(SendAndWait(*exceed));
  after = *cardRow(before.id);
  // One point gives one experience, so 100 points add 100.
  EXPECT_EQ(after.experience, before.experience + 100);
  EXPECT_EQ(after.exceed, before.exceed + 1);
  EXPECT_FLOAT_EQ(after.extendParam3, before.extendParam3 + 10.0F)
      << "the reward merge takes the server's whole card, the piece's bonus with it";
  EXPECT_EQ(UserData::Card().size(), cards);

  const boost::json::object server = ServerUser();
  EXPECT_EQ(server.at("Card").as_array().size(), cards);
  // The server's row must hold the same bonus as the store. It is read as a float because the
  // store's field is one.
  EXPECT_FLOAT_EQ(server.at("Card").at(5).at("extendParam1").to_number<float>(), after.extendParam1);
}

}  // namespace
}  // namespace Velmo::EndpointTests

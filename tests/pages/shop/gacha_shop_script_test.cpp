// cli/scripts/gacha_shop.txt on the fixture player: a ten-draw from the
// home page, a purchase in the shop, and the diamond history showing both;
// the server's diamonds fell by the gacha table's and the shop table's
// prices, and its history holds the two payments under their reasons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "pages/shop/shop/currency_history_rules.h"
#include "player/logic/currency.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"

namespace Velmo::ShopTests {
namespace {

namespace json = boost::json;

// The key under which the draw's price is looked up, so the expected cost follows the master data.
constexpr std::int32_t kBeginnerGacha = 2;
constexpr std::int64_t kFixtureDiamonds = 1200 + 5430;  // user_info.json: paid and free
// These ids have to agree with both the server's history rows and the client's GetReasonString,
// which turns them into the texts checked at the end.
constexpr std::int64_t kReasonGacha = 7;
constexpr std::int64_t kReasonShop = 8;

// at() throws when the key is missing, so a row of the wrong shape fails the test instead of being
// read as 0.
std::int64_t Int(const json::object& row, const char* key) { return row.at(key).to_number<std::int64_t>(); }

TEST(GachaShopScript, DrawsTenBuysAnItemAndSeesBothInTheDiamondHistory) {
  Testing::TempFolder dir;
  // The whole play happens in this call. What follows just inspects what it left behind: the
  // transcript, the request paths, the server's player and the client's store.
  HomeTests::HomeSession played = HomeTests::PlayScript(dir.path(), true, VELMO_GACHA_SHOP_SCRIPT, nullptr);
  EXPECT_EQ(played.status, 0) << played.transcript;
  // The leading newline ties the search to the start of a line, so the word inside other output
  // does not count.
  EXPECT_EQ(played.transcript.find("\nerror: "), std::string::npos) << played.transcript;
  EXPECT_NE(played.transcript.find("== page gacha_result =="), std::string::npos) << played.transcript;
  EXPECT_NE(played.transcript.find("== page shop =="), std::string::npos) << played.transcript;
  EXPECT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;
  const auto paths = played.Paths();
  // The ten draws go out as one request, so a count of ten here would be wrong.
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "gacha/draw"), 1);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "shop/item/buy"), 1);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "history/currency"), 1);

  const auto options = MasterData::TableRows(Game::MasterDataAccessor::gachaBeginner(), kBeginnerGacha);
  // With exactly one option, begin() below is sure to be the one that was drawn.
  ASSERT_EQ(options.size(), 1u);
  const std::int64_t drawPrice = options.begin()->price;
  const std::int64_t itemPrice = Game::MasterDataAccessor::shopItem().Find(1).price;
  // Were either price 0, the balance and history checks below would pass without anything having
  // been charged.
  ASSERT_GT(drawPrice, 0);
  ASSERT_GT(itemPrice, 0);

  // The server's wallet and history.
  const auto ids = played.server().Players().PlayerIds();
  ASSERT_EQ(ids.size(), 1u);
  auto player = played.server().Players().Find(ids.front());
  ASSERT_TRUE(player);
  std::int64_t diamonds = 0;
  for (const auto& row : player->state["User"].as_object()["Currency"].as_array()) {
    // Other currencies are skipped, and both pots are added up because a price may be taken from
    // either of them.
    if (Int(row.as_object(), "masterId") == 1) diamonds += Int(row.as_object(), "paid") + Int(row.as_object(), "free");
  }
  // 1200 + 5430 makes 6630 diamonds at the start, and just the two prices may be missing from
  // that.
  EXPECT_EQ(diamonds, kFixtureDiamonds - drawPrice - itemPrice);
  EXPECT_EQ(Logic::TotalDiamond(), diamonds) << "the client holds what the server does";
  const json::array& history = player->state["currencyHistory"].as_array();
  ASSERT_EQ(history.size(), 2u);
  // The rows stand in the order of the script, with the draw before the purchase.
  const json::object& draw = history[0].as_object();
  const json::object& buy = history[1].as_object();
  EXPECT_EQ(Int(draw, "reasonId"), kReasonGacha);
  // Spending is recorded as a negative amount. The sum is compared and not the split, so it does
  // not matter which pot paid.
  EXPECT_EQ(Int(draw, "paid") + Int(draw, "free"), -drawPrice);
  EXPECT_EQ(Int(buy, "reasonId"), kReasonShop);
  EXPECT_EQ(Int(buy, "paid") + Int(buy, "free"), -itemPrice);

  // The popup showed both rows with their reasons as uses.
  for (const auto& row : {draw, buy}) {
    // The expected text comes from the page's own function, which ties what was shown to the
    // server's reason ids. The literals further down fix the wording itself.
    const std::string reason =
        Pages::Shop::GetReasonString(true, static_cast<std::int32_t>(Int(row, "reasonId")), "{}");
    EXPECT_NE(played.transcript.find(reason), std::string::npos) << reason << "\n" << played.transcript;
  }
  EXPECT_NE(played.transcript.find(Pages::Shop::GetReasonString(true, kReasonGacha, "{}")), std::string::npos);
  EXPECT_EQ(Pages::Shop::GetReasonString(true, kReasonGacha, "{}"), "ガチャで使用");
  EXPECT_EQ(Pages::Shop::GetReasonString(true, kReasonShop, "{}"), "ショップで使用");
  // There is no fixture here to clean up, so the session is closed by hand, ahead of the client
  // state and folders it was using.
  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::ShopTests

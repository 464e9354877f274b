// The exchange's and the shop's time texts, windows and trade counts.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/runtime.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/shop/shared/exchange_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Shop {
namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::DateTime;
using Engine::TimeSpan;

// The end of the windows in these tests. A case passes `kEnd - left` as the present, so a negative
// `left` puts the present after the end.
const DateTime kEnd = *DateTime::ParseGeneral("2030-06-10 12:00:00");

// Builds the expected line from the message table, so the cases check which message is chosen and
// which numbers go into it, not its wording.
std::string Message(int id, const std::vector<MessageMasterAccessor::FormatArg>& args) {
  return MessageMasterAccessor::GetFormatMessage(id, args);
}

TEST(ExchangeLimitText, NamesTheTwoLargestUnitsLeft) {
  const std::string head = MessageMasterAccessor::GetMessage(MessageDefine::medal_exchange_date_limit);
  ASSERT_FALSE(head.empty());
  struct Case {
    const char* name;
    TimeSpan left;
    std::string line;
  };
  // Each case leaves a different largest unit, and the smaller one beside it is kept: 2 days and 5
  // hours give {2, 5}. Seconds stand alone, and a time already past is held at 0 instead of going
  // negative.
  const Case cases[] = {
      {"days", TimeSpan::FromDays(2) + TimeSpan::FromHours(5), Message(MessageDefine::gacha_form_date_01, {2, 5})},
      {"hours", TimeSpan::FromHours(3) + TimeSpan::FromMinutes(10),
       Message(MessageDefine::gacha_form_date_02, {3, 10})},
      {"minutes", TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(2),
       Message(MessageDefine::form_time_min_sec, {4, 2})},
      {"seconds", TimeSpan::FromSeconds(30), Message(MessageDefine::form_time_sec, {30})},
      {"past", -TimeSpan::FromMinutes(1), Message(MessageDefine::form_time_sec, {0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExchangeLimitText("2030-06-10 12:00:00", kEnd - c.left), head + c.line);
  }
  // The one case checked against a literal. The cases above take their expected text from the same
  // table as the code, so they would not notice a changed wording.
  EXPECT_EQ(ExchangeLimitText("2030-06-10 12:00:00", kEnd - TimeSpan::FromDays(2) - TimeSpan::FromHours(5)),
            "交換期限：残り2日5時間");
  // An empty result is not the same as an empty text: it tells the caller to leave the label as it
  // is.
  EXPECT_FALSE(ExchangeLimitText("", kEnd)) << "no end: the text stays";
  EXPECT_FALSE(ExchangeLimitText("soon", kEnd)) << "an unreadable end: the text stays";
}

// One unit is shown and the rest is cut off, not rounded: 1 day and 3 hours read as 1 day, and
// 59:59 reads as 59 minutes.
TEST(ShopCountdownText, NamesTheLargestUnitLeft) {
  const char* end = "2030-06-10 12:00:00";
  struct Case {
    const char* name;
    TimeSpan left;
    std::string text;
  };
  // The last two cases cross over to another message. Below one whole second the count is 0 and
  // form_time_sec is used, while 12 seconds still use the shop's own message.
  const Case cases[] = {
      {"a day and 3 hours", TimeSpan::FromDays(1) + TimeSpan::FromHours(3),
       Message(MessageDefine::shop_item_purchase_time_limit_day, {1})},
      {"5 hours", TimeSpan::FromHours(5), Message(MessageDefine::shop_item_purchase_time_limit_hour, {5})},
      {"59:59", TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59),
       Message(MessageDefine::shop_item_purchase_time_limit_minute, {59})},
      {"12 seconds", TimeSpan::FromSeconds(12), Message(MessageDefine::shop_item_purchase_time_limit_second, {12})},
      {"half a second", TimeSpan::FromSeconds(0.5), Message(MessageDefine::form_time_sec, {0})},
      {"past", -TimeSpan::FromDays(1), Message(MessageDefine::form_time_sec, {0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start is empty in all these cases, so an end alone is enough for a countdown.
    EXPECT_EQ(ShopCountdownText("", end, kEnd - c.left), c.text);
  }
  EXPECT_EQ(ShopCountdownText("", end, kEnd - TimeSpan::FromDays(1)), "1日");
  EXPECT_FALSE(ShopCountdownText("", "", kEnd)) << "no window: nothing changes";
  // A readable start does not make up for an end that cannot be parsed.
  EXPECT_FALSE(ShopCountdownText("2030-01-01 00:00:00", "never", kEnd));
}

TEST(ExchangeWindow, OpensAtItsStartAndClosesAtItsEnd) {
  ::DTO::DTOShopExchange row;
  row.startAt = "2030-06-01 00:00:00";
  row.endAt = "2030-06-10 12:00:00";
  // The start itself is inside the window, while the end is outside it. Two windows that meet at
  // one moment therefore never overlap.
  EXPECT_TRUE(IsExchangeOpen(row, *DateTime::ParseGeneral("2030-06-01 00:00:00")));
  EXPECT_TRUE(IsExchangeOpen(row, kEnd - TimeSpan::FromSeconds(1)));
  EXPECT_FALSE(IsExchangeOpen(row, kEnd)) << "the end is excluded";
  // One side is emptied at a time while the other stays valid, so each refusal can be put down to
  // the missing side.
  row.startAt = "";
  EXPECT_FALSE(IsExchangeOpen(row, kEnd - TimeSpan::FromDays(1))) << "no start: never listed";
  row.startAt = "2030-06-01 00:00:00";
  row.endAt = "";
  EXPECT_FALSE(IsExchangeOpen(row, kEnd - TimeSpan::FromDays(1))) << "no end: never listed";
}

// The player store lives in a running app.
class ExchangeStore : public ::testing::Test {
 protected:
  // The store is static and would carry its rows over into the next test. It is emptied here,
  // while the runtime member is still alive, as members are destroyed after TearDown.
  void TearDown() override {
    Player::UserData::set_Item({});
    Player::UserData::set_Shop({});
  }
  Engine::Runtime runtime;
};

TEST_F(ExchangeStore, ListsOpenExchangesWhoseItemHasARecordEvenAtZero) {
  ::DTO::DTOShopExchange medal{1, 1, 3, "medal", "2030-01-01 00:00:00", "2031-01-01 00:00:00", 0};
  ::DTO::DTOShopExchange ticket{2, 2, 4, "ticket", "2030-01-01 00:00:00", "2031-01-01 00:00:00", 0};
  ::DTO::DTOShopExchange closed{3, 3, 3, "closed", "2029-01-01 00:00:00", "2030-01-01 00:00:00", 0};
  // Inside the windows of `medal` and `ticket`, and five months after the end of `closed`.
  const DateTime now = *DateTime::ParseGeneral("2030-06-01 00:00:00");
  EXPECT_TRUE(ListedExchanges({medal, ticket, closed}, now).empty()) << "no record of either item";
  // A record of item 3 that holds 0. It brings in `medal`; `closed` costs the same item but its
  // window is over, and `ticket` costs item 4, which has no record.
  Player::UserData::set_Item({Player::UserItem{1, 3, 0}});
  const auto listed = ListedExchanges({medal, ticket, closed}, now);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].id, 1);
  EXPECT_EQ(OwnedItemCount(3), 0);
  EXPECT_EQ(OwnedItemCount(4), 0) << "no record counts 0";
}

TEST_F(ExchangeStore, CountsTradesPerExchangeAndDetailPair) {
  Player::UserShop shop;
  // The second and third numbers are the exchange and the detail, the last is the trades made.
  // Both records share detail 5, so a lookup by detail alone would mix up the 2 and the 3.
  shop.Exchange = {Player::Exchange{1, 2, 5, 2}, Player::Exchange{2, 1, 5, 3}};
  Player::UserData::set_Shop(shop);
  EXPECT_EQ(TradesDone(1, 5), 3) << "the detail id of another exchange does not count";
  EXPECT_EQ(TradesDone(2, 5), 2);
  EXPECT_EQ(TradesDone(1, 6), 0);
  ::DTO::DTOShopExchangeDetail limited{5, 30, 3, 4, 11, 1};
  // With a limit of 3, three trades leave 0, one leaves 2, and seven would leave -4, which is
  // raised to 0.
  EXPECT_EQ(TradesLeft(limited, 3), 0);
  EXPECT_EQ(TradesLeft(limited, 1), 2);
  EXPECT_EQ(TradesLeft(limited, 7), 0) << "never below 0";
  ::DTO::DTOShopExchangeDetail unlimited{1, 50, 0, 4, 1, 500};
  // A limit of 0 means no limit, and the result then holds no value at all. It must not be read as
  // 0, which means used up.
  EXPECT_FALSE(TradesLeft(unlimited, 9));
}

}  // namespace
}  // namespace Velmo::Pages::Shop

/*
 * Decides which exchanges are open and listed, how many trades remain and how the time left reads.
 * The listing joins the date window with a check for an item record, and both countdown texts
 * share one split of the remaining time into units. Results are computed anew on each call from
 * the caller's `now` and the stored player data, so they follow changes to either without any
 * reset.
 */
#include "pages/shop/shared/exchange_rules.h"

#include <algorithm>

#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Shop {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

struct Parts {
  std::int64_t days, hours, minutes, seconds;
};

// The components of the time left, whole seconds; nothing below 0.
Parts Split(Engine::TimeSpan left) {
  // Clamped before the cast drops the fraction: a past end gives four zeros, and 59.9 seconds left
  // count as 59.
  const auto total = static_cast<std::int64_t>(std::max(0.0, left.TotalSeconds()));
  // For 93784 seconds: 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds.
  return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

}  // namespace

bool IsExchangeOpen(const ::DTO::DTOShopExchange& row, Engine::DateTime now) {
  const auto start = Engine::DateTime::ParseGeneral(row.startAt);
  const auto end = Engine::DateTime::ParseGeneral(row.endAt);
  // Both optionals are tested before they are dereferenced, so a row with either date unreadable
  // counts as closed.
  return start && end && *start <= now && now < *end;
}

std::vector<::DTO::DTOShopExchange> ListedExchanges(const std::vector<::DTO::DTOShopExchange>& rows,
                                                    Engine::DateTime now) {
  std::vector<::DTO::DTOShopExchange> listed;
  for (const auto& row : rows) {
    if (IsExchangeOpen(row, now) && HasItemRecord(row.itemId)) listed.push_back(row);
  }
  return listed;
}

bool HasItemRecord(std::int32_t itemId) {
  const auto& items = Player::UserData::Item();
  return std::any_of(items.begin(), items.end(), [itemId](const auto& item) { return item.itemId == itemId; });
}

std::int32_t OwnedItemCount(std::int32_t itemId) {
  for (const auto& item : Player::UserData::Item()) {
    // The first record of the item decides; the numbers of further records are not added.
    if (item.itemId == itemId) return item.number;
  }
  return 0;
}

std::int32_t TradesDone(std::int32_t exchangeId, std::int32_t detailId) {
  for (const auto& counter : Player::UserData::Shop().Exchange) {
    if (counter.shopExchangeId == exchangeId && counter.shopExchangeDetailId == detailId) return counter.times;
  }
  return 0;
}

std::optional<std::int32_t> TradesLeft(const ::DTO::DTOShopExchangeDetail& detail, std::int32_t done) {
  if (detail.upperLimit < 1) return std::nullopt;
  // With a limit of 5, 3 done leaves 2, and 7 done leaves 0 instead of -2.
  return std::max(detail.upperLimit - done, 0);
}

std::optional<std::string> ExchangeLimitText(std::string_view endAt, Engine::DateTime now) {
  if (endAt.empty()) return std::nullopt;
  const auto end = Engine::DateTime::ParseGeneral(endAt);
  if (!end) return std::nullopt;
  const Parts t = Split(*end - now);
  std::string line;
  // The largest unit that is not 0 picks the format, and the unit below it is shown even at 0: 3
  // days and 20 minutes read as 3 days, 0 hours.
  if (t.days >= 1) {
    line = MessageMasterAccessor::GetFormatMessage(MessageDefine::gacha_form_date_01, {t.days, t.hours});
  } else if (t.hours >= 1) {
    line = MessageMasterAccessor::GetFormatMessage(MessageDefine::gacha_form_date_02, {t.hours, t.minutes});
  } else if (t.minutes >= 1) {
    line = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_time_min_sec, {t.minutes, t.seconds});
  } else {
    line = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_time_sec, {t.seconds});
  }
  return MessageMasterAccessor::GetMessage(MessageDefine::medal_exchange_date_limit) + line;
}

std::optional<std::string> ShopCountdownText(std::string_view startAt, std::string_view endAt, Engine::DateTime now) {
  // The start only takes part in this test; the countdown runs to the end whether or not the sale
  // has begun.
  if (startAt.empty() && endAt.empty()) return std::nullopt;
  const auto end = Engine::DateTime::ParseGeneral(endAt);
  if (!end) return std::nullopt;
  const Parts t = Split(*end - now);
  if (t.days >= 1)
    return MessageMasterAccessor::GetFormatMessage(MessageDefine::shop_item_purchase_time_limit_day, {t.days});
  if (t.hours >= 1)
    return MessageMasterAccessor::GetFormatMessage(MessageDefine::shop_item_purchase_time_limit_hour, {t.hours});
  if (t.minutes >= 1)
    return MessageMasterAccessor::GetFormatMessage(MessageDefine::shop_item_purchase_time_limit_minute, {t.minutes});
  if (t.seconds >= 1)
    return MessageMasterAccessor::GetFormatMessage(MessageDefine::shop_item_purchase_time_limit_second, {t.seconds});
  // Reached with less than one second left as well as after the end.
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_time_sec, {0});
}

}  // namespace Velmo::Pages::Shop

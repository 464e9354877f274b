// The rules of the medal and ticket exchange and of the shop's sale
// countdown, apart from the pages: which exchanges are open and listed,
// the trades done and left of a reward, and the texts of the time left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "masterdata/records/shop.h"

namespace Velmo::Pages::Shop {

// Open now: both dates read and start <= now < end (the end excluded).
bool IsExchangeOpen(const ::DTO::DTOShopExchange& row, Engine::DateTime now);

// The open exchanges, in file order, whose item the player has a record of
// (whatever its number, 0 included).
std::vector<::DTO::DTOShopExchange> ListedExchanges(const std::vector<::DTO::DTOShopExchange>& rows,
                                                    Engine::DateTime now);

// The player's count of an item; 0 without a record.
std::int32_t OwnedItemCount(std::int32_t itemId);
bool HasItemRecord(std::int32_t itemId);

// The trades done of a reward: the first counter of the pair, else 0.
std::int32_t TradesDone(std::int32_t exchangeId, std::int32_t detailId);
// The trades left of a limited reward (never below 0); nullopt when the
// reward is unlimited (upper limit below 1).
std::optional<std::int32_t> TradesLeft(const ::DTO::DTOShopExchangeDetail& detail, std::int32_t done);

// The exchange's limit text: message 183 followed by the time left in days
// and hours, hours and minutes, minutes and seconds, or seconds. nullopt
// (the text stays as it is) when `endAt` is empty or unreadable.
std::optional<std::string> ExchangeLimitText(std::string_view endAt, Engine::DateTime now);

// The sale countdown of a shop entry in its largest unit (days, hours,
// minutes, seconds; 0 seconds once past). nullopt when both dates are
// empty or the end is unreadable.
std::optional<std::string> ShopCountdownText(std::string_view startAt, std::string_view endAt, Engine::DateTime now);

}  // namespace Velmo::Pages::Shop

// The texts of one diamond history record: its date in the device's time
// zone and the reason, filled from the record's JSON members.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Pages::Shop {

// 1970-01-01 00:00:00 UTC plus `createdTime` seconds, in local time, as
// "yyyy/MM/dd HH:mm:ss".
std::string HistoryDateText(std::int64_t createdTime);

// Every "[:name:]" of `text` replaced by the member `name` of the JSON
// object `jsonMessage`, members in order; any other JSON, an empty or an
// unreadable text leaves `text` as it is.
std::string FillJsonPlaceholders(std::string text, std::string_view jsonMessage);

// The reason row's message in the use (`used`) or gain frame, filled.
std::string GetReasonString(bool used, std::int32_t reasonId, std::string_view jsonMessage);

}  // namespace Velmo::Pages::Shop

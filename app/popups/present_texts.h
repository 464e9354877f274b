// The texts of a present row: the reason line with the present's values
// filled in, the arrival date and the days left until the expiry.
//
// A reason text may hold markers "[:key:]"; the present's `jsonMessage`, a
// JSON object, gives each key its value. Values come from the server and
// other players (a friend's nickname), so they go in literally: the text is
// read once, a value is never read again for markers or format items, and
// the rich-text tags in a value are broken so they show as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "player/records/progress.h"

namespace Velmo::App::PresentTexts {

// `text` with every "[:key:]" of a member of the JSON object `jsonMessage`
// replaced by that member's value (a string as it is, another value as its
// JSON text). No object, or an empty one, leaves the text as it is.
std::string FillMarkers(std::string_view text, std::string_view jsonMessage);
// A text that shows its "<" as typed instead of starting a rich-text tag.
std::string EscapeRichText(std::string_view value);
// The reason line: message "present_receive_reason" with the reason's text
// (empty without a reason row) filled from the present's values.
std::string ReasonText(const Logic::Present& present);
// "yyyy/M/d HH:mm" of a server date; "" when it does not read.
std::string DisplayDate(std::string_view serverDate);
// Whole days from `now` to the expiry, truncated toward zero (0 on the last
// day); none when the expiry does not read.
std::optional<int> DaysLeft(std::string_view expiredAt, Engine::DateTime now);

}  // namespace Velmo::App::PresentTexts

// The guild benefit announced once after a guild event has closed for a
// guild member: the point count-up popup from the guild's own layouts, the
// member's with the benefit as special points, the leader's with the
// leader bonus (the benefit times master constant 54) as well. The values
// are whole numbers worked out exactly in 64 bits (not in single
// precision, which loses points above 2^24), and neither the bonus nor the
// acquired points go below 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/popups/event_result_popups.h"

namespace Velmo::App {

// The leader bonus of a benefit: benefit x the decimal text `factor`,
// truncated toward zero; 0 when the text is not a plain decimal number
// ("1.2", "-0.5", "2") or when the product is below 0.
std::int64_t GuildLeaderBonus(std::int64_t benefit, std::string_view factor);
// The four values of the member and the leader popup.
EventPvrPointResultPopupParam GuildBenefitValues(std::int64_t benefit, std::int64_t total);
EventPvrPointResultPopupParam GuildLeaderBenefitValues(std::int64_t benefit, std::int64_t total, std::int64_t bonus);

// Do nothing while the bundle popups are not ready; a tap pops them.
void OpenEventTvrBenefitResultPopup(std::int64_t benefitPoint, std::int64_t totalPoint);
void OpenEventTvrLeaderBenefitResultPopup(std::int64_t benefitPoint, std::int64_t totalPoint);

}  // namespace Velmo::App

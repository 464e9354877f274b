/*
 * Works out the point values of a guild benefit and opens the count-up popup for a member or the
 * leader. The leader's path reads the bonus rate as text, parses it into an exact fraction and
 * multiplies it into the benefit; the member's path has no bonus. Both derive the acquired points
 * from the total and hand four values to one shared opener. The arithmetic runs in 128 bits and
 * narrows to 64 at the end.
 */
#include "app/popups/event_guild_benefit_popups.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/popups/event_popup_support.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::App {

namespace {

// The leader's bonus rate (a decimal text).
constexpr int kLeaderBonusConstant = 54;
// Digits of a rate kept; more fraction digits are dropped (toward zero).
constexpr int kMaxRateDigits = 18;

// Wide enough for a 64-bit benefit times an 18-digit rate.
__extension__ typedef __int128 Wide;

// Saturates instead of wrapping: a negative value becomes 0, and one above the 64-bit maximum
// becomes that maximum.
std::int64_t Clamped(Wide value) {
  return static_cast<std::int64_t>(
      std::clamp<Wide>(value, 0, static_cast<Wide>(std::numeric_limits<std::int64_t>::max())));
}

// "1.2" is held as 12 / 10, so a benefit of 1001 gives 12012 / 10 = 1201.
struct Decimal {
  Wide mantissa = 0;
  Wide scale = 1;  // value = mantissa / scale
};

// "[+-]digits[.digits]" with spaces around; none for anything else.
bool ParseDecimal(std::string_view text, Decimal& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int digits = 0;
  bool point = false;
  bool any = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    any = true;
    // Past the limit an integer digit fails the parse, since dropping it would change the
    // magnitude; a fraction digit is skipped, though it must still be a digit.
    if (digits >= kMaxRateDigits) {
      if (!point) return false;  // too large a rate
      continue;
    }
    // Zeros are skipped only ahead of the point: in "0.05" the first fraction zero has to raise
    // the scale, giving 5 / 100.
    if (out.mantissa == 0 && c == '0' && !point) continue;  // leading zeros
    out.mantissa = out.mantissa * 10 + (c - '0');
    if (point) out.scale *= 10;
    ++digits;
  }
  if (!any) return false;
  if (negative) out.mantissa = -out.mantissa;
  return true;
}

void OpenBenefitPopup(std::string_view name, const EventPvrPointResultPopupParam& values) {
  if (!EventPopups::Ready()) return;
  auto* popup = EventPopups::TryCreate<EventPvrPointResultPopup>(name, values);
  if (!popup) return;
  popup->SetClickedCallback([] { EventPopups::Pop(); });
  UI::PopupManager::instance().Push(popup);
}

}  // namespace

std::int64_t GuildLeaderBonus(std::int64_t benefit, std::string_view factor) {
  Decimal rate;
  if (!ParseDecimal(factor, rate)) return 0;
  // Integer division truncates toward zero.
  return Clamped(static_cast<Wide>(benefit) * rate.mantissa / rate.scale);
}

EventPvrPointResultPopupParam GuildBenefitValues(std::int64_t benefit, std::int64_t total) {
  return {Clamped(static_cast<Wide>(total) - benefit), benefit, 0, total};
}

// A benefit of 300 and a bonus of 60 in a total of 1000 leave 640 acquired points.
EventPvrPointResultPopupParam GuildLeaderBenefitValues(std::int64_t benefit, std::int64_t total, std::int64_t bonus) {
  return {Clamped(static_cast<Wide>(total) - benefit - bonus), benefit, bonus, total};
}

void OpenEventTvrBenefitResultPopup(std::int64_t benefitPoint, std::int64_t totalPoint) {
  OpenBenefitPopup("EventTvrBenefitResultPopup", GuildBenefitValues(benefitPoint, totalPoint));
}

void OpenEventTvrLeaderBenefitResultPopup(std::int64_t benefitPoint, std::int64_t totalPoint) {
  const std::string rate = Game::MasterDataAccessor::constant().Find(kLeaderBonusConstant).value;
  OpenBenefitPopup("EventTvrLeaderBenefitResultPopup",
                   GuildLeaderBenefitValues(benefitPoint, totalPoint, GuildLeaderBonus(benefitPoint, rate)));
}

}  // namespace Velmo::App

#include "player/logic/point_recovery.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "masterdata/lookups/point_lookups.h"
#include "masterdata/lookups/time_lookups.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using MasterData::DateTimeUtil::ParseTime;

std::int32_t SecondsUntil(const std::optional<std::string>& at) {
  if (!at) return 0;
  std::optional<Engine::DateTime> time = ParseTime(*at);
  if (!time) return 0;
  double seconds = std::trunc((*time - MasterData::DateTimeUtil::Now()).TotalSeconds());
  return static_cast<std::int32_t>(std::clamp(seconds, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

std::int32_t RegeneratedPoints(std::int32_t maximum, std::int32_t stock, std::int32_t recoveryMinutes,
                               const std::optional<std::string>& recoveryAt, Engine::DateTime now) {
  std::int64_t part = maximum;
  std::optional<Engine::DateTime> at = recoveryAt ? ParseTime(*recoveryAt) : std::nullopt;
  if (at && recoveryMinutes > 0) {
    const double minutes = (*at - now).TotalMinutes();
    if (minutes > 0) {
      // Whole intervals still to run, plus the one that has started.
      const double whole = std::trunc(minutes);
      // Dates end in the year 9999, some 5.3e9 minutes away: far inside the
      // 64-bit range, but the bound keeps the conversion defined for any text.
      constexpr double kMaxMinutes = 1e15;
      const std::int64_t wholeMinutes = static_cast<std::int64_t>(std::min(whole, kMaxMinutes));
      std::int64_t missing = wholeMinutes / recoveryMinutes;
      if (std::fmod(minutes, static_cast<double>(recoveryMinutes)) > 0) ++missing;
      part = static_cast<std::int64_t>(maximum) - missing;
    }
  }
  part = std::clamp<std::int64_t>(part, 0, std::max<std::int32_t>(maximum, 0));
  const std::int64_t total = part + std::max<std::int32_t>(stock, 0);
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t LessonPoint() {
  const Player::User& user = Player::UserData::data();
  return RegeneratedPoints(MaxLP(), user.lpStock, MasterData::Lookups::Point::GetLP().recoveryMinutes,
                           user.lpRecoveryAt, MasterData::DateTimeUtil::Now());
}

std::int32_t WorkPoint() {
  const Player::User& user = Player::UserData::data();
  return RegeneratedPoints(MaxAP(), user.apStock, MasterData::Lookups::Point::GetAP().recoveryMinutes,
                           user.apRecoveryAt, MasterData::DateTimeUtil::Now());
}

std::int32_t LPRecoveryTime() { return SecondsUntil(Player::UserData::data().lpRecoveryAt); }
std::int32_t APRecoveryTime() { return SecondsUntil(Player::UserData::data().apRecoveryAt); }

}  // namespace Velmo::Logic

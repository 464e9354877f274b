/*
 * Wraps the game clock, date parsing and numeric constants for term checks, and works out the
 * latest daily reset. The overloads without a now argument read the clock once and pass it on, so
 * each answer rests on a single moment.
 */
#include "masterdata/lookups/time_lookups.h"

#include <charconv>
#include <string>

#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/event/event_term.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::DateTimeUtil {

std::optional<Engine::DateTime> ParseTime(std::string_view text) { return EventTerm::ParseDate(text); }

Engine::DateTime Now() { return Game::GameDateTime::Now(); }

bool IsInTerm(std::string_view startAt, std::string_view endAt) { return IsInTerm(startAt, endAt, Now()); }

bool IsInTerm(std::string_view startAt, std::string_view endAt, Engine::DateTime now) {
  return EventTerm::IsInTerm(startAt, endAt, now);
}

Engine::DateTime LastResetDateTime() { return LastResetDateTime(Now(), ConstantInt(kResetHourConstantId).value_or(0)); }

Engine::DateTime LastResetDateTime(Engine::DateTime now, int resetHour) {
  if (resetHour < 0 || resetHour > 23) resetHour = 0;
  Engine::DateTime reset = now.Date() + Engine::TimeSpan::FromHours(resetHour);
  // With reset hour 4, 03:59 on the 10th gives 04:00 on the 9th, while 04:00 sharp already gives
  // 04:00 on the 10th.
  return now < reset ? reset - Engine::TimeSpan::FromDays(1) : reset;
}

std::optional<int> ConstantInt(int constantId) {
  const ::DTO::DTOConstant row = Game::MasterDataAccessor::constant().Find(constantId);
  if (row.id == 0) return std::nullopt;
  const std::string& text = row.value;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: 4h stops before the end, a leading space or plus sign fails
  // at once, and a value too large for int sets ec.
  if (ec != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace Velmo::MasterData::DateTimeUtil

namespace DTO {

bool IsExpiredEncoreRewardTerm(const DTOWork& work) {
  std::optional<Velmo::Engine::DateTime> end = Velmo::MasterData::DateTimeUtil::ParseTime(work.encoreEndAt);
  // The end moment itself already counts as expired; an end time that does not parse never does.
  return end && Velmo::MasterData::DateTimeUtil::Now() >= *end;
}

}  // namespace DTO

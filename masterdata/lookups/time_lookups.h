// Time tests of master rows and of the player's time texts, all against the
// server clock (`GameDateTime::Now`):
//   - ParseTime reads a time text the way the server writes it ("yyyy-MM-dd
//     HH:mm:ss", also with "/" or "T", or without seconds or time); an empty
//     or unreadable text is none;
//   - IsInTerm(startAt, endAt) holds when now is at or after a start that
//     reads and at or before an end that reads: both ends inclusive, a bound
//     that is empty or does not read leaves its side open;
//   - LastResetDateTime is the start of the current game day, at the daily
//     reset hour of the constants table (row 46).
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"
#include "masterdata/records/work.h"

namespace Velmo::MasterData::DateTimeUtil {

// The constants row that holds the hour of the daily reset.
inline constexpr int kResetHourConstantId = 46;

std::optional<Engine::DateTime> ParseTime(std::string_view text);
Engine::DateTime Now();
bool IsInTerm(std::string_view startAt, std::string_view endAt);
bool IsInTerm(std::string_view startAt, std::string_view endAt, Engine::DateTime now);
// Today at the reset hour, or yesterday at that hour while now is before it.
// An unreadable or out-of-range hour counts as midnight.
Engine::DateTime LastResetDateTime();
Engine::DateTime LastResetDateTime(Engine::DateTime now, int resetHour);

// The constant row's value read as a 32-bit integer; nothing when the row is
// missing or its value is not a whole number.
std::optional<int> ConstantInt(int constantId);

}  // namespace Velmo::MasterData::DateTimeUtil

namespace DTO {

// The encore rewards of a work are over once the server clock reaches
// `encoreEndAt`. A work without a readable encore end has no end to pass,
// so its rewards are not over.
bool IsExpiredEncoreRewardTerm(const DTOWork& work);

}  // namespace DTO

// The app's date rules, all against the server clock (`GameDateTime::Now`):
// terms and the service phases, the start of the game day, and the date
// texts the pages show. The term test and the reading of date texts are the
// master lookups' own (masterdata/lookups/time_lookups.h): both ends
// inclusive, an empty or unreadable bound leaves its side open.
//
// The service-phase dates come from the constant table the app carries
// (64 album button and notice, 66 service end, 67 refund start, 68 refund
// end), read afresh on every call so they hold before any download; the
// hour at which the game day changes comes from the downloaded constants.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Velmo::App::DateTimeUtil {

inline constexpr std::string_view TERM_TIME_FORMAT_WITHOUT_DATE_OF_WEEK = "MM/dd HH:mm";

// The built-in constants that hold the service-phase dates.
inline constexpr int kAlbumStartConstantId = 64;
inline constexpr int kServiceEndConstantId = 66;
inline constexpr int kRefundStartConstantId = 67;
inline constexpr int kRefundEndConstantId = 68;
// The built-in event whose term changes the home page music.
inline constexpr int kChangeMyPageBgmEventId = 5;

bool IsInTerm(std::string_view startAt, std::string_view endAt);

bool IsInTermAlbumNotification();  // within [64, 67]
bool IsInTermRefund();             // within [67, 68]
bool IsInTermEndForever();         // from 68 on
bool IsInTermServiceEnd();         // from 66 on
bool IsInTermShowAlbumButton();    // from 64 on
// Within the term of built-in event 5; false without that table or row.
bool IsChangeBgmEventDate();

// The downloaded constant 46; 0 while it is missing or not a whole number.
int GetDateSwitchResetHour();
// The start of the current game day, kept until a whole day has passed
// since it (or the clock went back before it).
Engine::DateTime LastResetDateTime();
// Forgets the kept start of the game day (a new run, a test).
void ResetCache();

// Until the date; zero when it has passed or does not read.
Engine::TimeSpan GetRemainingTime(std::string_view date);
// "Remaining " followed by the time left; "" for an unreadable date.
std::string GetRemainingTimeString(std::string_view date);
// The time left in its largest unit only (days, hours, minutes or seconds);
// a date already past gives 0 seconds; "" for an unreadable date.
std::string GetRemainingTimeStringNonePrefix(std::string_view date);
// The time since the date, by the same units.
std::string GetPastTimeString(std::string_view date);

// "M/d(ddd) HH:mm" with the day's name from the message table.
std::string ToTermsString(Engine::DateTime dateTime);
// "MM/dd HH:mm" of a date text; "" when it does not read.
std::string ToTermStringWithoutDateOfWeek(std::string_view date);
// Whole years from the date of birth to now; the birthday itself counts.
int CalculateAge(Engine::DateTime now, Engine::DateTime dateOfBirth);
// The full English month name of a date text ("March"); "" when it does not read.
std::string GetMonthName(std::string_view date);

}  // namespace Velmo::App::DateTimeUtil

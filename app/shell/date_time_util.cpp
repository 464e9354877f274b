/*
 * Answers the app's date questions: whether a period holds, when the last daily reset was, and how
 * a time or a span reads on screen. Date texts are parsed by the master data lookups and compared
 * with the game clock, and the wording comes from the message table. The album, refund and
 * service-end phases take their bounds from the constants built into the app. The only state kept
 * is the cached last reset.
 */
#include "app/shell/date_time_util.h"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include "framework/game/game_date_time.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/misc.h"

namespace Velmo::App::DateTimeUtil {
namespace {

namespace Lookup = MasterData::DateTimeUtil;
using ::DTO::Accessor::MessageMasterAccessor;

std::optional<Engine::DateTime> cachedResetDateTime;

Engine::DateTime Now() { return Game::GameDateTime::Now(); }

// The value text of one built-in constant; "" (an open bound) when the app
// carries no such row.
std::string BuiltInDate(const ::DTO::DTOConstantContainer& table, int id) {
  const ::DTO::DTOConstant* row = table.Item(id);
  return row != nullptr ? row->value : std::string();
}

// Reads the built-in constants afresh; false (with no term) when the app
// carries none, so no phase rule holds on a broken install.
template <class Rule>
bool WithBuiltInConstants(Rule rule) {
  std::shared_ptr<::DTO::DTOConstantContainer> table =
      Game::MasterDataManager::instance().LoadBuiltIn<::DTO::DTOConstantContainer>("constant");
  // The null test comes first, so the rule never runs on a missing table.
  return table != nullptr && rule(*table);
}

std::string TwoDigits(int value) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%02d", value);
  return text.data();
}

std::string SpanText(Engine::TimeSpan span) {
  // The largest unit that fits is used alone and the rest dropped: 90000 seconds reads as 1 day,
  // 7199 as 1 hour. A negative span falls through to the seconds and reads as 0.
  const std::int64_t seconds = static_cast<std::int64_t>(span.TotalSeconds());
  if (seconds >= 86400) {
    return MessageMasterAccessor::GetFormatMessage(MessageDefine::profile_play_status_total_login_date_number,
                                                   {seconds / 86400});
  }
  if (seconds >= 3600) return MessageMasterAccessor::GetFormatMessage(MessageDefine::common_hour, {seconds / 3600});
  if (seconds >= 60) return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_time_min, {seconds / 60});
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_time_sec, {seconds < 0 ? 0 : seconds});
}

// The message of each day's name: the table numbers them from Sunday to
// Saturday, as the day of the week counts.
int DayNameMessage(int dayOfWeek) {
  // The sum below reaches a day's message by counting from Sunday, so the build stops if
  // Saturday's id is not 6 higher. Day 3 gives the fourth id.
  static_assert(MessageDefine::common_day_sat - MessageDefine::common_day_sun == 6);
  return MessageDefine::common_day_sun + dayOfWeek;
}

}  // namespace

bool IsInTerm(std::string_view startAt, std::string_view endAt) { return Lookup::IsInTerm(startAt, endAt, Now()); }

bool IsInTermAlbumNotification() {
  return WithBuiltInConstants([](const auto& table) {
    // The refund start closes this phase and opens the refund phase, so both rules read the same
    // constant. The temporary strings live until IsInTerm has returned.
    return IsInTerm(BuiltInDate(table, kAlbumStartConstantId), BuiltInDate(table, kRefundStartConstantId));
  });
}

bool IsInTermRefund() {
  return WithBuiltInConstants([](const auto& table) {
    return IsInTerm(BuiltInDate(table, kRefundStartConstantId), BuiltInDate(table, kRefundEndConstantId));
  });
}

bool IsInTermEndForever() {
  return WithBuiltInConstants([](const auto& table) { return IsInTerm(BuiltInDate(table, kRefundEndConstantId), ""); });
}

bool IsInTermServiceEnd() {
  return WithBuiltInConstants(
      [](const auto& table) { return IsInTerm(BuiltInDate(table, kServiceEndConstantId), ""); });
}

bool IsInTermShowAlbumButton() {
  // With no end date the button stays once the album has started, while the notification ends with
  // the refund start.
  return WithBuiltInConstants(
      [](const auto& table) { return IsInTerm(BuiltInDate(table, kAlbumStartConstantId), ""); });
}

bool IsChangeBgmEventDate() {
  std::shared_ptr<::DTO::DTOEventManagerContainer> table =
      Game::MasterDataManager::instance().LoadBuiltIn<::DTO::DTOEventManagerContainer>("event/manager");
  if (table == nullptr) return false;
  const ::DTO::DTOEventManager* row = table->Item(kChangeMyPageBgmEventId);
  return row != nullptr && IsInTerm(row->startAt, row->endAt);
}

// Without a value for the constant the hour is 0, so the day changes at midnight.
int GetDateSwitchResetHour() { return Lookup::ConstantInt(Lookup::kResetHourConstantId).value_or(0); }

Engine::DateTime LastResetDateTime() {
  const Engine::DateTime now = Now();
  // A reset cached as 9 May 04:00 is reused through 03:59 on 10 May; at 04:00 the gap is a full
  // day and the value is worked out again.
  if (cachedResetDateTime && (now - *cachedResetDateTime) < Engine::TimeSpan::FromDays(1)) return *cachedResetDateTime;
  cachedResetDateTime = Lookup::LastResetDateTime(now, GetDateSwitchResetHour());
  return *cachedResetDateTime;
}

// The reset hour is not read while the cached value is reused, so a changed hour takes effect at
// once only after this call.
void ResetCache() { cachedResetDateTime.reset(); }

Engine::TimeSpan GetRemainingTime(std::string_view date) {
  std::optional<Engine::DateTime> end = Lookup::ParseTime(date);
  const Engine::DateTime now = Now();
  // A past, present or unreadable date gives zero alike, so the result does not tell them apart.
  return end && *end > now ? *end - now : Engine::TimeSpan();
}

std::string GetRemainingTimeString(std::string_view date) {
  // Tested before the prefix is added, so an unreadable date gives an empty text and not a bare
  // prefix.
  if (!Lookup::ParseTime(date)) return std::string();
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::work_remain_time, {}) +
         GetRemainingTimeStringNonePrefix(date);
}

std::string GetRemainingTimeStringNonePrefix(std::string_view date) {
  std::optional<Engine::DateTime> end = Lookup::ParseTime(date);
  return end ? SpanText(*end - Now()) : std::string();
}

std::string GetPastTimeString(std::string_view date) {
  std::optional<Engine::DateTime> start = Lookup::ParseTime(date);
  return start ? SpanText(Now() - *start) : std::string();
}

std::string ToTermsString(Engine::DateTime dateTime) {
  // Month and day are unpadded, the time is padded: 3 May 09:05 gives "5/3(", the day's name and
  // ") 09:05". ToTermStringWithoutDateOfWeek pads all four numbers: "05/03 09:05".
  return std::to_string(dateTime.Month()) + "/" + std::to_string(dateTime.Day()) + "(" +
         MessageMasterAccessor::GetMessage(DayNameMessage(dateTime.DayOfWeek())) + ") " + TwoDigits(dateTime.Hour()) +
         ":" + TwoDigits(dateTime.Minute());
}

std::string ToTermStringWithoutDateOfWeek(std::string_view date) {
  std::optional<Engine::DateTime> when = Lookup::ParseTime(date);
  if (!when) return std::string();
  return TwoDigits(when->Month()) + "/" + TwoDigits(when->Day()) + " " + TwoDigits(when->Hour()) + ":" +
         TwoDigits(when->Minute());
}

int CalculateAge(Engine::DateTime now, Engine::DateTime dateOfBirth) {
  int years = now.Year() - dateOfBirth.Year();
  // The difference of the years counts this year's birthday as reached, so one is taken off before
  // it. Born on 29 February 2004, a player is 18 on 28 February 2023 and 19 on 1 March.
  if (now.Month() < dateOfBirth.Month() || (now.Month() == dateOfBirth.Month() && now.Day() < dateOfBirth.Day())) {
    --years;
  }
  return years;
}

std::string GetMonthName(std::string_view date) {
  static constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                               "May",       "June",     "July",     "August",
                                                               "September", "October",  "November", "December"};
  std::optional<Engine::DateTime> when = Lookup::ParseTime(date);
  // Months count from 1 and the table from 0; the range check keeps the index below within 0 to
  // 11.
  if (!when || when->Month() < 1 || when->Month() > 12) return std::string();
  return std::string(kMonths[static_cast<size_t>(when->Month() - 1)]);
}

}  // namespace Velmo::App::DateTimeUtil

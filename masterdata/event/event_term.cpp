#include "masterdata/event/event_term.h"

#include "framework/game/game_date_time.h"
#include "masterdata/event/event_services.h"

namespace Velmo::MasterData {

namespace {

// Reads `count` digits at `pos` into value; false when any is not a digit.
bool Digits(std::string_view text, size_t pos, size_t count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

Engine::DateTime EventServices::Now() { return State().clock ? State().clock() : Game::GameDateTime::Now(); }

std::optional<Engine::DateTime> EventTerm::ParseDate(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day)) return std::nullopt;
  char separator = text[4];
  if ((separator != '-' && separator != '/') || text[7] != separator) return std::nullopt;
  if (text.size() > 10) {
    if (text[10] != ' ' && text[10] != 'T') return std::nullopt;
    if (!Digits(text, 11, 2, hour) || text.size() < 16 || text[13] != ':' || !Digits(text, 14, 2, minute))
      return std::nullopt;
    if (text.size() > 16) {
      if (text.size() != 19 || text[16] != ':' || !Digits(text, 17, 2, second)) return std::nullopt;
    }
  }
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month)) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return Engine::DateTime::FromCivil(year, month, day, hour, minute, second);
}

bool EventTerm::IsInTerm(std::string_view lower, std::string_view upper) {
  if (std::optional<Engine::DateTime> from = ParseDate(lower)) {
    if (EventServices::Now() < *from) return false;
  }
  if (std::optional<Engine::DateTime> to = ParseDate(upper)) {
    if (EventServices::Now() > *to) return false;
  }
  return true;
}

bool EventTerm::IsInTerm(std::string_view lower, std::string_view upper, Engine::DateTime now) {
  std::optional<Engine::DateTime> from = ParseDate(lower);
  std::optional<Engine::DateTime> to = ParseDate(upper);
  return (!from || now >= *from) && (!to || now <= *to);
}

}  // namespace Velmo::MasterData

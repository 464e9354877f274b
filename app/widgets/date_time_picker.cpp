#include "app/widgets/date_time_picker.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/shell/date_time_util.h"
#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"

namespace Velmo::App {

namespace {

int Position(const Engine::Handle<Engine::Dropdown>& list) {
  const Engine::Dropdown* d = list.get();
  return d ? d->value() : 0;
}

// Refills a list with the numbers first..last and selects `wanted`, or the
// last option when it is not offered. Nothing is announced: the picker
// itself is rebuilding.
void Fill(Engine::Dropdown* list, int first, int last, int wanted) {
  if (!list) return;
  list->ClearOptions();
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(last) - static_cast<size_t>(first) + 1);
  for (int n = first; n <= last; ++n) texts.push_back(std::to_string(n));
  list->AddOptions(texts);
  const int index = wanted >= first && wanted <= last ? wanted - first : last - first;
  list->SetValue(index, false);
  list->RefreshShownValue();
}

}  // namespace

void DateTimePicker::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<DateTimePicker>("DateTimePicker")
      .Field("_year", &DateTimePicker::_year)
      .Field("_month", &DateTimePicker::_month)
      .Field("_day", &DateTimePicker::_day);
}

void DateTimePicker::RemapReferences(const Engine::ReferenceMap& map) {
  _year.Remap(map);
  _month.Remap(map);
  _day.Remap(map);
}

int DateTimePicker::DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[static_cast<size_t>(month - 1)];
}

void DateTimePicker::Initialize() {
  Build(DEFAULT_YEAR, 1, 1);
  if (listening_) return;
  listening_ = true;
  Engine::Handle<DateTimePicker> self(this);
  const Engine::Handle<Engine::Dropdown>* lists[3] = {&_year, &_month, &_day};
  for (int i = 0; i < 3; ++i) {
    if (Engine::Dropdown* list = lists[i]->get()) {
      listeners_[i] = list->onValueChanged.AddListener([self](int) {
        if (DateTimePicker* picker = self.get()) picker->OnValueChanged();
      });
    }
  }
}

void DateTimePicker::OnDestroy() {
  const Engine::Handle<Engine::Dropdown>* lists[3] = {&_year, &_month, &_day};
  for (int i = 0; i < 3; ++i)
    if (Engine::Dropdown* list = lists[i]->get()) list->onValueChanged.RemoveListener(listeners_[i]);
}

int DateTimePicker::Year() const { return Position(_year) + MIN_YEAR; }
int DateTimePicker::Month() const { return Position(_month) + 1; }
int DateTimePicker::Day() const { return Position(_day) + 1; }

void DateTimePicker::set_Year(int year) { Build(year, Month(), Day()); }
void DateTimePicker::set_Month(int month) { Build(Year(), month, Day()); }
void DateTimePicker::set_Day(int day) { Build(Year(), Month(), day); }

std::string DateTimePicker::Birthday() const {
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", Year(), Month(), Day());
  return text;
}

// The limits: years 1900 to today's, months up to today's in today's year,
// days up to the month's length and up to today in today's month. The day
// is clamped to the length of the month it now lies in, so a change of
// month or year never leaves an impossible date (the 31st of February)
// selected.
void DateTimePicker::Build(int year, int month, int day) {
  const Engine::DateTime today = Game::GameDateTime::Now();
  const int thisYear = std::max(today.Year(), MIN_YEAR);
  year = std::clamp(year, MIN_YEAR, thisYear);
  month = std::clamp(month, 1, 12);
  Fill(_year.get(), MIN_YEAR, thisYear, year);

  const int lastMonth = year == thisYear ? today.Month() : 12;
  Fill(_month.get(), 1, lastMonth, month);
  month = Month();

  const int length = DaysInMonth(year, month);
  day = std::clamp(day, 1, length);
  const int lastDay = year == thisYear && month == today.Month() ? std::min(today.Day(), length) : length;
  Fill(_day.get(), 1, lastDay, day);
}

void DateTimePicker::OnValueChanged() {
  Build(Year(), Month(), Day());
  MinorityCheck();
}

void DateTimePicker::MinorityCheck() {
  if (!_isMinorityCallback) return;
  const Engine::DateTime birthday = Engine::DateTime::FromCivil(Year(), Month(), Day());
  const int age = DateTimeUtil::CalculateAge(Game::GameDateTime::Now(), birthday);
  _isMinorityCallback(age < kChildAgeBelow);
}

}  // namespace Velmo::App

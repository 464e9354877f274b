// The birthday picker of the refund and prize-winner forms: three
// drop-downs (year from 1900, month, day) that never offer a date after
// today on the server clock, nor a day its month does not have. After each
// change it tells whether the birthday makes the player a child under 12.
// The drop-downs hold the only state; the lists are rebuilt on every
// change, so a picker left open over midnight keeps the old limits until
// the next one.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/dropdown.h"

namespace Velmo::App {

class DateTimePicker : public Engine::ComponentBase<DateTimePicker> {
 public:
  static constexpr int MIN_YEAR = 1900;
  static constexpr int DEFAULT_YEAR = 1990;
  static constexpr int kChildAgeBelow = 12;

  static void RegisterLayoutType();

  // Builds the lists for 1990-01-01 and listens to the three drop-downs
  // (once, however often it is called).
  void Initialize();

  int Year() const;
  int Month() const;
  int Day() const;
  // A form restoring a saved birthday sets year, month and day in that
  // order; each is clamped to what the lists can offer.
  void set_Year(int year);
  void set_Month(int month);
  void set_Day(int day);
  // "yyyy-MM-dd".
  std::string Birthday() const;

  void set_IsMinorityCallback(std::function<void(bool)> callback) { _isMinorityCallback = std::move(callback); }
  // Tells the callback whether the age on today's server date is below 12.
  void MinorityCheck();

  // Days in a month of the calendar; 0 for a month outside 1 to 12.
  static int DaysInMonth(int year, int month);

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  void Build(int year, int month, int day);
  void OnValueChanged();

  Engine::Handle<Engine::Dropdown> _year;
  Engine::Handle<Engine::Dropdown> _month;
  Engine::Handle<Engine::Dropdown> _day;
  std::function<void(bool)> _isMinorityCallback;

  bool listening_ = false;
  Engine::UIEvent<int>::ListenerId listeners_[3] = {0, 0, 0};
};

}  // namespace Velmo::App

/*
 * Turns the time at which a point is full again into the value, countdown and gauge or pips of the
 * present frame. Each UpdateUI takes the remaining time from a cached parse, computes a view from
 * it without touching a widget, and writes that view out through the shared ShowValue. The
 * interval has to be read by InitializeUI first: it starts at 0, with which the value shows as
 * full.
 */
#include "app/widgets/header_point_items.h"

#include <algorithm>
#include <cmath>

#include "framework/game/game_date_time.h"
#include "masterdata/lookups/point_lookups.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;
using Player::UserData;

HeaderPointView ComputeHeaderPoint(Engine::TimeSpan remaining, int maximum, int stock, int recoveryMinutes) {
  HeaderPointView view;
  view.maximum = maximum;
  int value = maximum;
  if (remaining > Engine::TimeSpan()) {
    const double minutes = remaining.TotalMinutes();
    std::string text = MessageMasterAccessor::GetMessage(MessageDefine::work_remain_time);
    // A zero interval would divide by zero: no minute part, nothing missing.
    if (recoveryMinutes > 0) {
      const double m = std::fmod(std::floor(minutes), static_cast<double>(recoveryMinutes));
      // On a whole multiple of the interval the minute part is left out: 10.5 minutes at an
      // interval of 5 shows the 30 seconds alone.
      if (m > 0) text += MessageMasterAccessor::GetFormatMessage(MessageDefine::form_time_min, {static_cast<int>(m)});
      // Rounding up counts the point in progress as missing. With 12.5 minutes left, an interval
      // of 5 and a maximum of 10, ceil(2.5) = 3 are missing, so the value is 7 and the countdown 2
      // minutes 30 seconds.
      value = maximum - static_cast<int>(std::ceil(minutes / recoveryMinutes));
    }
    const int seconds = static_cast<int>(std::fmod(std::floor(remaining.TotalSeconds()), 60.0));
    text += MessageMasterAccessor::GetFormatMessage(MessageDefine::form_time_sec, {seconds});
    view.countdown = std::move(text);
  }
  view.value = value + stock;
  return view;
}

Engine::TimeSpan HeaderPointItem::Remaining(const std::string& fullAt) {
  // Read once per text: the header asks every frame.
  if (!_hasParsed || fullAt != _parsedText) {
    _hasParsed = true;
    _parsedText = fullAt;
    // A failed parse is kept as well, so an unreadable text is not tried again on the next frame.
    _parsed = MasterData::DateTimeUtil::ParseTime(fullAt);
  }
  if (!_parsed) return {};
  return *_parsed - Game::GameDateTime::Now();
}

void HeaderPointItem::ReadInterval(bool lesson) {
  const ::DTO::DTOPoint row = lesson ? MasterData::Lookups::Point::GetLP() : MasterData::Lookups::Point::GetAP();
  // Without its row the point keeps the interval it had.
  if (row.id != 0) recoveryMinutes = row.recoveryMinutes;
}

void HeaderPointItem::ShowValue(const HeaderPointView& view, Engine::Text* value, Engine::Text* exceeded,
                                Engine::Text* max, Engine::Text* countdown) const {
  if (countdown) countdown->text = view.countdown;
  // Exactly full still uses the normal text: 10 of 10 shows `value`, 11 of 10 shows `exceeded` in
  // its place.
  const bool over = view.value > view.maximum;
  if (value) {
    value->text = std::to_string(view.value);
    value->gameObject()->SetActive(!over);
  }
  if (exceeded) {
    exceeded->text = std::to_string(view.value);
    exceeded->gameObject()->SetActive(over);
  }
  if (max) max->text = std::to_string(view.maximum);
}

void HeaderLessonPoint::UpdateUI() {
  const HeaderPointView view = ComputeHeaderPoint(Remaining(UserData::lpRecoveryAt().value_or(std::string())),
                                                  Logic::MaxLP(), UserData::lpStock(), recoveryMinutes);
  ShowValue(view, _lpText.get(), _lpExceededText.get(), _lpMaxText.get(), _nextRecoveryTimeText.get());
  if (Engine::Slider* gauge = _lpGuage.get()) {
    // No maximum (no level table) shows an empty gauge.
    const float ratio = view.maximum > 0 ? static_cast<float>(view.value) / static_cast<float>(view.maximum) : 0.0f;
    gauge->SetValue(std::min(ratio, 1.0f), false);
  }
}

void HeaderWorkPoint::UpdateUI() {
  const HeaderPointView view = ComputeHeaderPoint(Remaining(UserData::apRecoveryAt().value_or(std::string())),
                                                  Logic::MaxAP(), UserData::apStock(), recoveryMinutes);
  ShowValue(view, _apText.get(), _apExceededText.get(), _apMaxText.get(), _nextRecoveryTimeText.get());
  // A value of 3 lights pips 0 to 2, and one above the list's size lights them all. The index is
  // cast to int so that the comparison stays signed and a negative value lights none.
  for (size_t i = 0; i < _fillList.size(); ++i)
    if (Engine::GameObject* pip = _fillList[i].get()) pip->SetActive(static_cast<int>(i) < view.value);
}

}  // namespace Velmo::App

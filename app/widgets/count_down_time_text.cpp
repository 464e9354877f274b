/*
 * Shows the time left until a stored finish time and fires an action once that time has passed.
 * SetTime stores an absolute moment and Update subtracts the current time from it on each run, so
 * slow or skipped frames add no drift.
 */
#include "app/widgets/count_down_time_text.h"

#include <cstdio>
#include <utility>

#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App {

namespace {
// 99 x 3600 + 59 x 60 + 59, the largest value that fits two digits for the hours.
constexpr long long kMaxShownSeconds = 359999;  // 99:59:59
}

void CountDownTimeText::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CountDownTimeText>("CountDownTimeText")
      .Field("_timeText", &CountDownTimeText::_timeText);
}

std::string CountDownTimeText::FormatSeconds(long long seconds) {
  if (seconds < 0) seconds = 0;
  if (seconds > kMaxShownSeconds) return "99:99:99";
  char text[16];
  // 3725 seconds gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "01:02:05".
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

void CountDownTimeText::SetTime(int seconds, Action onFinish) {
  _finishTime = Game::GameDateTime::Now() + Engine::TimeSpan::FromSeconds(seconds);
  _onFinish = std::move(onFinish);
  _isStop = false;
}

void CountDownTimeText::SetNotCountDownText() {
  if (Engine::Text* text = _timeText.get())
    text->text = ::DTO::Accessor::MessageMasterAccessor::GetMessage(MessageDefine::label_no_countdown);
}

void CountDownTimeText::Update() {
  if (_isStop) return;
  const double left = (_finishTime - Game::GameDateTime::Now()).TotalSeconds();
  if (Engine::Text* text = _timeText.get()) text->text = FormatSeconds(static_cast<long long>(left));
  // Exactly 0 still counts as running. The text is written before this test, so the last pass,
  // with a slightly negative rest, leaves "00:00:00" on screen.
  if (left >= 0) return;
  _isStop = true;
  // Cleared first: the action may start a new countdown.
  Action finished = std::move(_onFinish);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  _onFinish = nullptr;
  if (finished) finished();
}

}  // namespace Velmo::App

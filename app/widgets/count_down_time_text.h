// CountDownTimeText: "hh:mm:ss" counting down on the server clock, then one
// callback. Stopped at creation and after it fires; a new SetTime restarts
// it with a new finish time and action.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/ui/text.h"

namespace Velmo::App {

class CountDownTimeText : public Engine::ComponentBase<CountDownTimeText> {
 public:
  using Action = std::function<void()>;

  static void RegisterLayoutType();

  void SetTime(int seconds, Action onFinish);
  // The "no countdown" label; a running countdown goes on underneath.
  void SetNotCountDownText();
  bool IsCounting() const { return !_isStop; }

  // Negative seconds count as 0; above 99:59:59 the text is "99:99:99".
  static std::string FormatSeconds(long long seconds);

  void RemapReferences(const Engine::ReferenceMap& map) override { _timeText.Remap(map); }

 protected:
  void Update() override;

 private:
  Engine::Handle<Engine::Text> _timeText;
  Engine::DateTime _finishTime;
  Action _onFinish;
  bool _isStop = true;
};

}  // namespace Velmo::App

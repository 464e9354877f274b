/*
 * Shows a current value and a total against a maximum, and animates the total. SetData places
 * everything at once; ChangeAdditionalValue only records a start, a target and a callback, and
 * Update then moves the total each frame until Finish lands it on the target. During a count
 * _totalValue is the value on screen, which is why a new count can start from it. The current bar
 * moves in SetData alone.
 */
#include "pages/work/shared/work_power_gauge.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Work {

void WorkPowerGauge::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkPowerGauge>("WorkPowerGauge")
      .Field("_totalValueSlider", &WorkPowerGauge::_totalValueSlider)
      .Field("_currentValueSlider", &WorkPowerGauge::_currentValueSlider)
      .Field("_totalValueText", &WorkPowerGauge::_totalValueText)
      .Field("_maxValueText", &WorkPowerGauge::_maxValueText)
      .Field("_attributeIcon", &WorkPowerGauge::_attributeIcon)
      .Field("_commonSprite", &WorkPowerGauge::_commonSprite)
      .Field("_berrySprite", &WorkPowerGauge::_berrySprite)
      .Field("_mintSprite", &WorkPowerGauge::_mintSprite)
      .Field("_citrusSprite", &WorkPowerGauge::_citrusSprite);
}

float WorkPowerGauge::Fill(std::int64_t value, std::int64_t max) {
  if (max <= 0) return value > 0 ? 1.0f : 0.0f;
  // Fill(150, 200) is 0.75, while Fill(250, 200) is held at 1 and a negative value at 0.
  return std::clamp(static_cast<float>(static_cast<double>(value) / static_cast<double>(max)), 0.0f, 1.0f);
}

void WorkPowerGauge::SetData(std::int32_t attributeType, std::int32_t currentValue, std::int32_t additionalValue,
                             std::int32_t maxValue) {
  // A count still running is dropped, and its callback is not called.
  _counting = false;
  _done = nullptr;
  // Stored without the cap: 80 plus 50 with a maximum of 100 keeps 130, while bar and text show
  // 100.
  _totalValue = currentValue + additionalValue;
  _currentValue = currentValue;
  _maxValue = maxValue;
  const std::string* sprites[] = {&_commonSprite, &_berrySprite, &_mintSprite, &_citrusSprite};
  if (Engine::Image* icon = _attributeIcon.get(); icon && attributeType >= 0 && attributeType < 4) {
    icon->sprite = *sprites[attributeType];
  }
  if (Engine::Slider* bar = _currentValueSlider.get()) bar->SetValue(Fill(currentValue, maxValue), false);
  if (Engine::Slider* bar = _totalValueSlider.get()) bar->SetValue(Fill(_totalValue, maxValue), false);
  ShowTotal(_totalValue);
  if (Engine::Text* text = _maxValueText.get()) text->text = std::to_string(maxValue);
}

void WorkPowerGauge::ShowTotal(std::int32_t value) {
  if (Engine::Text* text = _totalValueText.get()) text->text = std::to_string(std::min(value, _maxValue));
}

void WorkPowerGauge::ChangeAdditionalValue(std::int32_t newAdditionalValue, std::function<void()> done) {
  if (_maxValue <= 0) {
    if (done) done();
    return;
  }
  // A running count stops where it stands and the new one starts from there.
  _from = _counting ? _totalValue : std::min(_totalValue, _maxValue);
  // The new addition replaces the old one. With current 60 and maximum 100, an addition of 20 aims
  // at 80 and one of 70 at 100.
  _target = std::min(_currentValue + newAdditionalValue, _maxValue);
  _done = std::move(done);
  _elapsed = 0;
  _counting = true;
}

void WorkPowerGauge::Update() {
  if (!_counting) return;
  _elapsed += static_cast<float>(Engine::Time::deltaTime());
  const float t = std::min(1.0f, _elapsed / kCountSeconds);
  // Counting from 40 to 80, 0.125 s gives t = 0.5 and a value of 60.
  const auto value = static_cast<std::int32_t>(std::lround(_from + (_target - _from) * static_cast<double>(t)));
  _totalValue = value;
  if (Engine::Slider* bar = _totalValueSlider.get()) bar->SetValue(Fill(value, _maxValue), false);
  ShowTotal(value);
  if (t >= 1.0f) Finish();
}

void WorkPowerGauge::Finish() {
  _counting = false;
  _totalValue = _target;
  if (Engine::Slider* bar = _totalValueSlider.get()) bar->SetValue(Fill(_target, _maxValue), false);
  ShowTotal(_target);
  // Moved out and cleared before the call, so `done` may start another count without losing that
  // count's callback.
  auto done = std::move(_done);
  _done = nullptr;
  if (done) done();
}

}  // namespace Velmo::Pages::Work

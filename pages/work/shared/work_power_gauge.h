// The work power gauge of the detail page and of the result page: the
// current value, the value added on top of it and the maximum, as two bars
// and two texts. A change of the added value counts up over 0.25 s. The
// bars never go past full and the total text never above the maximum.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Velmo::Pages::Work {

class WorkPowerGauge : public Engine::ComponentBase<WorkPowerGauge> {
 public:
  static constexpr float kCountSeconds = 0.25f;

  // Set by the layout.
  Engine::Handle<Engine::Slider> _totalValueSlider;
  Engine::Handle<Engine::Slider> _currentValueSlider;
  Engine::Handle<Engine::Text> _totalValueText;
  Engine::Handle<Engine::Text> _maxValueText;
  Engine::Handle<Engine::Image> _attributeIcon;
  std::string _commonSprite;
  std::string _berrySprite;
  std::string _mintSprite;
  std::string _citrusSprite;

  static void RegisterLayoutType();

  void SetData(std::int32_t attributeType, std::int32_t currentValue, std::int32_t additionalValue,
               std::int32_t maxValue);
  // Counts the total up (or down) to current + `newAdditionalValue`, at most
  // the maximum, then calls `done`. A gauge without a maximum (0) does not
  // move and calls `done` at once, so no caller waits on it.
  void ChangeAdditionalValue(std::int32_t newAdditionalValue, std::function<void()> done = nullptr);

  std::int32_t currentValue() const { return _currentValue; }
  std::int32_t totalValue() const { return _totalValue; }
  std::int32_t maxValue() const { return _maxValue; }
  bool isCounting() const { return _counting; }

  // The part of the bar a value fills: 0 to 1, and without a maximum full
  // for any value above 0.
  static float Fill(std::int64_t value, std::int64_t max);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _totalValueSlider.Remap(map);
    _currentValueSlider.Remap(map);
    _totalValueText.Remap(map);
    _maxValueText.Remap(map);
    _attributeIcon.Remap(map);
  }

 protected:
  void Update() override;

 private:
  void ShowTotal(std::int32_t value);
  void Finish();

  std::int32_t _currentValue = 0;
  std::int32_t _totalValue = 0;
  std::int32_t _maxValue = 0;
  bool _counting = false;
  float _elapsed = 0;
  std::int32_t _from = 0;
  std::int32_t _target = 0;
  std::function<void()> _done;
};

}  // namespace Velmo::Pages::Work

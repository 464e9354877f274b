/*
 * Rebuilds the row of dots from a hidden template and marks one of them by swapping sprites.
 * Initialize fills _dotList; Active and DescribeForDump then work from that list and _activeIndex.
 * Dots are held by handle, so one that no longer resolves is skipped.
 */
#include "app/widgets/slider_dot.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void SliderDot::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SliderDot>("SliderDot")
      .Field("_dot", &SliderDot::_dot)
      .Field("_activeImage", &SliderDot::_activeImage)
      .Field("_deActiveImage", &SliderDot::_deActiveImage);
}

void SliderDot::RemapReferences(const Engine::ReferenceMap& map) {
  _dot.Remap(map);
  for (auto& d : _dotList) d.Remap(map);
}

// The template is checked before anything is destroyed, so a throw leaves the previous dots as
// they were.
void SliderDot::Initialize(int count) {
  Engine::Image* templateDot = _dot.get();
  if (!templateDot) throw std::logic_error("SliderDot: the layout names no dot template");
  Engine::Runtime& runtime = Engine::Runtime::Current();
  for (auto& d : _dotList)
    if (Engine::Image* image = d.get()) runtime.Destroy(image->gameObject());
  _dotList.clear();
  templateDot->gameObject()->SetActive(false);
  for (int i = 0; i < count; ++i) {
    Engine::GameObject* copy = runtime.Instantiate(*templateDot->gameObject(), gameObject());
    copy->SetName("Dot" + std::to_string(i));
    copy->SetActive(true);
    _dotList.emplace_back(copy->GetComponent<Engine::Image>());
  }
  Active(0);
}

std::string SliderDot::DescribeForDump() const {
  if (_dotList.empty()) return {};
  // Active stores whatever index it is given, so the range is tested here: index 1 of 5 dots
  // prints 2/5, index 7 prints -/5.
  const bool shown = _activeIndex >= 0 && static_cast<size_t>(_activeIndex) < _dotList.size();
  return "page dots " + (shown ? std::to_string(_activeIndex + 1) : std::string("-")) + "/" +
         std::to_string(_dotList.size());
}

void SliderDot::Active(int index) {
  _activeIndex = index;
  for (size_t i = 0; i < _dotList.size(); ++i)
    if (Engine::Image* image = _dotList[i].get())
      image->sprite = static_cast<int>(i) == index ? _activeImage : _deActiveImage;
}

}  // namespace Velmo::App

// VolumeSlider: sits beside a Slider of the settings page and takes the
// drags on it. A drag moves the slider along its width (the whole width
// spans its range, so the slider raises its own change event as it goes),
// measured from where the finger went down, so the steps of a long drag do
// not add up rounding;
// when the finger lets go, `onEndDrag` tells the page, which stores the
// value then.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_event.h"

namespace Velmo::Pages::Settings {

class VolumeSlider : public Engine::ComponentBase<VolumeSlider>,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
 public:
  static void RegisterLayoutType();

  Engine::UIEvent<> onEndDrag;

  Engine::Slider* slider() const;
  void OnBeginDrag(Engine::PointerEventData&) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData&) override;

 private:
  float _startValue = 0;
};

}  // namespace Velmo::Pages::Settings

/*
 * Counts Update calls and, once Interval seconds of real time have passed, writes their rate to
 * the text and starts a new count.
 */
#include "app/debug/fps_measure.h"

#if VELMO_DEBUG_MENU

#include <charconv>

#include "engine/core/time.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Debug {

void FpsMeasure::Start() {
  mOldTime = Engine::Time::realtimeSinceStartup();
  // Without a text set in the layout, the one on the same object is used.
  if (!debugText) debugText = GetComponent<Engine::Text>();
}

void FpsMeasure::Update() {
  ++mFrame;
  const double now = Engine::Time::realtimeSinceStartup();
  const double elapsed = now - mOldTime;
  if (elapsed < Interval) return;
  // Divides by the time really passed, not by Interval: 33 frames in 0.55 s give 60.
  mFrameRate = static_cast<float>(mFrame / elapsed);
  if (Engine::Text* text = debugText.get()) {
    // The shortest text that reads back as the same number.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, mFrameRate);
    text->text.assign(digits, written.ptr);
  }
  mFrame = 0;
  mOldTime = now;
}

void FpsMeasure::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<FpsMeasure>("FpsMeasure")
      .Field("Interval", &FpsMeasure::Interval)
      .Field("debugText", &FpsMeasure::debugText);
}

}  // namespace Velmo::Debug

#endif  // VELMO_DEBUG_MENU

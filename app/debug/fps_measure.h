// A frame-rate counter for any text: every `Interval` seconds of real time
// it writes the frames per second since its last display.
#pragma once

#include "app/debug/debug_build.h"

#if VELMO_DEBUG_MENU

#include "engine/ui/text.h"

namespace Velmo::Debug {

class FpsMeasure : public Engine::ComponentBase<FpsMeasure> {
 public:
  float Interval = 0.5f;
  int mFrame = 0;
  double mOldTime = 0;
  float mFrameRate = 0;
  Engine::Handle<Engine::Text> debugText;

  static void RegisterLayoutType();

 protected:
  void Start() override;
  void Update() override;
  void RemapReferences(const Engine::ReferenceMap& map) override { debugText.Remap(map); }
};

}  // namespace Velmo::Debug

#endif  // VELMO_DEBUG_MENU

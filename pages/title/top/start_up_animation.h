// The title's opening before the first login of a run: after a second the
// notice screen fades in over half a second and stays two seconds, then
// fades out again; the title music starts, the white cover fades away, and
// half a second later the chosen member's title voice plays and the front
// object (the title's buttons) appears while the opening hides itself.
// It runs on game time, frame by frame.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/animation_controller.h"

namespace Velmo::Pages::Title {

class StartUpAnimation : public Engine::ComponentBase<StartUpAnimation> {
 public:
  static constexpr double kStep = 0.5;         // one fade
  static constexpr double kFirstWait = 1.0;    // before the notice shows
  static constexpr double kNoticeShown = 2.0;  // the notice fully shown

  // Set by the layout.
  Engine::Handle<UI::AnimationController> _whiteMask;
  Engine::Handle<Engine::CanvasGroup> _attention;
  Engine::Handle<Engine::Image> _blackMaskImage;
  Engine::Handle<Engine::GameObject> _frontObject;  // may be absent

  // Run when the notice is covered again.
  std::function<void()> onPlayBGMEvent;

  // Starts the opening; `charaId` (1 to 12) speaks the title voice at its end.
  void StartAnimation(int charaId);
  // True from the start until the opening hid itself.
  bool isPlaying() const { return _phase != Phase::Idle && _phase != Phase::Done; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _whiteMask.Remap(map);
    _attention.Remap(map);
    _blackMaskImage.Remap(map);
    _frontObject.Remap(map);
  }

  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  enum class Phase { Idle, Notice, WhiteMask, VoiceWait, Done };

  void SetNoticeAlpha(double shown);
  void OnWhiteMaskEnded();
  void Finish();

  Phase _phase = Phase::Idle;
  double _elapsed = 0;
  int _charaId = 0;
};

}  // namespace Velmo::Pages::Title

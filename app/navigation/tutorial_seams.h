// What the services, the shell and the shared widgets ask of the tutorial,
// which sits above them: whether a stage is held (the settings record is
// then not written, the back key is ignored, pages take their tutorial
// branches), the talk window hidden on a page change, the tutorial's
// screen parts taken away on every return to the title, and, at the login,
// the tutorial built at the server's step and started. The tutorial
// installs them at start-up (Tutorial::InstallTutorialSeams); unset, no
// stage is held and the calls do nothing.
//
//   if (Game::TutorialSeams::HasAnyStep()) return;  // no back key now
#pragma once

#include <cstdint>
#include <functional>

namespace Velmo::Game {

class TutorialSeams {
 public:
  struct Hooks {
    std::function<bool()> hasAnyStep;
    std::function<void()> hideTalk;
    std::function<void()> destroyComponents;
    std::function<void(std::int32_t progressedStep)> initialize;
    std::function<void()> startTutorial;
  };
  static void Install(Hooks hooks) { state() = std::move(hooks); }
  static bool IsInstalled() { return static_cast<bool>(state().hasAnyStep); }

  static bool HasAnyStep() { return state().hasAnyStep && state().hasAnyStep(); }
  static void HideTalk() { Run(state().hideTalk); }
  static void DestroyComponents() { Run(state().destroyComponents); }
  static void Initialize(std::int32_t progressedStep) {
    if (state().initialize) state().initialize(progressedStep);
  }
  static void StartTutorial() { Run(state().startTutorial); }

 private:
  static Hooks& state() {
    static Hooks hooks;
    return hooks;
  }
  static void Run(const std::function<void()>& hook) {
    if (hook) hook();
  }
};

}  // namespace Velmo::Game

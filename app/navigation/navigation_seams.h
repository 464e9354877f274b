// What the navigator asks of parts of the app that come later than it or
// live beside it: the footer's custom back action, the story player, and
// the bundle error handler of the app download flow. Each owner installs
// its hook once at start-up; an unset hook means that part does not exist
// and is skipped.
//
//   NavigationSeams::SetBundleErrorHandlerReset([] { if (auto* h = errorHandler()) h->Reset(); });
#pragma once

#include <functional>

namespace Velmo::Game {

class NavigationSeams {
 public:
  using Hook = std::function<void()>;

  // Clears the footer's custom back action when the footer exists.
  static void SetFooterBackActionClear(Hook hook) { state().footerBackActionClear = std::move(hook); }
  // Releases the story player when it exists.
  static void SetStoryPlayerRelease(Hook hook) { state().storyPlayerRelease = std::move(hook); }
  // Lets the next bundle error open its popup again.
  static void SetBundleErrorHandlerReset(Hook hook) { state().bundleErrorHandlerReset = std::move(hook); }

  // The app download flow's error handler is installed: a failed bundle
  // download gets its popup (retry, or back to the title).
  static bool HasBundleErrorHandler() { return static_cast<bool>(state().bundleErrorHandlerReset); }

  static void ClearFooterBackAction() { Run(state().footerBackActionClear); }
  static void ReleaseStoryPlayer() { Run(state().storyPlayerRelease); }
  static void ResetBundleErrorHandler() { Run(state().bundleErrorHandlerReset); }

  static void ResetForTests() { state() = State{}; }

 private:
  struct State {
    Hook footerBackActionClear;
    Hook storyPlayerRelease;
    Hook bundleErrorHandlerReset;
  };
  static State& state() {
    static State s;
    return s;
  }
  static void Run(const Hook& hook) {
    if (hook) hook();
  }
};

}  // namespace Velmo::Game

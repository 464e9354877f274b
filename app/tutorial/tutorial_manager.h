// TutorialManager: what the app layer asks of the first-run tutorial. The
// navigator, the settings record and the login ask whether a step runs; the
// login seeds the manager with the step the server recorded and starts it.
// The steps themselves belong to the title and tutorial pages; until they
// register a current step, no step runs.
//
//   TutorialManager::instance().Initialize(user.tutorialProgressedStep);
//   if (!TutorialManager::HasAnyStep()) { /* open the home page */ }
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/util/singleton.h"

namespace Velmo::Tutorial {

// The tutorial step enumeration; stored whole in the settings record.
enum class TutorialStep : int32_t { None = 0 };

class TutorialManager : public Util::Singleton<TutorialManager> {
 public:
  // True while a tutorial step runs: the step machine exists and has a
  // current step.
  static bool HasAnyStep();

  // Builds the step machine at the server's step. No step of the machine
  // is current until the tutorial pages set one.
  void Initialize(int32_t progressedStep);
  // Starts the current step (if any) and marks the manager running.
  void StartTutorial();
  // Hides the talk overlay when it exists.
  void HideTalk();
  // Clears the running state and drops the talk overlay and progress bar.
  void DestroyComponents();

  // The tutorial pages set and end steps through these.
  void SetCurrentStep(std::optional<int32_t> step) { _currentStep = step; }
  std::optional<int32_t> currentStep() const { return _currentStep; }
  std::optional<int32_t> progressedStep() const { return _progressedStep; }
  bool isRunning() const { return _running; }
  bool isTalkShown() const { return _talkShown; }
  // The talk overlay is shown by the tutorial pages.
  void ShowTalk() { _talkShown = true; }

 private:
  std::optional<int32_t> _progressedStep;  // set once the machine exists
  std::optional<int32_t> _currentStep;
  bool _running = false;
  bool _talkShown = false;
};

}  // namespace Velmo::Tutorial

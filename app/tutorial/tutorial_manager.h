// TutorialManager: the first-run tutorial's controller, one for the run.
// Every login builds its step machine at the server's step (Initialize);
// StartTutorial opens the held stage's entry page; from then on every
// trigger (a page that finished appearing, a talk that ran out of rows, a
// tutorial request that succeeded) ends in UpdateStep, the one call that
// moves the tutorial on. While a stage is held (HasAnyStep) the settings
// record is not written, the back key is ignored and pages take their
// tutorial branches. A return to the title drops the held stage, so the
// title saves and answers the back key until the next login.
//
//   TutorialManager::instance().Initialize(UserData::tutorialProgressedStep());
//   if (!TutorialManager::HasAnyStep()) { /* open the home page */ }
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/tutorial/tutorial_step.h"
#include "app/tutorial/tutorial_step_machine.h"
#include "framework/util/singleton.h"

namespace Velmo::Tutorial {

class TutorialManager : public Util::Singleton<TutorialManager> {
 public:
  // True while the machine exists and holds a stage.
  static bool HasAnyStep();

  // A new machine at the server's value (a value outside 0 to 9 holds no
  // stage), then the player's tutorial records that the pages read.
  void Initialize(std::int32_t progressedStep);
  // The same with another maker of stage objects.
  void Initialize(TutorialStep step, TutorialStepMachine::StepMaker maker);
  // Starts the held stage (if any) and marks the tutorial running.
  void StartTutorial();
  // Moves the running stage on by one state; ends the tutorial when no
  // stage is left. Does nothing unless a stage is held and running.
  void UpdateStep();
  // A page's tutorial event: moves on only a stage whose state waits for it.
  void UpdateStep(TutorialHook hook);
  // The page `page` finished appearing: moves on only a stage that waits
  // for that page (a stage that names none takes any page).
  void OnInAnimationFinish(std::string_view page);

  // Reports a completed stage; its success moves the tutorial on.
  void SendStep(TutorialStep step);

  // The talk window and the progress display. Their look belongs to the
  // talk widgets; here is only whether and what they show.
  void ShowTalk(std::int32_t talkStep, std::int32_t charaId);
  void HideTalk();
  void ShowProgress(TutorialProgressStep step);
  void HideProgress();
  // The progress display's fill for a step (0 to 1).
  static float ProgressValue(TutorialProgressStep step);

  // Every return to the title: the tutorial stops and its screen parts go.
  void DestroyComponents();
  // The closing popup; its button returns to the title.
  void DisplayBackToTitlePopup();

  bool isRunning() const { return _runState; }
  bool isTalkShown() const { return _talkShown; }
  bool isProgressShown() const { return _progressShown; }
  std::int32_t talkStep() const { return _talkStep; }
  TutorialProgressStep progressStep() const { return _progressStep; }
  // The machine's count; None without a machine.
  TutorialStep currentStep() const;
  // The stage held now; null without one.
  const ITutorialStep* heldStep() const { return _stepMachine ? _stepMachine->Step() : nullptr; }

 private:
  friend class Util::Singleton<TutorialManager>;
  TutorialManager() = default;

  void InitializeUserTutorial(TutorialStep step);
  void EndTutorial();

  bool _runState = false;
  std::unique_ptr<TutorialStepMachine> _stepMachine;
  bool _talkShown = false;
  bool _talkExists = false;
  std::int32_t _talkStep = 0;
  bool _progressShown = false;
  bool _progressExists = false;
  TutorialProgressStep _progressStep = TutorialProgressStep::None;
};

}  // namespace Velmo::Tutorial

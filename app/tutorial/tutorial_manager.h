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

#include "app/settings/tutorial_step.h"
#include "app/tutorial/talk/tutorial_progress.h"
#include "app/tutorial/talk/tutorial_talk.h"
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
  // A page's tutorial event, or a talk's end, a report's success, a
  // tutorial story's end, a stage's delayed call: moves on only a stage
  // whose state waits for it. These are the calls the talk window, the
  // requests and the pages make; a trigger that comes while the stage waits
  // for another leaves it where it is.
  void UpdateStep(TutorialHook hook);
  void UpdateStep(TutorialTrigger trigger);
  // The page `page` finished appearing: moves on only a stage that waits
  // for that page (a stage that names none takes any page).
  void OnInAnimationFinish(std::string_view page);

  // Reports a completed stage; its success moves the tutorial on.
  void SendStep(TutorialStep step);

  // The talk window and the progress display, made from their layouts on
  // first use while the tutorial runs and kept above every page until the
  // tutorial ends or the title returns. A window that cannot be made ends
  // its talk at once, as a talk without rows does.
  void ShowTalk(std::int32_t talkStep, std::int32_t charaId);
  void HideTalk();
  void ShowProgress(TutorialProgressStep step);
  void ShowProgressAtPosition(TutorialProgress::SliderPosition sliderPosition, bool isShow);
  void HideProgress();
  // The progress display's fill for a step (0 to 1).
  static float ProgressValue(TutorialProgressStep step);

  // Every return to the title: the tutorial stops and its screen parts go.
  void DestroyComponents();
  // The closing popup; its button returns to the title.
  void DisplayBackToTitlePopup();

  bool isRunning() const { return _runState; }
  bool isTalkShown() const;
  bool isProgressShown() const;
  std::int32_t talkStep() const { return _talkStep; }
  TutorialProgressStep progressStep() const { return _progressStep; }
  // The window and the display while they exist.
  TutorialTalk* talk() const { return _talk.get(); }
  TutorialProgress* progress() const { return _progress.get(); }

  // Layouts of the window and the display, Japanese and Korean.
  static constexpr const char* kTalkLayout = "Prefabs/Tutorial/TutorialTalk";
  static constexpr const char* kTalkLayoutKr = "Prefabs/Tutorial/TutorialTalkKr";
  static constexpr const char* kProgressLayout = "Prefabs/Tutorial/TutorialProgress";
  static constexpr const char* kProgressLayoutKr = "Prefabs/Tutorial/TutorialProgressKr";
  // The talk window's modal layer: above the pages, below the popups.
  static constexpr const char* kTalkModalLayer = "tutorial talk";
  static constexpr int kTalkModalLayerOrder = 50;
  // The machine's count; None without a machine.
  TutorialStep currentStep() const;
  // The stage held now; null without one.
  const ITutorialStep* heldStep() const { return _stepMachine ? _stepMachine->Step() : nullptr; }

 private:
  friend class Util::Singleton<TutorialManager>;
  TutorialManager() = default;

  void InitializeUserTutorial(TutorialStep step);
  void EndTutorial();
  void CreateTalk();
  void CreateProgress();
  void DestroyTalk();

  bool _runState = false;
  std::unique_ptr<TutorialStepMachine> _stepMachine;
  Engine::Handle<TutorialTalk> _talk;
  std::int32_t _talkStep = 0;
  Engine::Handle<TutorialProgress> _progress;
  TutorialProgressStep _progressStep = TutorialProgressStep::None;
};

// Installs what the layers below the tutorial ask of it
// (Game::TutorialSeams), each call handed to the one TutorialManager; the
// app's start-up calls it once.
void InstallTutorialSeams();

}  // namespace Velmo::Tutorial

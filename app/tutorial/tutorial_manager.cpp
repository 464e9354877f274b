#include "app/tutorial/tutorial_manager.h"

#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/tutorial_seams.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/appli_controller.h"
#include "app/tutorial/tutorial_step_factory.h"
#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/tutorial.h"
#include "net/endpoints/tutorial/tutorial_requests.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Tutorial {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// The tutorial lesson the first stages show as cleared or in play.
constexpr int kTutorialLessonId = 2;
constexpr const char* kTutorialLessonTable = "tutorial/lesson";

}  // namespace

bool TutorialManager::HasAnyStep() {
  const TutorialManager& self = instance();
  return self._stepMachine && self._stepMachine->HasAnyStep();
}

TutorialStep TutorialManager::currentStep() const {
  return _stepMachine ? _stepMachine->CurrentStep() : TutorialStep::None;
}

void TutorialManager::Initialize(std::int32_t progressedStep) {
  // Kept as sent: the factory makes no stage for a value outside 0 to 9,
  // and the seeding compares the number.
  Initialize(static_cast<TutorialStep>(progressedStep), &TutorialStepFactory::CreateStep);
}

void TutorialManager::Initialize(TutorialStep step, TutorialStepMachine::StepMaker maker) {
  _stepMachine = std::make_unique<TutorialStepMachine>(step, std::move(maker));
  InitializeUserTutorial(step);
}

void TutorialManager::InitializeUserTutorial(TutorialStep step) {
  Player::UserLesson& lessons = Player::UserData::Lesson();
  if (static_cast<std::int32_t>(step) >= static_cast<std::int32_t>(TutorialStep::BeforeLesson)) {
    Player::UserMemoryTutorialStory story;
    story.readMasterId = kTutorialLessonId;
    Player::UserData::Memory().Story.Tutorial.push_back(story);
    Logic::TutorialLesson lesson;
    lesson.masterId = kTutorialLessonId;
    lesson.isClear = 1;
    lessons.Tutorial.push_back(lesson);
    return;
  }
  const auto table =
      App::AppliController::LoadMasterDataFromResources<::DTO::DTOTutorialLessonContainer>(kTutorialLessonTable);
  const ::DTO::DTOTutorialLesson* row = table ? table->Item(kTutorialLessonId) : nullptr;
  if (!row) return;
  Logic::TutorialLesson lesson;
  lesson.masterId = kTutorialLessonId;
  lesson.colorPoint = row->maxColorPoint;
  lessons.Tutorial.push_back(lesson);
}

void TutorialManager::StartTutorial() {
  if (_stepMachine) _stepMachine->StartTutorial();
  _runState = true;
}

void TutorialManager::UpdateStep() {
  if (!_stepMachine || !_stepMachine->HasAnyStep() || !_runState) return;
  _stepMachine->Update();
  // A nested call may already have ended the tutorial.
  if (_stepMachine && !_stepMachine->HasAnyStep() && _runState) EndTutorial();
}

void TutorialManager::EndTutorial() {
  _runState = false;
  DestroyTalk();
  // No stage is held now, so the record is written again.
  App::AppliSaveData::set_isClearTutorial(1);
  App::AppliSaveData::set_needToPlayMovieOnDownloading(true);
  DisplayBackToTitlePopup();
}

void TutorialManager::UpdateStep(TutorialHook hook) {
  if (_stepMachine && _stepMachine->AwaitsHook(hook)) UpdateStep();
}

void TutorialManager::UpdateStep(TutorialTrigger trigger) {
  if (_stepMachine && _stepMachine->AwaitsTrigger(trigger)) UpdateStep();
}

void TutorialManager::OnInAnimationFinish(std::string_view page) {
  // Only the page the waiting state expects: another page that comes in
  // meanwhile (a popup's page, a history step) leaves the stage where it is.
  if (!_stepMachine || !_stepMachine->NeedUpdateIfSceneChanged()) return;
  const std::string_view awaited = _stepMachine->AwaitedPage();
  if (!awaited.empty() && awaited != page) return;
  UpdateStep();
}

void TutorialManager::SendStep(TutorialStep step) {
  auto request = App::AppliAPIManager::CreateRequest<API::TutorialProgressRequest>();
  if (!request) return;
  API::TutorialStepPost post;
  post.step = static_cast<std::int32_t>(step);
  request->SetData(post);
  request->Send([](const auto&) { instance().UpdateStep(TutorialTrigger::Report); }, nullptr);
}

namespace {

// A copy of the layout in the UI language, above every page.
template <class T>
Engine::Handle<T> MakeTopLevel(const char* layoutPath, const char* layoutPathKr) {
  const bool korean = App::AppliSaveData::GetUILanguage() == ::DTO::Accessor::MessageMasterAccessor::LANGUAGE_KOREAN;
  const Engine::Prototype layout = Engine::Resources::Load(korean ? layoutPathKr : layoutPath);
  if (!layout) {
    Engine::Console::Warning(std::string("The tutorial layout is missing: ") + (korean ? layoutPathKr : layoutPath));
    return {};
  }
  Engine::Runtime& runtime = Engine::Runtime::Current();
  Engine::GameObject* copy = runtime.Instantiate(*layout, nullptr);
  if (!copy) return {};
  runtime.DontDestroyOnLoad(copy);
  return Engine::Handle<T>(copy->GetComponent<T>());
}

void DestroyObjectOf(Engine::Component* component) {
  if (component) Engine::Runtime::Current().Destroy(component->gameObject());
}

}  // namespace

void TutorialManager::CreateTalk() {
  _talk = MakeTopLevel<TutorialTalk>(kTalkLayout, kTalkLayoutKr);
  if (!_talk) return;
  // While a talk shows, its window covers the page: only its own screen and
  // the element it lifts take taps. A popup opened meanwhile is above it.
  Engine::UIDriver::SetModalLayer(kTalkModalLayer, kTalkModalLayerOrder, [window = _talk]() -> Engine::GameObject* {
    TutorialTalk* talk = window.get();
    return talk && talk->gameObject()->activeInHierarchy() ? talk->gameObject() : nullptr;
  });
}

void TutorialManager::CreateProgress() {
  _progress = MakeTopLevel<TutorialProgress>(kProgressLayout, kProgressLayoutKr);
}

void TutorialManager::ShowTalk(std::int32_t talkStep, std::int32_t charaId) {
  if (!_talk) {
    if (!_runState) return;
    CreateTalk();
  }
  _talkStep = talkStep;
  TutorialTalk* talk = _talk.get();
  if (!talk) {
    // Without a window the talk can show nothing: it ends as an empty one.
    UpdateStep(TutorialTrigger::Talk);
    return;
  }
  talk->gameObject()->SetActive(true);
  talk->Initialize(talkStep, charaId);
}

void TutorialManager::HideTalk() {
  if (TutorialTalk* talk = _talk.get()) talk->gameObject()->SetActive(false);
}

bool TutorialManager::isTalkShown() const {
  const TutorialTalk* talk = _talk.get();
  return talk && talk->gameObject()->activeSelf();
}

void TutorialManager::DestroyTalk() {
  // A lifted element goes back to its page first, so it is not taken away
  // with the window.
  if (TutorialTalk* talk = _talk.get()) talk->ClearTarget();
  DestroyObjectOf(_talk.get());
  _talk = {};
  Engine::UIDriver::SetModalLayer(kTalkModalLayer, kTalkModalLayerOrder, nullptr);
}

void TutorialManager::ShowProgress(TutorialProgressStep step) {
  if (!_progress) {
    if (!_runState) return;
    CreateProgress();
  }
  _progressStep = step;
  TutorialProgress* progress = _progress.get();
  if (!progress) return;
  progress->gameObject()->SetActive(true);
  progress->Initialize(step);
}

void TutorialManager::ShowProgressAtPosition(TutorialProgress::SliderPosition sliderPosition, bool isShow) {
  if (TutorialProgress* progress = _progress.get()) progress->ShowSliderAtPosition(sliderPosition, isShow);
}

void TutorialManager::HideProgress() {
  if (TutorialProgress* progress = _progress.get()) progress->gameObject()->SetActive(false);
}

bool TutorialManager::isProgressShown() const {
  const TutorialProgress* progress = _progress.get();
  return progress && progress->gameObject()->activeSelf();
}

float TutorialManager::ProgressValue(TutorialProgressStep step) {
  return static_cast<float>(step) / static_cast<float>(kTutorialProgressStepCount - 1);
}

void TutorialManager::DestroyComponents() {
  _runState = false;
  // Both go, each on its own: a display left without a window would stay
  // over the title.
  DestroyTalk();
  DestroyObjectOf(_progress.get());
  _progress = {};
  // The held stage goes too: the title must save the settings and answer
  // the back key, and the next login rebuilds the machine from the server.
  _stepMachine.reset();
}

void InstallTutorialSeams() {
  Game::TutorialSeams::Install({
      .hasAnyStep = [] { return TutorialManager::HasAnyStep(); },
      .hideTalk = [] { TutorialManager::instance().HideTalk(); },
      .destroyComponents = [] { TutorialManager::instance().DestroyComponents(); },
      .initialize = [](std::int32_t progressedStep) { TutorialManager::instance().Initialize(progressedStep); },
      .startTutorial = [] { TutorialManager::instance().StartTutorial(); },
  });
}

void TutorialManager::DisplayBackToTitlePopup() {
  UI::MessagePopup::Param param;
  param.title = MessageMasterAccessor::GetMessage(MessageDefine::message_confirm);
  param.message = MessageMasterAccessor::GetMessage(MessageDefine::data_add_download_message);
  param.negativeButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::dialog_critical_error_button);
  UI::PopupManager::instance().OpenMessagePopup(param, [] { Game::AppliSceneManager::instance().BackTopPage(); });
}

}  // namespace Velmo::Tutorial

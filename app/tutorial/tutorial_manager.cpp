#include "app/tutorial/tutorial_manager.h"

#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/boot/appli_controller.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_step_factory.h"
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
  _talkExists = false;
  _talkShown = false;
  // No stage is held now, so the record is written again.
  App::AppliSaveData::set_isClearTutorial(1);
  App::AppliSaveData::set_needToPlayMovieOnDownloading(true);
  DisplayBackToTitlePopup();
}

void TutorialManager::UpdateStep(TutorialHook hook) {
  if (_stepMachine && _stepMachine->AwaitsHook(hook)) UpdateStep();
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
  request->Send([](const auto&) { instance().UpdateStep(); }, nullptr);
}

void TutorialManager::ShowTalk(std::int32_t talkStep, std::int32_t charaId) {
  static_cast<void>(charaId);
  if (!_talkExists && !_runState) return;
  _talkExists = true;
  _talkShown = true;
  _talkStep = talkStep;
}

void TutorialManager::HideTalk() { _talkShown = false; }

void TutorialManager::ShowProgress(TutorialProgressStep step) {
  if (!_progressExists && !_runState) return;
  _progressExists = true;
  _progressShown = true;
  _progressStep = step;
}

void TutorialManager::HideProgress() { _progressShown = false; }

float TutorialManager::ProgressValue(TutorialProgressStep step) {
  return static_cast<float>(step) / static_cast<float>(kTutorialProgressStepCount - 1);
}

void TutorialManager::DestroyComponents() {
  _runState = false;
  _talkExists = _talkShown = false;
  _progressExists = _progressShown = false;
  // The held stage goes too: the title must save the settings and answer
  // the back key, and the next login rebuilds the machine from the server.
  _stepMachine.reset();
}

void TutorialManager::DisplayBackToTitlePopup() {
  UI::MessagePopup::Param param;
  param.title = MessageMasterAccessor::GetMessage(MessageDefine::message_confirm);
  param.message = MessageMasterAccessor::GetMessage(MessageDefine::data_add_download_message);
  param.negativeButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::dialog_critical_error_button);
  UI::PopupManager::instance().OpenMessagePopup(param, [] { Game::AppliSceneManager::instance().BackTopPage(); });
}

}  // namespace Velmo::Tutorial

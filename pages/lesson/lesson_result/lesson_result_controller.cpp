/*
 * Drives the lesson result page from its creation to the page that follows. Create builds the
 * result data, connects the buttons, hides all parts and asks for the background; whether that
 * loads or fails, OnBackgroundDone ends the loading state and shows the first part.
 * UpdateComponent is the one step forward: it skips a running animation or brings up the next part
 * in the queue that has something to show. Update takes that step for parts that move on by
 * themselves. With the queue used up the end and retry buttons appear, and each leads to another
 * page.
 */
#include "pages/lesson/lesson_result/lesson_result_controller.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/lesson_param.h"
#include "app/navigation/page_params.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download_asset_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/point_recovery.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Lesson {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::AppliSceneManager;

}  // namespace

void LessonResultController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultController>("LessonResultController")
      .Field("_componentQueue", &LessonResultController::_componentQueue)
      .Field("_endButton", &LessonResultController::_endButton)
      .Field("_retryButton", &LessonResultController::_retryButton)
      .Field("_screenButton", &LessonResultController::_screenButton)
      .Field("_background", &LessonResultController::_background)
      .Field("_lpText", &LessonResultController::_lpText);
}

void LessonResultController::Create(std::shared_ptr<LessonResultParam> param) {
  // A missing parameter becomes a default one, so the rest of the page can read _param and _data
  // without checking.
  _param = param ? std::move(param) : std::make_shared<LessonResultParam>();
  _data = MakeResultData(*_param);
  // Stays false until OnBackgroundDone, which each path out of Create has to reach.
  set_isLoadingFinish(false);
  if (Engine::Text* text = _lpText.get()) {
    text->text = MessageMasterAccessor::GetMessage(MessageDefine::form_cost, std::to_string(_data.stage.Master().cost));
  }
  // Listeners and download callbacks may fire after the page is gone, so they hold this handle
  // instead of the bare pointer.
  const Engine::Handle<LessonResultController> self(this);
  const auto connect = [&self](const Engine::Handle<UI::ButtonBase>& handle, void (LessonResultController::*action)()) {
    UI::ButtonBase* button = handle.get();
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (LessonResultController* page = self.get()) (page->*action)();
    });
  };
  connect(_endButton, &LessonResultController::End);
  connect(_retryButton, &LessonResultController::Retry);
  connect(_screenButton, &LessonResultController::OnClickedScreen);
  if (Engine::Image* background = _background.get()) background->gameObject()->SetActive(false);
  for (const auto* button : {&_endButton, &_retryButton}) {
    if (UI::ButtonBase* b = button->get()) b->gameObject()->SetActive(false);
  }
  // Parts are hidden before the first one is shown, so whatever the layout left active does not
  // appear out of turn.
  for (const auto& component : _componentQueue) {
    if (LessonResultComponent* c = component.get()) c->Hide();
  }
  App::AppliSaveData::CountReviewScore(App::ReviewType::CompleteLesson);
  const std::string path = App::PathUtils::GetLessonBackgroundPath(_data.stage.Master().bg);
  // A background that does not load still lets the result show: waiting
  // for it would leave the player on a page that never fades in.
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  // A background the catalog does not list is not asked for: its download
  // error would send the player to the title.
  if (!downloads.FindDownloadAssetInfo(path)) {
    OnBackgroundDone(false, "");
    return;
  }
  downloads.LoadFromCacheOrDownload(
      path,
      [self, path](const Networking::DownloadAsset::LoadBundleData& /*data*/) {
        if (LessonResultController* page = self.get()) page->OnBackgroundDone(true, path);
      },
      Networking::DownloadAsset::TextErrorCallback([self](const std::string& /*error*/) {
        if (LessonResultController* page = self.get()) page->OnBackgroundDone(false, "");
      }));
}

void LessonResultController::OnBackgroundDone(bool loaded, const std::string& sprite) {
  // The first outcome wins. A second pass would call UpdateComponent again and skip or replace the
  // part just shown.
  if (_started) return;
  _started = true;
  set_isLoadingFinish(true);
  if (Engine::Image* background = _background.get()) {
    background->gameObject()->SetActive(loaded);
    if (loaded) background->sprite = sprite;
  }
  UpdateComponent();
}

LessonResultComponent* LessonResultController::DequeueComponent() {
  while (_next < _componentQueue.size()) {
    // The position moves on for missing entries too and never goes back, so each entry is offered
    // once.
    LessonResultComponent* component = _componentQueue[_next++].get();
    if (component) return component;
  }
  return nullptr;
}

void LessonResultController::UpdateComponent() {
  // A running animation uses up the whole call: one tap finishes it, and only the next one changes
  // the part.
  if (LessonResultComponent* current = _currentComponent.get(); current && current->IsPlayingAnimation()) {
    current->SkipAnimation();
    return;
  }
  LessonResultComponent* found = nullptr;
  // Parts with nothing to show are used up on the way: with no story unlocked, a queue of
  // characters, stories, missions goes from the characters straight to the missions.
  while (LessonResultComponent* candidate = DequeueComponent()) {
    if (candidate->IsNeedShow(_data)) {
      found = candidate;
      break;
    }
  }
  if (found) {
    found->Show(_data);
    // The new part is shown before the old one is hidden. The comparison keeps a part listed twice
    // in a row from being hidden right after its Show.
    if (LessonResultComponent* previous = _currentComponent.get(); previous && previous != found) previous->Hide();
    _currentComponent = Engine::Handle<LessonResultComponent>(found);
    return;
  }
  ShowButtons();
  if (UI::ButtonBase* screen = _screenButton.get()) screen->gameObject()->SetActive(false);
  // The last part is not hidden and stays behind the buttons. Clearing the handle stops Update,
  // which would otherwise call UpdateComponent on every frame for a finished part that moves on by
  // itself.
  _currentComponent = Engine::Handle<LessonResultComponent>();
}

void LessonResultController::Update() {
  LessonResultComponent* current = _currentComponent.get();
  if (current && !current->IsPlayingAnimation() && current->IsAutoUpdate()) UpdateComponent();
}

void LessonResultController::ShowButtons() {
  if (UI::ButtonBase* end = _endButton.get()) end->gameObject()->SetActive(true);
  // Retry is held back while a tutorial step is left, so the end button is the only way on and End
  // can report the step.
  if (UI::ButtonBase* retry = _retryButton.get())
    retry->gameObject()->SetActive(!Velmo::Tutorial::TutorialManager::HasAnyStep());
}

void LessonResultController::End() {
  if (Velmo::Tutorial::TutorialManager::HasAnyStep())
    Velmo::Tutorial::TutorialManager::instance().UpdateStep(Velmo::Tutorial::TutorialHook::LessonResultEnded);
  // A resumed event lesson would end on the event's top page, which this
  // client does not have (opening it fails to the title): it ends on the
  // event's stages like a fresh one.
  auto param = std::make_shared<App::LessonListParam>();
  param->lessonType = _data.stage.lessonType;
  param->chapterId = _data.stage.Master().chapterId;
  param->eventId = _data.stage.eventId;
  AppliSceneManager::instance().ChangePageSceneHistory(kListPage, param);
}

void LessonResultController::Retry() {
  // Points equal to the cost are enough: 10 points start a lesson that costs 10, while 9 open the
  // recovery popup and leave the page as it is.
  if (Logic::LessonPoint() < _data.stage.Master().cost) {
    UI::PopupManager::instance().OpenPointRecoveryPopup(kPointType);
    return;
  }
  // Repeats the lesson with the same deck, event and skip setting, taken from the result data and
  // not from what the player has selected since.
  auto param = std::make_shared<LessonParam>();
  param->lessonId = _data.stage.lessonId;
  param->deckNo = _data.deckNo;
  param->lessonType = _data.stage.lessonType;
  param->eventId = _data.stage.eventId;
  param->skip = _data.skip;
  AppliSceneManager::instance().ChangePageScene(kLessonPage, param);
}

}  // namespace Velmo::Pages::Lesson

/*
 * Switches one page between a chapter list and a stage list and routes taps on their items. Create
 * picks the first list from the parameter, and afterwards the tabs, the list events and the
 * footer's back button all go through ShowChapterList and ShowStageList. Those two keep
 * `_listType` and `_lessonType` in step with what is visible, and both use the pair to ignore a
 * request for the list already shown. A stage tap leads to the running lesson, to a confirm popup
 * or to the detail page, and a story tap leads through a popup to the story or album page.
 */
#include "pages/lesson/lesson_list/lesson_list_controller.h"

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/lesson_detail_param.h"
#include "app/navigation/lesson_param.h"
#include "app/navigation/story_param.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "engine/anim/tweens.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "pages/lesson/shared/lesson_list_rules.h"
#include "player/logic/lesson_progress_rules.h"
#include "player/logic/level_rules.h"
#include "player/logic/memory_marks.h"
#include "player/logic/running_status.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"

namespace Velmo::Pages::Lesson {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using EnumList::LessonType;
using Game::AppliSceneManager;

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

void Toast(std::int32_t id) { UI::SimpleMessage::Create(Message(id)); }

}  // namespace

void LessonListController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonListController>("LessonListController")
      .Field("_chapterList", &LessonListController::_chapterList)
      .Field("_stageList", &LessonListController::_stageList)
      .Field("_mainTab", &LessonListController::_mainTab)
      .Field("_dailyTab", &LessonListController::_dailyTab)
      .Field("_eventTab", &LessonListController::_eventTab)
      .Field("_dailyLock", &LessonListController::_dailyLock)
      .Field("_screenMask", &LessonListController::_screenMask);
}

void LessonListController::Create(std::shared_ptr<App::LessonListParam> param) {
  // The page waits for no download, so it counts as loaded from the start.
  set_isLoadingFinish(true);
  if (LessonStageList* stages = _stageList.get()) stages->Initialize();
  if (App::Header::exists()) {
    App::Header::instance().SetVisible(true);
    App::Header::instance().ChangeType(App::HeaderType::Title);
  }
  SetHeaderTitle(LessonType::MAIN);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  ConnectTabs();

  // The defaults stand for the main chapter list. They stay in force when there is no parameter,
  // when its type is NONE and when it asks for daily lessons that are still locked; in the last
  // case the lock popup opens over the main list.
  Logic::Chapter chapter(0, 0, LessonType::MAIN);
  LessonType type = LessonType::MAIN;
  std::int32_t chapterId = -1;
  if (param && param->lessonType != LessonType::NONE) {
    if (param->lessonType == LessonType::DAILY && Logic::IsLimitationContent()) {
      OpenDailyLockMessagePopup();
    } else {
      type = param->lessonType;
      chapterId = param->chapterId;
      chapter = Logic::Chapter(param->chapterId, param->eventId, type);
    }
  }
  // The footer is shared between pages, so its back action is taken over here and given up in
  // OnDestroy. A list opened on an event leaves the action as it is.
  if (type != LessonType::EVENT && UI::Footer::exists()) {
    const Engine::Handle<LessonListController> self(this);
    UI::Footer::instance().backButtonAction = [self] {
      if (LessonListController* page = self.get()) page->OnClickFooterBackButton();
    };
  }
  // A chapter or an event opens its stages directly. For example, chapterId 4 shows the stages of
  // chapter 4, and eventId 7 shows that event's stages whatever the chapterId; chapterId -1 with
  // eventId 0 shows the chapter list.
  if (chapterId < 0 && chapter.eventId < 1) {
    ShowChapterList(type, param && param->showLastChapter);
  } else {
    ShowStageList(chapter.type, chapter);
  }
  if (Engine::GameObject* lock = _dailyLock.get()) lock->SetActive(Logic::IsLimitationContent());
  const bool eventOnly = chapter.eventId > 0;
  for (const auto* tab : {&_mainTab, &_dailyTab}) {
    if (App::TabButton* button = tab->get()) button->gameObject()->SetActive(!eventOnly);
  }
  // The event tab shows only on a list opened on an event (from the event's
  // top page), and then alone.
  _eventId = eventOnly ? chapter.eventId : 0;
  if (App::TabButton* button = _eventTab.get()) button->gameObject()->SetActive(eventOnly);
  ShowReleaseNotice(param && param->showStorySaveMessage);
}

// Connects the tabs and both lists once, from Create. The listeners hold a handle to the page, so
// a call that arrives after the page is gone does nothing.
void LessonListController::ConnectTabs() {
  const Engine::Handle<LessonListController> self(this);
  const auto connect = [](const Engine::Handle<App::TabButton>& tab, std::function<void()> action) {
    App::TabButton* button = tab.get();
    if (!button) return;
    if (App::Badge* badge = button->Badge()) badge->gameObject()->SetActive(false);
    if (UI::ButtonBase* base = button->Button()) base->onClick.AddListener(std::move(action));
  };
  connect(_mainTab, [self] {
    if (LessonListController* page = self.get()) page->ShowChapterList(LessonType::MAIN, false);
  });
  connect(_dailyTab, [self] {
    if (LessonListController* page = self.get()) page->ShowChapterList(LessonType::DAILY, false);
  });
  connect(_eventTab, [self] {
    if (LessonListController* page = self.get()) {
      // `_eventId` is read at the tap and not captured, because Create sets it only after
      // ConnectTabs has run. Chapter 0 with an event id addresses the event as a whole.
      page->ShowStageList(LessonType::EVENT, Logic::Chapter(0, page->_eventId, LessonType::EVENT));
    }
  });
  if (LessonChapterList* chapters = _chapterList.get()) {
    chapters->OnSelectChapterItemEvent.AddListener([self](Logic::Chapter& chapter) {
      if (LessonListController* page = self.get()) page->OnSelectChapterItem(chapter);
    });
  }
  if (LessonStageList* stages = _stageList.get()) {
    stages->OnClickStageItemEvent.AddListener([self](Logic::Stage& stage) {
      if (LessonListController* page = self.get()) page->OnClickStageItem(stage);
    });
    stages->OnClickStoryItemEvent.AddListener([self](Logic::Stage& stage) {
      if (LessonListController* page = self.get()) page->OnClickStoryItem(stage);
    });
  }
}

// The title is the same for each type; only the key of the tips changes, and types other than
// daily and event share the chapter list's key.
void LessonListController::SetHeaderTitle(LessonType type) {
  if (!App::Header::exists()) return;
  const char* tips = type == LessonType::DAILY   ? "LessonDaily"
                     : type == LessonType::EVENT ? "LessonEvent"
                                                 : "LessonChapterList";
  App::Header::instance().SetTitle(Message(MessageDefine::lesson_title), std::string(tips), 0);
}

void LessonListController::ShowReleaseNotice(bool showStorySaveMessage) {
  App::AppliNotifyObject& notice = App::AppliSaveData::notifyLesson();
  // The unlock popup takes precedence over the plain toast. With the flag set, the toast about the
  // saved story comes from the popup's button; otherwise it shows at once, if the caller asked for
  // it.
  if (notice.notify) {
    UI::MessagePopup::Param popup;
    popup.title = Message(MessageDefine::lesson_chapter_unlock_title);
    popup.message = Message(MessageDefine::lesson_chapter_unlock);
    popup.positiveButtonTitle = Message(MessageDefine::message_close);
    UI::PopupManager::instance().OpenMessagePopup(popup, [] {
      Toast(MessageDefine::lesson_story_saved);
      UI::PopupManager::instance().Clear();
    });
    // Cleared and saved as soon as the popup is opened, without waiting for its button, so the
    // next visit does not announce the same unlock again.
    notice.notify = false;
    App::AppliSaveData::Save();
  } else if (showStorySaveMessage) {
    Toast(MessageDefine::lesson_story_saved);
  }
}

void LessonListController::ShowChapterList(LessonType type, bool showLast) {
  // A tap on the tab whose chapters are already shown is ignored, so the list is not reloaded and
  // its animation does not restart.
  if (_listType == ListType::CHAPTER_LIST && _lessonType == type) return;
  // Checked before any state changes: a locked daily tab leaves the current list, tab selection
  // and header as they were.
  if (type == LessonType::DAILY && Logic::IsLimitationContent()) {
    OpenDailyLockMessagePopup();
    return;
  }
  _listType = ListType::CHAPTER_LIST;
  _lessonType = type;
  SwitchTabButtonSelected(type);
  if (LessonChapterList* chapters = _chapterList.get()) chapters->gameObject()->SetActive(true);
  if (LessonStageList* stages = _stageList.get()) stages->gameObject()->SetActive(false);
  if (LessonChapterList* chapters = _chapterList.get()) {
    chapters->SetData(type, showLast);
    chapters->PlayStartAnimation();
  }
  SetHeaderTitle(type);
}

void LessonListController::ShowStageList(LessonType type, Logic::Chapter chapter) {
  // Compares the type and not the chapter. That is enough because chapters are picked from the
  // chapter list, and showing it has already changed `_listType`; picking chapter 2 after chapter
  // 1 therefore still gets through.
  if (_listType == ListType::STAGE_LIST && _lessonType == type) return;
  _listType = ListType::STAGE_LIST;
  _lessonType = type;
  SwitchTabButtonSelected(type);
  if (LessonChapterList* chapters = _chapterList.get()) chapters->gameObject()->SetActive(false);
  LessonStageList* stages = _stageList.get();
  if (!stages) return;
  stages->gameObject()->SetActive(true);
  stages->SetData(chapter);
  // The mask goes up before the animation is started and its end callback takes it down. In the
  // reverse order, an animation that ended at once would leave the mask up.
  if (Engine::GameObject* mask = _screenMask.get()) mask->SetActive(true);
  const Engine::Handle<LessonListController> self(this);
  stages->PlayStartAnimation([self] {
    LessonListController* page = self.get();
    if (!page) return;
    if (Engine::GameObject* mask = page->_screenMask.get()) mask->SetActive(false);
    // Outside a tutorial the callback has nothing more to do. The step is checked again in the
    // delayed part, since the tutorial may have moved on or ended in between.
    if (!Velmo::Tutorial::TutorialManager::HasAnyStep()) return;
    // Told on the next frame, once the tap that showed the list has run its
    // course: a talk that tap ends moves the stage on first.
    Engine::Tweens::Value(0, 1, 0, [](float) {}).SetIgnoreTimeScale(true).OnComplete([] {
      if (Velmo::Tutorial::TutorialManager::HasAnyStep())
        Velmo::Tutorial::TutorialManager::instance().UpdateStep(Velmo::Tutorial::TutorialHook::LessonStageListShown);
    });
  });
}

void LessonListController::SwitchTabButtonSelected(LessonType type) {
  // Tutorial lessons are listed under the main tab. A type that matches none of the three tests
  // leaves all tabs unselected.
  const bool main = type == LessonType::MAIN || type == LessonType::TUTORIAL;
  if (App::TabButton* tab = _mainTab.get()) tab->SetIsSelected(main);
  if (App::TabButton* tab = _dailyTab.get()) tab->SetIsSelected(type == LessonType::DAILY);
  if (App::TabButton* tab = _eventTab.get()) tab->SetIsSelected(type == LessonType::EVENT);
}

void LessonListController::OpenDailyLockMessagePopup() {
  UI::PopupManager::instance().OpenMessagePopup(Message(MessageDefine::unlock_title),
                                                Message(MessageDefine::lesson_daily_unlock_condition));
}

// Goes back one level at a time: from the stages to the chapters of the same type, and from the
// chapters to the previous page. The guard in ShowChapterList does not stop the first step,
// because `_listType` is still STAGE_LIST.
void LessonListController::OnClickFooterBackButton() {
  if (_listType == ListType::STAGE_LIST) {
    ShowChapterList(_lessonType, false);
    return;
  }
  AppliSceneManager::instance().HistoryPopBackScene();
}

// Stages ----------------------------------------------------------------------

void LessonListController::OnClickStageItem(Logic::Stage& stage) {
  // The rules decide from the tapped stage what the tap means; this method only carries out the
  // answer.
  switch (LessonListRules::RouteStageTap(stage)) {
    case LessonListRules::StageTap::Resume: ResumeStage(stage); break;
    case LessonListRules::StageTap::OfferGiveUp: {
      const Player::UserLessonStatus* running = Logic::GetLessonStatus();
      // Giving up needs a running lesson to name in the popup. Without one there is nothing to
      // cancel, and the tap opens the detail page as usual.
      if (!running) {
        ToStageDetail(stage);
        break;
      }
      CancelInterruptedStageConfirmPopup(
          Logic::Stage(running->lessonId, running->eventId, static_cast<LessonType>(running->lessonType)), stage);
      break;
    }
    case LessonListRules::StageTap::Detail: ToStageDetail(stage); break;
  }
}

// Goes straight to the lesson page, past the detail page and its start checks. The deck is the one
// the running lesson was begun with, or 0 if no lesson status is found.
void LessonListController::ResumeStage(Logic::Stage& stage) {
  auto param = std::make_shared<LessonParam>();
  param->lessonId = stage.lessonId;
  const Player::UserLessonStatus* running = Logic::GetLessonStatus();
  param->deckNo = running ? running->deckNo : 0;
  param->lessonType = stage.lessonType;
  param->eventId = stage.eventId;
  AppliSceneManager::instance().ChangePageScene(kLessonPage, param);
}

void LessonListController::ToStageDetail(Logic::Stage& stage) {
  auto param = std::make_shared<LessonDetailParam>();
  param->lessonId = stage.lessonId;
  param->type = stage.lessonType;
  param->eventId = stage.eventId;
  AppliSceneManager::instance().ChangePageSceneHistory(kDetailPage, param);
}

// Both stages are taken by value and copied into the callbacks, because the player answers long
// after the tap's own stage reference has ended. The callbacks are `mutable` since ResumeStage and
// ToStageDetail take a non-const stage.
void LessonListController::CancelInterruptedStageConfirmPopup(Logic::Stage interrupted, Logic::Stage next) {
  UI::MessagePopup::Param popup;
  popup.title = Message(MessageDefine::dialog_lesson_end_confirm);
  popup.message =
      MessageMasterAccessor::GetMessage(MessageDefine::dialog_lesson_end_confirm_text, interrupted.GetTitle());
  popup.negativeButtonTitle = Message(MessageDefine::message_cancel);
  popup.middleButtonTitle = Message(MessageDefine::dialog_lesson_end_confirm_return_game);
  popup.positiveButtonTitle = Message(MessageDefine::dialog_lesson_end_confirm_new_game);
  const Engine::Handle<LessonListController> self(this);
  // The callbacks stand in the order of the labels set above: cancel, return to the interrupted
  // lesson, give it up for the new one. Each closes the popup first.
  UI::PopupManager::instance().OpenMessagePopup(
      popup, [] { UI::PopupManager::instance().Clear(); },
      [self, interrupted]() mutable {
        UI::PopupManager::instance().Clear();
        if (LessonListController* page = self.get()) page->ResumeStage(interrupted);
      },
      [self, next]() mutable {
        UI::PopupManager::instance().Clear();
        auto request = App::AppliAPIManager::CreateRequest<API::LessonRetireRequest>();
        if (!request) return;
        // Errors go to the central error handling.
        request->Send(
            [self, next](const auto& /*response*/) mutable {
              // The new stage opens only once the retire request has been answered with success.
              // On an error the player stays on the list and the interrupted lesson is not passed
              // over.
              if (LessonListController* page = self.get()) page->ToStageDetail(next);
            },
            nullptr);
      });
}

namespace {

// The story page's parameter for a story stage: during a tutorial step the
// stage's story is a tutorial story that hands back to the tutorial; else
// the stage's main story, after which the lesson list shows its chapter.
std::shared_ptr<Pages::Story::StoryParam> StoryParamFor(Logic::Stage& stage, bool tutorial) {
  auto param = std::make_shared<Pages::Story::StoryParam>();
  if (tutorial) {
    param->type = Pages::Story::StoryParam::Tutorial;
    param->storyId = stage.Master().storyId;
    param->fromScene = Pages::Story::StoryParam::FromScene::Tutorial;
    return param;
  }
  param->type = Pages::Story::StoryParam::Main;
  param->chapterId = stage.Master().chapterId;
  param->lessonId = stage.lessonId;
  param->fromScene = Pages::Story::StoryParam::FromScene::Lesson;
  // Worked out before the story is played, while the read state is still the old one: a first
  // reading gives true and the list later shows the saved message, a repeat gives false.
  param->showStorySaveMessageOnLessonList = !Logic::IsAlreadyReadMainStory(stage.Master().storyId);
  param->isFromMemory = false;
  return param;
}

}  // namespace

// Tries three cases in order. A tutorial step offers its story without a cancel label, an unread
// memory story of the player's gender sends the player to the album first, and otherwise the
// stage's main story is offered.
void LessonListController::OnClickStoryItem(Logic::Stage& stage) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) {
    UI::MessagePopup::Param popup;
    popup.title = Message(MessageDefine::play_story);
    popup.message = Message(MessageDefine::play_story_confirm);
    popup.positiveButtonTitle = Message(MessageDefine::message_ok);
    // The parameter is built now and captured, so the callback does not need the `stage`
    // reference, which may no longer be valid when the button is pressed. The main story popup
    // below does the same.
    popups.OpenMessagePopup(popup, [param = StoryParamFor(stage, true)] {
      AppliSceneManager::instance().ChangePageScene(kStoryPage, param);
    });
    return;
  }
  if (Logic::HasUnreadMemoryMainStoryGender(App::AppliSaveData::gender())) {
    // Gender 1 selects the male wording and any other value the female one.
    const std::int32_t who =
        App::AppliSaveData::gender() == 1 ? MessageDefine::profile_user_male : MessageDefine::profile_user_female;
    popups.OpenMessagePopup(
        Message(MessageDefine::main_story_title),
        MessageMasterAccessor::GetMessage(MessageDefine::common_read_story_before, Message(who)),
        [] { UI::PopupManager::instance().Clear(); },
        [] {
          UI::PopupManager::instance().Clear();
          AppliSceneManager::instance().ChangePageSceneHistory(kAlbumPage, std::make_shared<App::AlbumTopParam>());
        });
    return;
  }
  popups.OpenMessagePopup(
      Message(MessageDefine::play_story), Message(MessageDefine::play_story_confirm),
      [] { UI::PopupManager::instance().Clear(); },
      [param = StoryParamFor(stage, false)] {
        UI::PopupManager::instance().Clear();
        AppliSceneManager::instance().ChangePageScene(kStoryPage, param);
      });
}

void LessonListController::OnDestroy() {
  // The action belongs to this page, so it must not stay on the shared footer after the page is
  // gone. The footer itself may already have been destroyed, hence the check.
  if (UI::Footer::exists()) UI::Footer::instance().backButtonAction = nullptr;
}

}  // namespace Velmo::Pages::Lesson

/*
 * Plays one story: Create resolves the parameter to a master row, reports the start for main and
 * event stories, and loads the script bundle. The script waits in _pendingScript until Update
 * passes it to OnScriptLoaded, whose load end starts the story. The end or a confirmed skip goes
 * through SendEndAPI to NextPage, which leaves by the way the opener named; an error goes through
 * Fail and a popup to the same NextPage. _endSent, _leaving and _failure keep these steps from
 * running twice. Meanwhile Update copies the story screen's state into the layout each frame.
 */
#include "pages/story/story/story_top_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/download_param.h"
#include "app/navigation/memory_params.h"
#include "app/navigation/page_params.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/date_time_util.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_ranking_story_requests.h"
#include "net/endpoints/memory/memory_requests.h"
#include "net/endpoints/tutorial/tutorial_requests.h"
#include "player/store/user_data.h"
#include "story/play/story_manager.h"
#include "story/play/story_text_controllers.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"
#include "ui/post_position.h"

namespace Velmo::Pages::Story {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::Story::StoryManager;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;
using Networking::DownloadAsset::TextErrorCallback;

Game::AppliSceneManager& Navigator() { return Game::AppliSceneManager::instance(); }

// Sends one request and runs `done` when it succeeds; failures are the API
// client's (its central policy answers them).
template <class Request, class Post>
void Send(std::shared_ptr<Request> request, const Post& post, const std::function<void()>& done) {
  if (!request) return;
  request->SetData(post);
  request->Send(
      [done](const auto&) {
        if (done) done();
      },
      nullptr);
}

}  // namespace

void StoryTopController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<StoryTopController>("StoryTopController")
      .Field("storyBoard", &StoryTopController::storyBoard)
      .Field("_nameText", &StoryTopController::_nameText)
      .Field("_lineText", &StoryTopController::_lineText)
      .Field("_titleText", &StoryTopController::_titleText)
      .Field("_titleChapterText", &StoryTopController::_titleChapterText)
      .Field("_titleEpisodeText", &StoryTopController::_titleEpisodeText)
      .Field("_titleKindText", &StoryTopController::_titleKindText)
      .Field("_titleImages", &StoryTopController::_titleImages)
      .Field("_messageButton", &StoryTopController::_messageButton)
      .Field("_titleButton", &StoryTopController::_titleButton)
      .Field("_frontImageButton", &StoryTopController::_frontImageButton)
      .Field("_skipButton", &StoryTopController::_skipButton)
      .Field("_autoButton", &StoryTopController::_autoButton)
      .Field("_backButton", &StoryTopController::_backButton)
      .Field("_logButton", &StoryTopController::_logButton)
      .Field("_autoStopButton", &StoryTopController::_autoStopButton)
      .Field("_hideButton", &StoryTopController::_hideButton)
      .Field("_menuButton", &StoryTopController::_menuButton)
      .Field("_logCloseButton", &StoryTopController::_logCloseButton)
      .Field("_showMessageMask", &StoryTopController::_showMessageMask)
      .Field("_bgFront", &StoryTopController::_bgFront)
      .Field("_bgBack", &StoryTopController::_bgBack)
      .Field("_members", &StoryTopController::_members)
      .Field("_frontImage", &StoryTopController::_frontImage)
      .Field("_frontPicture", &StoryTopController::_frontPicture)
      .Field("_namePlate", &StoryTopController::_namePlate)
      .Field("_nextIcon", &StoryTopController::_nextIcon)
      .Field("_autoImage", &StoryTopController::_autoImage)
      .Field("_menu", &StoryTopController::_menu)
      .Field("_menuPanel", &StoryTopController::_menuPanel)
      .Field("_logArea", &StoryTopController::_logArea)
      .Field("_logContent", &StoryTopController::_logContent)
      .Field("_logEntry", &StoryTopController::_logEntry);
  // The screen that storyBoard points to is registered along with the page, since
  // RegisterStoryPageTypes names only the page and the list cell.
  Game::Story::StoryRoot::RegisterLayoutType();
}

std::string StoryTopController::ScriptBundleName(int storyType, int scriptId, int gender) {
  static constexpr const char* kFolders[] = {"main", "chara", "card", "tutorial", "event"};
  // Kind 3, script 12 and gender 1 give "partial/script/story/card/12_01". A kind outside 1 to 5
  // falls back to "main", and a gender other than 1 takes the "_02" script.
  const char* folder = storyType >= 1 && storyType <= 5 ? kFolders[storyType - 1] : "main";
  return std::string("partial/script/story/") + folder + "/" + std::to_string(scriptId) + (gender == 1 ? "_01" : "_02");
}

void StoryTopController::ConnectButtons() {
  Engine::Handle<StoryTopController> self(this);
  // Skips a button the layout lacks. The click looks the page and its screen up anew, and is
  // dropped until the screen is initialized, so an early tap cannot reach a story that is not
  // loaded.
  const auto connect = [&self](UI::ButtonBase* button, void (Game::Story::StoryRoot::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      StoryTopController* page = self.get();
      Game::Story::StoryRoot* root = page ? page->storyBoard.get() : nullptr;
      if (root && root->initialized()) (root->*action)();
    });
  };
  connect(_messageButton.get(), &Game::Story::StoryRoot::OnClickMessageNext);
  connect(_titleButton.get(), &Game::Story::StoryRoot::OnClickTitleNext);
  connect(_frontImageButton.get(), &Game::Story::StoryRoot::OnClickFrontImageNext);
  connect(_skipButton.get(), &Game::Story::StoryRoot::OnClickSkip);
  connect(_autoButton.get(), &Game::Story::StoryRoot::OnClickAuto);
  connect(_backButton.get(), &Game::Story::StoryRoot::OnClickBack);
  connect(_logButton.get(), &Game::Story::StoryRoot::OnClickLog);
  // Start and stop of auto share one toggle; ShowMenu shows whichever of the two buttons fits the
  // present state.
  connect(_autoStopButton.get(), &Game::Story::StoryRoot::OnClickAuto);
  connect(_hideButton.get(), &Game::Story::StoryRoot::OnClickHide);
  connect(_menuButton.get(), &Game::Story::StoryRoot::OnClickMenu);
  connect(_logCloseButton.get(), &Game::Story::StoryRoot::OnClickHideLog);
  connect(_showMessageMask.get(), &Game::Story::StoryRoot::OnClickShowFromHide);
}

void StoryTopController::Create(std::shared_ptr<StoryParam> param) {
  // An absent parameter becomes a default one, as the methods below read _param without a check.
  _param = param ? std::move(param) : std::make_shared<StoryParam>();
  // Stays false until the script is handed to the story or Fail runs; the native back button is
  // ignored meanwhile.
  set_isLoadingFinish(false);
  ConnectButtons();
  if (App::Header::exists()) App::Header::instance().SetVisible(false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  Initialize();
}

void StoryTopController::Initialize() {
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().StopBGM();
  Engine::Handle<StoryTopController> self(this);
  Navigator().SetOnNativeBackButton([self] {
    if (auto* page = self.get()) page->OnNativeBackButton();
  });
  StoryManager& manager = StoryManager::instance();
  // Provisional values from the opener. The master row replaces both further down, so they last
  // only if the lookup fails.
  manager.chapterId = std::to_string(_param->chapterId);
  manager.storyTitle = _param->title;

  int masterId = _param->storyId;
  if (_param->type == StoryParam::Main && _param->lessonId > 0) {
    // A main story opened from a lesson takes its master id from the lesson row: if lesson 12
    // names story 40, 40 is resolved and the parameter's own storyId is not used.
    masterId = Game::MasterDataAccessor::lessonMain().Find(_param->lessonId).storyId;
  }
  // A row without a script id is refused too, as the script bundle's name is built from it.
  if (!ResolveStory(masterId, _param->charaId, _param->eventId, _param->type, _identity) || _identity.storyId == 0) {
    Fail("no story of kind " + std::to_string(_param->type) + " with the id " + std::to_string(masterId));
    return;
  }
  manager.MasterId = _identity.masterId;
  manager.StoryId = _identity.storyId;
  manager.CharaId = _param->charaId;
  manager.StoryType = _param->type;
  manager.storyTitle = _identity.title;
  manager.chapterId = _identity.chapter;
  manager.EpisodeId = _identity.episode;
  if (_param->type == StoryParam::Tutorial) MarkTutorialRead();

  // Main and event stories open only after their start report succeeded. The other kinds, and all
  // kinds once the service has ended, open at once without a report.
  const bool reportStart = !App::DateTimeUtil::IsInTermServiceEnd() &&
                           (_param->type == StoryParam::Main || _param->type == StoryParam::Event);
  if (!reportStart) {
    StoryOpen();
    return;
  }
  API::MemoryStoryPost::StartPostObject post;
  post.eventId = _param->eventId;
  post.id = _identity.masterId;
  const auto open = [self] {
    if (auto* page = self.get()) page->StoryOpen();
  };
  if (_param->type == StoryParam::Main) {
    Send(App::AppliAPIManager::CreateRequest<API::MemoryStoryMainStartRequest>(), post, open);
  } else {
    Send(API::EventAPIFactory::CreateRequest<API::EventMemoryStoryStartRequest>(_param->eventId), post, open);
  }
}

// The read mark moves forward only: a replay of an earlier story leaves it.
void StoryTopController::MarkTutorialRead() {
  auto& read = Player::UserData::Memory().Story.Tutorial;
  // Only the first entry is kept up: with 3 read, playing 2 leaves it and playing 4 makes it 4.
  if (read.empty()) {
    read.push_back({_identity.masterId});
  } else if (read.front().readMasterId < _identity.masterId) {
    read.front().readMasterId = _identity.masterId;
  }
}

void StoryTopController::StoryOpen() {
  StoryManager& manager = StoryManager::instance();
  manager.FirstName = Player::UserData::firstName().value_or("");
  manager.LastName = Player::UserData::lastName().value_or("");
  int gender = Player::UserData::gender();
  // After the end of service the opener may choose the script's gender; 0 there keeps the user's
  // own.
  if (App::DateTimeUtil::IsInTermServiceEnd() && _param->gender > 0) gender = _param->gender;
  const std::string bundle = ScriptBundleName(_param->type, _identity.storyId, gender);
  Engine::Handle<StoryTopController> self(this);
  // Shared by both callbacks and the waiting routine, since all of them can outlast this call.
  auto answered = std::make_shared<bool>(false);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [self, answered, bundle](const LoadBundleData& data) {
        *answered = true;
        auto* page = self.get();
        if (!page) return;
        auto loader = data.assetBundleLoader();
        auto asset =
            loader ? std::dynamic_pointer_cast<Engine::TextAsset>(loader->LoadAsset(Engine::AssetType::Text)) : nullptr;
        // Covers a missing loader, a missing asset and an asset that is not text, as each leaves
        // the pointer null.
        if (!asset) {
          page->Fail("the bundle " + bundle + " holds no script");
          return;
        }
        // Loaded on the next frame, outside the delivery layer's callback:
        // the story's own picture loads start from there.
        page->_pendingScript = std::string(asset->text());
      },
      TextErrorCallback([self, answered](const std::string& text) {
        *answered = true;
        if (auto* page = self.get()) page->Fail(text);
      }));
  // If the cache answered during the call above, answered is already true and the routine ends
  // without effect.
  StartRoutine(WaitForScript(answered));
}

// A script that never arrives ends the wait with the error path.
Engine::Routine StoryTopController::WaitForScript(std::shared_ptr<bool> answered) {
  Engine::WaitForSecondsRealtime wait(kScriptWaitSeconds);
  co_await wait;
  if (!*answered) Fail("the story script did not arrive");
}

void StoryTopController::OnScriptLoaded(const std::string& script) {
  Game::Story::StoryRoot* root = storyBoard.get();
  if (!root) {
    Fail("the page has no story screen");
    return;
  }
  // Set before the load, so the screen has its sound, language and text helpers by the time the
  // story uses them.
  Game::Story::StoryServices& services = root->services();
  services.playSE = [](const std::string& cue) { App::AppliSoundManager::instance().PlaySE(cue); };
  services.playVoice = [](const std::string& cue) { App::AppliSoundManager::instance().PlayVoice(cue); };
  services.playBGM = [](const std::string& cue) { App::AppliSoundManager::instance().PlayBGM(cue); };
  services.stopBGM = [] {
    if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().StopBGM();
  };
  services.uiLanguage = [] { return App::AppliSaveData::GetUILanguage(); };
  services.koreanFixUp = [](const std::string& text) { return HangulUtils::PostPosition::Replace(text); };
  Engine::Handle<StoryTopController> self(this);
  // The loader keeps the error callback after this call returns (missing
  // pictures are reported while they load), so the first error it names
  // is held beside the callback, not on this frame's stack.
  auto refused = std::make_shared<std::string>();
  // The load can be refused at once or go on with missing pictures. false means refused; the first
  // error text is then the reason given to Fail, which puts in its own wording if there was none.
  const bool loading = StoryManager::instance().LoadStoryFromPage(
      std::to_string(_identity.storyId), script, root,
      [self] {
        if (auto* page = self.get()) page->OnStoryLoadEnd();
      },
      [refused](const std::string& text) {
        // Missing pictures leave the story playable; they are only logged.
        if (refused->empty()) *refused = text;
        Engine::Console::Warning(text);
      });
  set_isLoadingFinish(true);
  if (!loading) Fail(*refused);
}

void StoryTopController::OnStoryLoadEnd() {
  StoryManager& manager = StoryManager::instance();
  Engine::Handle<StoryTopController> self(this);
  // The menu's skip is routed here, so the confirmation and the end report come before the page is
  // left.
  if (auto* menu = storyBoard ? storyBoard->menuHandler() : nullptr) {
    menu->OnClickSkipCallBack = [self] {
      if (auto* page = self.get()) page->OnClickSkip();
    };
  }
  // SendEndAPI measures playTime from here, so the loading is not counted.
  _startTime = Engine::Time::time();
  // Opens the way for OnClickSkip; set before StartStory so that a skip works from the first line.
  _started = true;
  manager.StartStory([self] {
    auto* page = self.get();
    if (!page) return;
    // 0 reports a story played to its end. NextPageLater runs as a routine of the page, so it is
    // started only if the page still exists when the server has answered.
    page->SendEndAPI(0, [self] {
      auto* owner = self.get();
      if (!owner) return;
      owner->StartRoutine(owner->NextPageLater());
    });
  });
}

// The pause between a story's last line and the next page; real time, so a
// changed time scale does not stretch it.
Engine::Routine StoryTopController::NextPageLater() {
  Engine::WaitForSecondsRealtime wait(kNextPageDelaySeconds);
  co_await wait;
  NextPage();
}

void StoryTopController::OnClickSkip() {
  // A skip makes sense only between the start and the end report; after that the page is already
  // on its way out.
  if (!_started || _endSent || _leaving) return;
  UI::MessagePopup::Param param;
  param.title = MessageMasterAccessor::GetMessage(MessageDefine::play_story);
  param.message = MessageMasterAccessor::GetMessage(MessageDefine::story_skip_confirm);
  param.negativeButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_cancel);
  param.positiveButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_ok);
  Engine::Handle<StoryTopController> self(this);
  UI::PopupManager::instance().OpenMessagePopup(param, nullptr, [self] {
    auto* page = self.get();
    if (!page) return;
    // A skip before the first line has been counted is still a skip.
    const int at = std::max(1, StoryManager::instance().LineCount());
    page->SendEndAPI(at, [self] {
      if (auto* p = self.get()) p->NextPage();
    });
  });
}

void StoryTopController::OnNativeBackButton() {
  if (!isLoadingFinish()) return;
  if (StoryManager::exists()) StoryManager::instance().OnClickSkip();
}

void StoryTopController::SendEndAPI(int skippedAt, const std::function<void()>& done) {
  // The story may reach its end while the skip question is open. The first report wins, and a
  // later call returns without running done, so NextPage is not asked for twice.
  if (_endSent) return;
  _endSent = true;
  API::MemoryStoryPost::EndPostObjectWithCharaId post;
  post.eventId = _param->eventId;
  post.id = _identity.masterId;
  post.SetClosed(skippedAt != 0, skippedAt);
  // Seconds to whole milliseconds, the rest cut off: 12.5 becomes 12500.
  post.playTime = static_cast<std::int32_t>((Engine::Time::time() - _startTime) * 1000.0);
  post.isCollection = _param->isFromMemory ? 1 : 0;
  post.charaId = _param->charaId;
  // The same object seen as its base, so Send passes the plain type to requests that take no
  // charaId.
  const API::MemoryStoryPost::EndPostObject& plain = post;
  const bool ended = App::DateTimeUtil::IsInTermServiceEnd();
  switch (_param->type) {
    case StoryParam::Main:
      if (!ended) return Send(App::AppliAPIManager::CreateRequest<API::MemoryStoryMainEndRequest>(), plain, done);
      break;
    case StoryParam::Chara:
      // Checked ahead of the end of service, so a tutorial's story is reported even then.
      if (Velmo::Tutorial::TutorialManager::HasAnyStep()) {
        API::TutorialMemoryPost tutorial;
        // Copies the filled base part into the tutorial post, which then needs just its step.
        static_cast<API::MemoryStoryPost::EndPostObjectWithCharaId&>(tutorial) = post;
        tutorial.step = 6;
        return Send(App::AppliAPIManager::CreateRequest<API::TutorialMemoryRequest>(), tutorial, done);
      }
      if (!ended) return Send(App::AppliAPIManager::CreateRequest<API::MemoryStoryCharaEndRequest>(), post, done);
      break;
    case StoryParam::Card:
      if (!ended) return Send(App::AppliAPIManager::CreateRequest<API::MemoryStoryCardEndRequest>(), post, done);
      break;
    case StoryParam::Tutorial:
      if (!ended) return Send(App::AppliAPIManager::CreateRequest<API::TutorialStoryEndRequest>(), plain, done);
      break;
    case StoryParam::Event:
      if (!ended) {
        return Send(API::EventAPIFactory::CreateRequest<API::EventMemoryStoryEndRequest>(_param->eventId), plain, done);
      }
      break;
    default: break;
  }
  // Reached without a request, after the end of service or for an unlisted kind; done then runs
  // directly.
  if (done) done();
}

void StoryTopController::NextPage() {
  if (_leaving) return;
  // Set before any navigation: it stops a second page change, a new skip question and a late Fail.
  _leaving = true;
  // Needs a main story whose row asks for the ending movie and save data that has no mark of it
  // yet. The movie then takes the place of the return to the opener's page.
  const bool endingMovie =
      _param->type == StoryParam::Main && _identity.playEndingMovie && !App::AppliSaveData::hasPlayedEndingMovie();
  if (endingMovie) {
    if (StoryManager::exists()) StoryManager::instance().ReleaseStoryController();
    auto movie = std::make_shared<AppDownload::MovieParam>();
    movie->path = kEndingMoviePath;
    movie->movieName = MessageMasterAccessor::GetMessage(MessageDefine::ending_movie);
    // Marked played only when it began: a movie that did not load (or was
    // skipped before it began) also ends, and stays owed.
    movie->onEnded = [weak = std::weak_ptr<AppDownload::MovieParam>(movie)] {
      // onEnded lives inside the parameter, so a shared pointer captured here would make the
      // parameter own itself. The movie page holds it while the action runs, so lock finds it.
      if (auto shown = weak.lock(); shown && shown->played) {
        App::AppliSaveData::set_hasPlayedEndingMovie(true);
        App::AppliSaveData::Save();
      }
      Game::AppliSceneManager::instance().BackTopPage();
    };
    Navigator().ChangePageScene("movie", movie);
    return;
  }
  switch (_param->fromScene) {
    case StoryParam::FromScene::Lesson: {
      auto lessons = std::make_shared<App::LessonListParam>();
      lessons->lessonType = ::EnumList::LessonType::MAIN;
      lessons->chapterId = _param->chapterId;
      lessons->showStorySaveMessage = _param->showStorySaveMessageOnLessonList;
      Navigator().ChangePageScene(kLessonListPage, lessons);
      break;
    }
    case StoryParam::FromScene::MemoryMember: {
      auto member = std::make_shared<App::MemoryMemberParam>();
      member->charaId = _param->charaId;
      Navigator().ChangePageSceneHistory(App::MemoryMemberParam::kPageName, member);
      break;
    }
    case StoryParam::FromScene::MemoryMemberCard: {
      auto cards = std::make_shared<App::MemoryMemberCardStoryParam>();
      cards->charaId = _param->charaId;
      Navigator().ChangePageScene(App::MemoryMemberCardStoryParam::kPageName, cards);
      break;
    }
    case StoryParam::FromScene::Tutorial:
      // No page change is asked for here; the tutorial manager gets the story trigger instead.
      Velmo::Tutorial::TutorialManager::instance().UpdateStep(Velmo::Tutorial::TutorialTrigger::Story);
      break;
    case StoryParam::FromScene::EventTop:
      Navigator().ChangePageSceneHistory("event/top/index", _param->nextSceneChangeParam);
      break;
    case StoryParam::FromScene::STORY_VIEWER: Navigator().ChangePageScene(kPageName, _param); break;
    default: Navigator().HistoryPopBackScene(); break;
  }
  if (StoryManager::exists()) StoryManager::instance().ReleaseStoryController();
}

void StoryTopController::Fail(const std::string& why) {
  // Keeps the first reason. _failure doubles as the mark that a failure was seen, which is why an
  // empty text is replaced below: left empty it would let a second failure in.
  if (_leaving || !_failure.empty()) return;
  _failure = why.empty() ? std::string("the story cannot be played") : why;
  Engine::Console::Error("[StoryTopController] " + _failure);
  // OnScriptLoaded may not have been reached, so the loading is declared over here too.
  set_isLoadingFinish(true);
  _failurePending = true;
}

// The error message opens from the frames, once the page's own opening has
// run (a failure found while the page is created would open it mid-way).
void StoryTopController::OpenFailure() {
  _failurePending = false;
  UI::MessagePopup::Param param;
  param.title = MessageMasterAccessor::GetMessage(MessageDefine::game_error);
  param.message = MessageMasterAccessor::GetMessage(MessageDefine::common_network_error);
  param.negativeButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_ok);
  Engine::Handle<StoryTopController> self(this);
  // Answering the popup leaves through NextPage, the same way out as a finished story, but sends
  // no end report.
  UI::PopupManager::instance().OpenMessagePopup(param, [self] {
    if (auto* page = self.get()) page->NextPage();
  });
}

void StoryTopController::Update() {
  if (_failurePending && !Game::SceneManager::instance().isProgressing()) OpenFailure();
  if (_pendingScript) {
    // Taken out and cleared before the call, so the script is started once and a new one could be
    // stored meanwhile.
    std::string script = std::move(*_pendingScript);
    _pendingScript.reset();
    OnScriptLoaded(script);
  }
  ShowScreen();
}

namespace {

void SetShown(Engine::GameObject* object, bool shown) {
  // SetActive is called only on a real change, since ShowScreen comes here every frame.
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

template <class T>
void SetShown(const Engine::Handle<T>& handle, bool shown) {
  if (T* target = handle.get()) SetShown(target->gameObject(), shown);
}

// As a plain function this wins over the template for game object handles, which are passed on
// directly instead of through gameObject().
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) { SetShown(handle.get(), shown); }

Engine::GameObject* ChildNamed(Engine::GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  // Looks at direct children only and returns the first match.
  for (std::size_t i = 0; i < parent->childCount(); ++i) {
    if (parent->GetChild(i)->name() == name) return parent->GetChild(i);
  }
  return nullptr;
}

void SetAnchored(Engine::GameObject* object, float x, float y) {
  auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  if (rect) rect->anchoredPosition = {x, y};
}

}  // namespace

// Mirrors the story screen into the layout: texts, pictures, what is shown.
void StoryTopController::ShowScreen() {
  Game::Story::StoryRoot* root = storyBoard.get();
  if (!root || !root->initialized()) return;
  const Game::Story::StoryScreen& screen = root->screen();
  const auto show = [](const Engine::Handle<Engine::Text>& text, bool shown, const std::string& value) {
    if (text) text->text = shown ? value : std::string();
  };
  show(_nameText, screen.messageArea && screen.namePlate, screen.name);
  show(_lineText, screen.messageArea, screen.line);
  show(_titleText, screen.titleCard, screen.titleText);
  show(_titleChapterText, screen.titleCard, screen.titleTexts.storyId);
  show(_titleEpisodeText, screen.titleCard, screen.titleTexts.chapterId);
  show(_titleKindText, screen.titleCard, screen.titleTexts.storyType);
  for (std::size_t i = 0; i < _titleImages.size(); ++i) {
    // imageIndex 2 shows just the third picture. The entry at index 0 is never shown, so a value
    // of 0 leaves the card without a picture.
    const bool shown = screen.titleCard && i != 0 && static_cast<int>(i) == screen.titleTexts.imageIndex;
    SetShown(_titleImages[i].get(), shown);
  }
  SetShown(_titleButton, screen.titleCard);
  SetShown(_messageButton, screen.messageArea);
  SetShown(_namePlate, screen.messageArea && screen.namePlate);
  SetShown(_nextIcon, screen.messageArea && screen.nextIcon);
  SetShown(_autoImage, screen.messageArea && screen.autoImage);
  ShowStage(screen);
  ShowMenu(screen);
  ShowLog(screen);
}

void StoryTopController::ShowPicture(Engine::Image* image, const Game::Story::StoryScreen& screen,
                                     const std::string& sprite, float alpha) {
  if (!image) return;
  SetShown(image->gameObject(), !sprite.empty());
  // The hidden image keeps its last sprite; the rest is set only for a picture that shows.
  if (sprite.empty()) return;
  image->sprite = sprite;
  // A sprite whose picture is not listed gets the size 0 by 0.
  const auto size = screen.pictures.find(sprite);
  image->spriteWidth = size == screen.pictures.end() ? 0 : size->second.width;
  image->spriteHeight = size == screen.pictures.end() ? 0 : size->second.height;
  image->SetAlpha(alpha);
}

void StoryTopController::ShowStage(const Game::Story::StoryScreen& screen) {
  // An invisible back picture is passed as an empty name, which makes ShowPicture switch it off
  // instead of drawing it at alpha 0.
  ShowPicture(_bgBack.get(), screen, screen.bgBackAlpha > 0 ? screen.bgBack : std::string(), screen.bgBackAlpha);
  ShowPicture(_bgFront.get(), screen, screen.bgFront, screen.bgFrontAlpha);
  // Members: the slot's parent stands at its place; a show raises it above
  // the others; the picture fades in with the show; one overlay per effect.
  std::array<std::size_t, 4> order{0, 1, 2, 3};
  // Draw orders 5, 1, 3, 1 give the slots 1, 3, 2, 0. The sort is stable, so slots with equal
  // values keep their order and do not swap from frame to frame.
  std::stable_sort(order.begin(), order.end(), [&screen](std::size_t a, std::size_t b) {
    return screen.members[a].drawOrder < screen.members[b].drawOrder;
  });
  for (std::size_t slot = 0; slot < _members.size() && slot < screen.members.size(); ++slot) {
    Engine::GameObject* parent = _members[slot].get();
    if (!parent) continue;
    const Game::Story::StoryMemberSlot& member = screen.members[slot];
    SetShown(parent, member.shown);
    // A hidden slot keeps its old place and picture until it is shown again.
    if (!member.shown) continue;
    SetAnchored(parent, member.x, member.y);
    Engine::GameObject* picture = ChildNamed(parent, "Picture");
    ShowPicture(picture ? picture->GetComponent<Engine::Image>() : nullptr, screen,
                member.hasPicture ? member.spriteName : std::string(), member.showProgress);
    Engine::GameObject* effects = ChildNamed(parent, "Effect");
    for (std::size_t i = 0; effects && i < effects->childCount(); ++i) {
      // Effects count from 1: effect 2 shows the child at index 1, and 0 shows none.
      SetShown(effects->GetChild(i), static_cast<int>(i) + 1 == member.effect);
    }
  }
  for (std::size_t i = 0; i < order.size() && i < _members.size(); ++i) {
    // Placed from the lowest up, so the slot with the highest draw order ends last among them and
    // is drawn over the others.
    if (Engine::GameObject* parent = _members[order[i]].get()) parent->SetSiblingIndex(static_cast<int>(i));
  }
  SetShown(_frontImage, screen.frontImage);
  if (screen.frontImage) ShowPicture(_frontPicture.get(), screen, screen.frontPicture, 1);
  SetShown(_frontImageButton, screen.frontImage && screen.toNextMask);
  // The message box shakes for a moment at each shake of its line.
  if (screen.shakes != _shakesShown) {
    _shakesShown = screen.shakes;
    _shakeLeft = kShakeSeconds;
  }
  if (Engine::GameObject* box = _messageButton ? _messageButton->gameObject() : nullptr) {
    _shakeLeft = std::max(0.0, _shakeLeft - Engine::Time::deltaTime());
    // Swings up to 8 units to either side; with 0.1 left it is 8 times sin 6, about -2.2. At 0 the
    // offset is exactly 0, so the box comes back to its place.
    const float offset = _shakeLeft > 0 ? static_cast<float>(8.0 * std::sin(_shakeLeft * 60.0)) : 0.0f;
    if (auto* rect = box->GetComponent<Engine::RectTransform>()) rect->anchoredPosition.x = offset;
  }
}

void StoryTopController::ShowMenu(const Game::Story::StoryScreen& screen) {
  SetShown(_menu, screen.menuArea);
  SetShown(_menuPanel, !screen.menuFolded);
  SetShown(_autoButton, !screen.autoOn);
  SetShown(_autoStopButton, screen.autoOn);
  SetShown(_backButton, screen.backButton);
  SetShown(_showMessageMask, screen.showMessageMask);
}

// Each line played adds one entry to the log's list; opening it scrolls to
// the end.
void StoryTopController::ShowLog(const Game::Story::StoryScreen& screen) {
  Engine::GameObject* content = _logContent.get();
  Engine::GameObject* entry = _logEntry.get();
  // _logShown goes on from the last frame: with 3 entries shown and 5 lines logged, Entry4 and
  // Entry5 are added.
  for (; content && entry && _logShown < screen.log.size(); ++_logShown) {
    const Game::Story::StoryLogText& line = screen.log[_logShown];
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*entry, content);
    // Leaving by break does not raise _logShown, so the same line is tried again next frame.
    if (!copy) break;
    copy->SetName("Entry" + std::to_string(_logShown + 1));
    copy->SetActive(true);
    Engine::GameObject* name = ChildNamed(copy, "Name");
    if (auto* text = name ? name->GetComponent<Engine::Text>() : nullptr) text->text = line.name;
    SetShown(name, !line.name.empty());
    Engine::GameObject* serif = ChildNamed(copy, "Serif");
    if (auto* text = serif ? serif->GetComponent<Engine::Text>() : nullptr) text->text = line.serif;
  }
  Engine::GameObject* area = _logArea.get();
  // Read before SetShown below changes the state; afterwards an opening could no longer be told
  // from an open log.
  const bool opening = area && screen.logArea && !area->activeSelf();
  SetShown(area, screen.logArea);
  Engine::GameObject* list = opening ? ChildNamed(area, "List") : nullptr;
  // 0 is the bottom. Setting it only on opening leaves the reader free to scroll afterwards.
  if (auto* scroll = list ? list->GetComponent<Engine::ScrollRect>() : nullptr)
    scroll->SetVerticalNormalizedPosition(0);
}

void StoryTopController::OnDestroy() {
  // Covers a page removed without going through NextPage; after NextPage it is a second call.
  if (StoryManager::exists()) StoryManager::instance().ReleaseStoryController();
}

}  // namespace Velmo::Pages::Story

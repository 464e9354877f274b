/*
 * Drives the work game page from its opening to the change to the result page. Create asks for the
 * pictures, StartPlay tries the movie, and StartMachine builds the state manager, which is given
 * this page to show its views on. Several callbacks and time limits compete to move the page on,
 * so each stage is guarded to happen once: _started for StartPlay, _stateManager for StartMachine,
 * _left for Leave. Views are copies of layout templates, and _current ties the latest copy to the
 * callback that destroys it.
 */
#include "pages/work/game/work_controller.h"

#include <set>
#include <typeinfo>

#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/message_master_accessor.h"
#include "net/game/api_manager.h"
#include "pages/work/game/work_end_request.h"
#include "pages/work/game/work_movie.h"
#include "pages/work/game/work_result_builder.h"
#include "pages/work/shared/work_error_popup.h"
#include "player/event/event_master_rules.h"
#include "player/logic/work_logic.h"
#include "player/records/work.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Work {

namespace {

using Engine::Handle;
using Logic::WorkLogic;

// One below Work1, so that adding a row type lands on its track: type 1 gives Work1, type 3 the id
// two above it.
constexpr int kWorkBgmBase = static_cast<int>(::EnumList::BGM::Work1) - 1;  // Work1 is type 1

}  // namespace

void WorkController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkController>("WorkController")
      .Field("_body", &WorkController::_body)
      .Field("_background", &WorkController::_background)
      .Field("_readyView", &WorkController::_readyView)
      .Field("_passiveSkillView", &WorkController::_passiveSkillView)
      .Field("_specialEffectCardView", &WorkController::_specialEffectCardView)
      .Field("_appealChanceView", &WorkController::_appealChanceView)
      .Field("_selectAppealMemberView", &WorkController::_selectAppealMemberView)
      .Field("_runningView", &WorkController::_runningView)
      .Field("_activeSkillView", &WorkController::_activeSkillView)
      .Field("_finishView", &WorkController::_finishView)
      .Field("_inSceneMoviePlayer", &WorkController::_inSceneMoviePlayer);
  WorkReadyComponent::RegisterLayoutType();
  WorkFinishComponent::RegisterLayoutType();
  WorkPassiveSkillComponent::RegisterLayoutType();
  PrdWorkSpecialEffectCardComponent::RegisterLayoutType();
  WorkAppealChanceComponent::RegisterLayoutType();
  WorkRunningComponent::RegisterLayoutType();
  WorkActiveSkillComponent::RegisterLayoutType();
  WorkSelectAppealMemberComponent::RegisterLayoutType();
}

void WorkController::RemapReferences(const Engine::ReferenceMap& map) {
  _body.Remap(map);
  _background.Remap(map);
  _readyView.Remap(map);
  _passiveSkillView.Remap(map);
  _specialEffectCardView.Remap(map);
  _appealChanceView.Remap(map);
  _selectAppealMemberView.Remap(map);
  _runningView.Remap(map);
  _activeSkillView.Remap(map);
  _finishView.Remap(map);
  _inSceneMoviePlayer.Remap(map);
}

void WorkController::Create(std::shared_ptr<WorkStartParam> param) {
  // A special work may come with deckNo 0; for other works that means there is no deck to play
  // with, and the page leaves.
  const bool special = param && Logic::EventMasterRules::Get().IsSpecialWork(param->eventId);
  if (!param || (!special && param->deckNo == 0)) {
    // Nothing to play: the player goes back rather than facing an empty page.
    Leave(kHomePage);
    return;
  }
  _param = std::move(param);
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  // Stays false until StartMachine sets it, so each way through the download and the movie has to
  // end there.
  set_isLoadingFinish(false);
  // Only what the catalog lists is asked for: a picture the content lacks
  // leaves the layout's own, rather than the error popup's way to the title.
  std::vector<std::string> paths;
  for (std::string& path : AssetPaths()) {
    if (Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(path)) {
      paths.push_back(std::move(path));
    }
  }
  Handle<WorkController> self(this);
  if (paths.empty()) {
    StartPlay();
    return;
  }
  AppDownload::AppliDownloadAssetManager::instance().DownloadBundle(
      paths,
      [self](const auto&) {
        if (auto* page = self.get()) page->StartPlay();
      },
      [self](const std::string&) {
        AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
        if (auto* page = self.get()) page->StartPlay();
      },
      true);
  // A time limit on the download: if neither callback has come within kLoadWaitSeconds the play
  // starts anyway, and an answer that comes later is stopped by _started. The handle is a
  // parameter, not a capture, because a coroutine lambda's captures die with the lambda object
  // while its parameters are kept in the frame.
  StartRoutine([](Handle<WorkController> page) -> Engine::Routine {
    co_await Engine::WaitForSeconds(kLoadWaitSeconds);
    if (auto* p = page.get(); p && !p->_started) {
      AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
      p->StartPlay();
    }
  }(self));
}

std::vector<std::string> WorkController::AssetPaths() const {
  if (!_param) return {};
  const ::DTO::DTOWork row = Logic::Work::GetDTOWorkMaster(_param->workId, _param->eventId, _param->isEncore);
  std::vector<std::string> paths{App::PathUtils::GetWorkBackgroundPath(row.bg)};
  std::vector<std::int32_t> members;
  WorkLogic::GetPassiveSkillScoreAndMember(_param->workId, _param->eventId, _param->isEncore, _param->deckNo,
                                           static_cast<Player::AttributeType>(_param->attribute), _param->boost,
                                           members);
  // Seeded with the background so that a path is asked for once, even when two members share a
  // picture.
  std::set<std::string> seen(paths.begin(), paths.end());
  for (std::int32_t chara : members) {
    std::string path = App::PathUtils::GetMemberStoryImageFilePath(chara, row.image, row.successExpression);
    if (seen.insert(path).second) paths.push_back(std::move(path));
  }
  return paths;
}

// Once the pictures are in, the work's movie plays when it has one (not for
// a skipped work), and the play starts when the movie begins; without a
// movie, or when the movie fails (it ends at once) or has not begun within
// kLoadWaitSeconds, the play starts with the music.
void WorkController::StartPlay() {
  // Reached from the download's success, its failure, the time limit or directly from Create; the
  // first one wins.
  if (_started) return;
  _started = true;
  const ::DTO::DTOWork row = Logic::Work::GetDTOWorkMaster(_param->workId, _param->eventId, _param->isEncore);
  const std::string background = App::PathUtils::GetWorkBackgroundPath(row.bg);
  if (_background && Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(background))
    App::SpriteUtils::SetSprite(background, _background.get(), nullptr);
  const std::string movie = _param->eventId < 1 ? GetRandomPlayMoviePath(_param->workId)
                                                : GetEventMoviePath(_param->workId, _param->eventId, _param->isEncore);
  App::InSceneMoviePlayer* player = _inSceneMoviePlayer.get();
  if (movie.empty() || _param->skip || !player) {
    StartMachine(true);
    return;
  }
  _moviePath = movie;
  player->gameObject()->SetActive(true);
  Handle<WorkController> self(this);
  player->PlayMovieByPath(
      movie, row.movieName,
      [self] {
        WorkController* page = self.get();
        // A movie that begins after the time limit finds the play already running and changes
        // nothing, so the music is not stopped.
        if (!page || page->_stateManager) return;
        App::AppliSoundManager& sound = App::AppliSoundManager::instance();
        // Taken before StopBGM, while the track is still playing, and before StartMachine, which
        // hands *_param to the state manager. OpenResult uses the id to decide whether music has
        // to be resumed.
        page->_param->stoppedBgmId = sound.GetPlayBGMId();
        page->StartMachine(false);
        sound.StopBGM();
      },
      [self] {
        WorkController* page = self.get();
        if (!page) return;
        if (App::InSceneMoviePlayer* p = page->_inSceneMoviePlayer.get()) p->gameObject()->SetActive(false);
        // No state manager at this point means the movie ended without ever having begun, so the
        // play starts from here.
        if (!page->_stateManager) page->StartMachine(true);
      });
  StartRoutine([](Handle<WorkController> page) -> Engine::Routine {
    co_await Engine::WaitForSeconds(kLoadWaitSeconds);
    if (WorkController* p = page.get(); p && !p->_stateManager) p->StartMachine(true);
  }(self));
}

void WorkController::StartMachine(bool music) {
  if (_stateManager) return;
  Handle<WorkController> self(this);
  // The end's answer may come after the page has gone: it then moves
  // nothing on.
  WorkStateManager::EndSender sendEnd = [self](const WorkStartParam& param,
                                               const std::shared_ptr<App::WorkPlayData>& data,
                                               const std::function<void()>& onSuccess) {
    SendWorkEnd(
        param, data,
        [self, onSuccess] {
          if (self) onSuccess();
        },
        [self](std::weak_ptr<Networking::API::IAPIRequest> request) {
          if (WorkController* page = self.get()) page->OnEndFailed(std::move(request));
        });
  };
  _stateManager = std::make_shared<WorkStateManager>(*_param, *this, std::move(sendEnd));
  // Runs after _stateManager is set, so that anything testing the pointer meanwhile already sees
  // the play as started.
  _stateManager->Create();
  if (music) PlayBGM();
  set_isLoadingFinish(true);
}

void WorkController::OnEndFailed(std::weak_ptr<Networking::API::IAPIRequest> request) {
  // One wait at a time: further failures while it runs add no second popup.
  if (_waitingEndError) return;
  _waitingEndError = true;
  StartRoutine([](Handle<WorkController> page, std::weak_ptr<Networking::API::IAPIRequest> sent) -> Engine::Routine {
    // Settled means the request is no longer queued and no popup is open, or the page is gone. The
    // request is held weakly, so one that has been freed counts as no longer sending.
    const auto settled = [page, sent] {
      if (!page) return true;
      const std::shared_ptr<Networking::API::IAPIRequest> held = sent.lock();
      const bool sending = held && Game::APIManager::instance().IsQueued(*held);
      return !sending && UI::PopupManager::instance().currentPopup() == nullptr;
    };
    co_await Engine::WaitUntil(settled);
    WorkController* p = page.get();
    if (!p) co_return;
    p->_waitingEndError = false;
    // The state can have changed during the wait; once the play is no longer in Finish, the
    // failure does not matter any more and no popup is shown.
    if (!p->_stateManager || p->_stateManager->Current() != WorkStateManager::State::Finish) co_return;
    ShowWorkErrorPopup(::DTO::Accessor::MessageMasterAccessor::GetMessage(kEndFailedText));
  }(Handle<WorkController>(this), std::move(request)));
}

void WorkController::PlayBGM() const {
  App::AppliSoundManager& sound = App::AppliSoundManager::instance();
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) {
    sound.PlayBGM(::EnumList::BGM::Work1);
    return;
  }
  const ::DTO::DTOWork row = Logic::Work::GetDTOWorkMaster(_param->workId, _param->eventId, _param->isEncore);
  if (row.hasMovie == 1 && !row.movieName.empty()) return;
  // Type 5 names its track directly, as only types 1 to 4 are counted from the base; other values,
  // such as 0 or 6, get a random track.
  if (row.type == 5) {
    sound.PlayBGM(::EnumList::BGM::Work5);
  } else if (row.type >= 1 && row.type <= 4) {
    sound.PlayBGM(static_cast<::EnumList::BGM>(kWorkBgmBase + row.type));
  } else {
    sound.PlayRandomWorkBGM();
  }
}

// Copies the template under _body, or under the page itself when the layout has no body, and
// records the copy in _current for Then. A missing template is logged and gives null.
template <class View>
View* WorkController::Make(const Handle<View>& source) {
  if (!source) {
    Engine::Console::Error(std::string("work game layout lacks a view template for ") + typeid(View).name());
    return nullptr;
  }
  Engine::GameObject* parent = _body ? _body.get() : gameObject();
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source->gameObject(), parent);
  copy->SetActive(true);
  _current = Handle<Engine::GameObject>(copy);
  return copy->GetComponent<View>();
}

// Has to be called after Make, since it takes the view from _current. The view is captured at this
// point because done may enter the next state, whose Make overwrites _current; destroying _current
// afterwards would remove the new view and leave the old one. done runs first, so the next view
// can be up before this one goes.
IWorkGameViews::Done WorkController::Then(Done done) {
  Handle<Engine::GameObject> view = _current;
  return [view, done = std::move(done)] {
    if (done) done();
    if (Engine::GameObject* object = view.get()) Engine::Runtime::Current().Destroy(object);
  };
}

// Without a view, done is called directly, so a layout that lacks the template skips the step and
// the play still goes on. The other Show methods that take a Done work the same way.
void WorkController::ShowReady(std::shared_ptr<Player::WorkDeck> deck, Done done) {
  if (auto* view = Make(_readyView)) {
    view->Initialize(Then(std::move(done)), deck);
  } else if (done) {
    done();
  }
}

void WorkController::ShowPassiveSkill(const PassiveSkillInput& input, Done done) {
  if (auto* view = Make(_passiveSkillView)) {
    view->Initialize(input, Then(std::move(done)));
  } else if (done) {
    done();
  }
}

void WorkController::ShowSpecialEffectCard(const SpecialEffectInput& input, Done done) {
  if (auto* view = Make(_specialEffectCardView)) {
    view->Initialize(input, Then(std::move(done)));
  } else if (done) {
    done();
  }
}

void WorkController::ShowAppealChance(const std::vector<Player::Card>& appealCards, Done done) {
  if (auto* view = Make(_appealChanceView)) {
    view->Initialize(Then(std::move(done)), appealCards);
  } else if (done) {
    done();
  }
}

// This view is not wrapped by Then: it stays after a pick until CloseSelectAppealMember destroys
// it. Its handle is therefore kept in _select, which later Make calls leave alone.
void WorkController::ShowSelectAppealMember(std::int32_t turnCount, const std::vector<Logic::AppealCardSet>& sets,
                                            Picked picked) {
  auto* view = Make(_selectAppealMemberView);
  _select = _current;
  if (view) view->Initialize(std::move(picked), turnCount, sets);
}

void WorkController::CloseSelectAppealMember() {
  if (Engine::GameObject* object = _select.get()) Engine::Runtime::Current().Destroy(object);
  _select.reset();
}

void WorkController::ShowRunning(const RunningInput& input, Done done) {
  if (auto* view = Make(_runningView)) {
    view->Initialize(Then(std::move(done)), input);
  } else if (done) {
    done();
  }
}

void WorkController::ShowActiveSkill(const ActiveSkillInput& input, Done done) {
  if (auto* view = Make(_activeSkillView)) {
    view->Initialize(Then(std::move(done)), input);
  } else if (done) {
    done();
  }
}

void WorkController::ShowFinish(Done done) {
  if (auto* view = Make(_finishView)) {
    view->Initialize(Then(std::move(done)));
  } else if (done) {
    done();
  }
}

// The result page is opened with the figures of the end's answer, which
// the saved play keeps; the player record is merged only by the result
// page, so its views still read the values from before the work.
void WorkController::OpenResult() {
  if (_param && _param->stoppedBgmId > 0) App::AppliSoundManager::instance().ResumeBGM();
  std::shared_ptr<App::WorkPlayData> data = App::AppliSaveData::GetWorkPlayData(_param ? _param->eventId : 0);
  Leave(kResultPage, data ? MakeWorkResultParam(*data) : nullptr);
}

// A change asked for while a transition runs waits until the transition is
// over, at most kLeaveWaitSeconds: a transition that never reports its end
// does not keep the player on a page whose play is done.
void WorkController::Leave(const std::string& page, std::shared_ptr<UI::SceneChangeParam> param) {
  // Never set back, so the first destination wins and later calls are dropped.
  if (_left) return;
  _left = true;
  StartRoutine([](std::string name, std::shared_ptr<UI::SceneChangeParam> with) -> Engine::Routine {
    // Lives in the coroutine frame, which stays in place while suspended, so the predicate can
    // hold it by reference. It adds up unscaled frame time, so a slowed or paused game clock does
    // not stretch the limit.
    double waited = 0;
    co_await Engine::WaitUntil([&waited] {
      waited += Engine::Time::unscaledDeltaTime();
      return !Game::SceneManager::exists() || !Game::SceneManager::instance().isProgressing() ||
             waited >= kLeaveWaitSeconds;
    });
    Game::AppliSceneManager::instance().ChangePageScene(name, std::move(with));
  }(page, std::move(param)));
}

// The manager was built with a reference to this page, so the page lets go of it here rather than
// leave it to be used afterwards.
void WorkController::OnDestroy() { _stateManager.reset(); }

}  // namespace Velmo::Pages::Work

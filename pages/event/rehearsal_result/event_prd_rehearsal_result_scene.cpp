/*
 * Drives the page in three stages: Load waits for the background, UpdateComponent walks the queue
 * of parts, and ShowPopups runs the closing popups before OnEnded changes the page. Taps and the
 * per-frame Update both lead to UpdateComponent, which either skips the current part's animation
 * or moves to the next part. _next marks the place in the queue and moves forward only. When the
 * queue is used up, _routineStarted lets the popup routine start once.
 */
#include "pages/event/rehearsal_result/event_prd_rehearsal_result_scene.h"

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/popups/event_result_popups.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/shared/event_prd_popups.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }
// A missing popup manager counts as no popup, so the waits in ShowPopups cannot hang on it.
bool NoPopup() { return !UI::PopupManager::exists() || UI::PopupManager::instance().OpenedPopupCount() == 0; }

}  // namespace

void EventPrdRehearsalResultScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdRehearsalResultScene>("EventPrdRehearsalResultScene")
      .Field("_componentQueue", &EventPrdRehearsalResultScene::_componentQueue)
      .Field("_screenButton", &EventPrdRehearsalResultScene::_screenButton)
      .Field("_background", &EventPrdRehearsalResultScene::_background);
}

void EventPrdRehearsalResultScene::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& part : _componentQueue) part.Remap(map);
  _screenButton.Remap(map);
  _background.Remap(map);
}

void EventPrdRehearsalResultScene::Create(std::shared_ptr<App::EventPrdRehearsalResultParam> param) {
  // A null param becomes a default one, because the methods below read _param without a check.
  _param = param ? std::move(param) : std::make_shared<App::EventPrdRehearsalResultParam>();
  // The image stays hidden until Load has a sprite for it, so a missing or failed background shows
  // no empty picture.
  if (Engine::Image* background = _background.get()) background->gameObject()->SetActive(false);
  if (App::Header::exists()) App::Header::instance().SetVisible(false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  // Parts may be laid out active; hiding them all here lets UpdateComponent reveal them one at a
  // time.
  for (auto& handle : _componentQueue) {
    if (EventPrdRehearsalResultComponent* part = handle.get()) part->Hide();
  }
  if (UI::ButtonBase* screen = _screenButton.get()) {
    const Engine::Handle<EventPrdRehearsalResultScene> self(this);
    screen->onClick.AddListener([self] {
      if (EventPrdRehearsalResultScene* page = self.get()) page->OnClickedScreen();
    });
  }
  StartRoutine(Load());
  App::AppliSaveData::CountReviewScore(App::ReviewType::CompleteLesson);
}

// With no matching rehearsal row, or no download entry for the path, the wait is passed over and
// the parts start at once. A failed download also sets done, so it does not use up the full wait.
Engine::Routine EventPrdRehearsalResultScene::Load() {
  std::string bg;
  for (const auto& row : Game::MasterDataAccessor::eventManager().RehearsalAll(_param->eventId)) {
    if (row.id == _param->rehearsalId) bg = row.bg;
  }
  const std::string path = App::PathUtils::GetWorkBackgroundPath(bg);
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  // Shared with the callbacks, which may run after this routine has timed out and ended; a plain
  // local would be gone by then.
  auto done = std::make_shared<bool>(false);
  if (!bg.empty() && downloads.FindDownloadAssetInfo(path)) {
    const Engine::Handle<EventPrdRehearsalResultScene> self(this);
    downloads.LoadFromCacheOrDownload(
        path,
        [self, path, done](const Networking::DownloadAsset::LoadBundleData&) {
          *done = true;
          // The page is looked up again because it may have closed during the download. The time
          // limit is not checked here, so a picture that comes late is still shown.
          EventPrdRehearsalResultScene* page = self.get();
          if (Engine::Image* image = page ? page->_background.get() : nullptr) {
            image->sprite = path;
            image->gameObject()->SetActive(true);
          }
        },
        Networking::DownloadAsset::TextErrorCallback([done](const std::string&) { *done = true; }));
    // A background that does not come in time is gone without.
    double waited = 0;
    while (!*done && waited < kLoadWaitSeconds) {
      co_await Engine::NextFrame();
      waited += Engine::Time::deltaTime();
    }
  }
  // Opens the way for taps, which OnClickedScreen ignores until now; otherwise an early tap would
  // start the parts before the background wait is over.
  set_isLoadingFinish(true);
  UpdateComponent();
}

void EventPrdRehearsalResultScene::OnClickedScreen() {
  if (isLoadingFinish()) UpdateComponent();
}

// Moves on from a part that asks for it once its animation and popups are done. After the last
// part _currentComponent is empty, so this does nothing while the closing popups run.
void EventPrdRehearsalResultScene::Update() {
  EventPrdRehearsalResultComponent* current = _currentComponent.get();
  if (current && !current->IsPlayingAnimation() && current->IsAutoUpdate()) UpdateComponent();
}

// One call does one thing: it skips a playing part or moves on from a finished one. With the level
// part and the story part queued and no story unlocked, the first call shows the level part, a
// later one passes over the story part and starts the popups.
void EventPrdRehearsalResultScene::UpdateComponent() {
  EventPrdRehearsalResultComponent* current = _currentComponent.get();
  if (current && current->IsPlayingAnimation()) {
    current->SkipAnimation();
    return;
  }
  EventPrdRehearsalResultComponent* next = nullptr;
  while (_next < _componentQueue.size() && !next) {
    // _next moves on for empty handles and unneeded parts too, so no entry is looked at twice.
    EventPrdRehearsalResultComponent* part = _componentQueue[_next++].get();
    if (part && part->IsNeedShow(*_param)) next = part;
  }
  if (!next) {
    // The full-screen button goes away so that taps no longer reach the page during the popups.
    // The last part is not hidden on this path and stays visible behind them.
    if (UI::ButtonBase* screen = _screenButton.get()) screen->gameObject()->SetActive(false);
    _currentComponent.reset();
    if (!_routineStarted) {
      _routineStarted = true;
      StartRoutine(ShowPopups());
    }
    return;
  }
  // The next part is shown before the current one is hidden, so there is no moment with neither.
  next->Show(*_param);
  if (current) current->Hide();
  _currentComponent = next;
}

// One reward whose masterId is among the event's ticket items is enough; an empty reward list
// gives false.
bool EventPrdRehearsalResultScene::IsDroppedEventTicket() const {
  const auto tickets = Game::MasterDataAccessor::eventManager().GetEventTicketList(_param->eventId);
  return std::any_of(_param->rewards.begin(), _param->rewards.end(), [&](const Logic::Reward& reward) {
    return std::any_of(tickets.begin(), tickets.end(), [&](const auto& item) { return item.id == reward.masterId; });
  });
}

// Each popup opens only if it has something to show, and the wait after it holds back the next.
// The conditions are tested in turn, so a rehearsal that brought none of these goes straight to
// OnEnded.
Engine::Routine EventPrdRehearsalResultScene::ShowPopups() {
  const std::int32_t id = _param->eventId;
  std::int32_t maxPoint = 0;
  for (const auto& row : Game::MasterDataAccessor::eventManager().RehearsalAll(id)) {
    if (row.id == _param->rehearsalId) maxPoint = row.maxRoulettePoint;
  }
  const std::int32_t value = Player::UserData::Event().GetRouletteValue(id, _param->rehearsalId);
  // An unchanged value shows neither popup. With a maximum of 10 and 8 before, a value of 9 shows
  // the stamp card and a value of 10 offers the spin. value is read once, before the waits, so at
  // most one of the two branches runs.
  if (value != _param->prevRouletteValue) {
    if (value < maxPoint) {
      _openedPopups.push_back("stamps");
      OpenEventPrdRouletteCounterPopup(value);
      co_await Engine::WaitUntil(NoPopup);
    }
    if (value == maxPoint) {
      _openedPopups.push_back("roulette");
      const std::int32_t rehearsalId = _param->rehearsalId;
      UI::PopupManager::instance().OpenMessagePopup(
          "", Message(MessageDefine::event_producer_rehearsal_roulette_confirmation), [id, rehearsalId] {
            // The offer is popped before the roulette opens; the other way round, Pop would take
            // the roulette. The ids are captured by value, so the callback does not need the page.
            UI::PopupManager::instance().Pop();
            OpenEventPrdRoulettePopup(id, rehearsalId, nullptr);
          });
      co_await Engine::WaitUntil(NoPopup);
    }
  }
  if (_param->addedCenterPoint > 0) {
    _openedPopups.push_back("centerPoints");
    // The added total already includes the extra points, so they are taken off for the first
    // figure: 120 added with 20 extra gives 100, 20 and 120.
    OpenEventPrdPointResultPopup(_param->addedCenterPoint - _param->extendSpecialPoint, _param->extendSpecialPoint,
                                 _param->addedCenterPoint, _param->totalCenterPoint, nullptr);
    co_await Engine::WaitUntil(NoPopup);
  }
  if (IsDroppedEventTicket()) {
    _openedPopups.push_back("tickets");
    App::OpenEventPvrTicketResultPopup(id, _param->rewards);
    co_await Engine::WaitUntil(NoPopup);
  }
  // Rewards given for other reasons are left out of this popup, and it does not open when none
  // remain.
  std::vector<Logic::Reward> pointRewards;
  for (const Logic::Reward& reward : _param->rewards) {
    if (reward.IsEventPointReason()) pointRewards.push_back(reward);
  }
  if (!pointRewards.empty()) {
    _openedPopups.push_back("eventPointRewards");
    UI::ReceiveRewardsResultPopup::Param shown;
    shown.title = Message(MessageDefine::reason_message_type26);
    shown.description = Message(MessageDefine::challenge_reward_status_receive);
    shown.alert = Message(MessageDefine::over_capacity_sent_to_presentbox);
    shown.rewardList = pointRewards;
    UI::PopupManager::instance().OpenReceiveRewardsResultPopup(shown);
    co_await Engine::WaitUntil(NoPopup);
  }
  OnEnded();
}

void EventPrdRehearsalResultScene::OnEnded() {
  auto detail = std::make_shared<App::EventPrdRehearsalDetailParam>();
  detail->eventId = _param->eventId;
  detail->deckNo = _param->deckNo;
  detail->boost = _param->boost;
  // Deck and boost are carried over, but the rehearsal just played is not: 0 goes in its place.
  detail->rehearsalId = 0;
  Game::AppliSceneManager::instance().ChangePageScene(kDetailPage, detail);
}

// The parts are registered along with the page, since its layout queue refers to them.
void RegisterEventRehearsalResultPageTypes() {
  EventPrdRehearsalResultUser::RegisterLayoutType();
  EventPrdRehearsalResultCharaStoryUnlock::RegisterLayoutType();
  EventPrdRehearsalResultScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Event

/*
 * Runs the entry to the event top page as a chain: Create picks the event, the server requests
 * follow one another, the content bundle is loaded and shown, and its ready callback starts the
 * music and the popups. An opening or ending story breaks the chain by leaving the page, with the
 * results so far packed into a new param for the way back. Failures meet in GiveUp, which marks
 * the page and lets Update take the step back later. The callbacks hold a Handle and check it,
 * since the page can be gone when an answer arrives.
 */
#include "pages/event/top/event_top_scene.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/story_param.h"
#include "app/popups/event_guild_benefit_popups.h"
#include "app/popups/event_ranking_popups.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "framework/game/velmo_save_data.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;
using EnumList::EventType;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

double EventTopScene::entryTimeOutSeconds = EventTopScene::kDefaultEntryTimeOutSeconds;

namespace {

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

// A missing popup manager counts as no popup open, so waits on this test end instead of hanging.
bool NoPopupOpen() { return !UI::PopupManager::exists() || UI::PopupManager::instance().OpenedPopupCount() == 0; }

// The rewards of one reason, in the order they came.
std::vector<Logic::Reward> OfReason(const std::vector<Logic::Reward>& rewards, bool (Logic::Reward::*is)() const) {
  std::vector<Logic::Reward> picked;
  std::copy_if(rewards.begin(), rewards.end(), std::back_inserter(picked),
               [is](const Logic::Reward& r) { return (r.*is)(); });
  return picked;
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    // The cast is needed because std::isalnum is undefined for negative char values, which bytes
    // of non-ASCII text can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
  });
}

// An answer without a reward list leaves the collected rewards as they are.
void Append(std::vector<Logic::Reward>& into, const std::optional<std::vector<Logic::Reward>>& rewards) {
  if (rewards) into.insert(into.end(), rewards->begin(), rewards->end());
}

}  // namespace

void EventTopScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventTopScene>("EventTopScene").Field("_container", &EventTopScene::_container);
}

std::string EventTopScene::ContainerBundleName(const ::DTO::DTOEventManager& row) {
  std::string name = EVENT_CONTAINER_PATH_FORMAT;
  // The format has to contain "{0}": without it find gives npos and replace throws
  // std::out_of_range.
  return name.replace(name.find("{0}"), 3, row.moduleName);
}

void EventTopScene::Create(std::shared_ptr<App::EventTopParam> param) {
  // Marks the page as still loading. OnContainerReady or GiveUp sets it back, and until then
  // Update counts the waiting time.
  set_isLoadingFinish(false);
  if (!param || param->eventId <= 0) {
    param = std::make_shared<App::EventTopParam>();
    param->eventId = Events().GetCurrentEvent(EventType::None).id;
  }
  // The record is shared, not copied, so the event id replaced below and the one-shot resets also
  // reach the caller's param.
  _param = param;
  if (param->eventId > 0 && !Events().CanShow(param->eventId))
    param->eventId = Events().GetCurrentEventId(EventType::None);
  // Still 0 here means that there is no current event to fall back on either.
  if (param->eventId <= 0) return GiveUp(true);
  _eventData = Events().Find(param->eventId);
  // The row's module name becomes a bundle name: one that is no plain
  // name (empty, ".", "..", or with anything but letters, digits, "_", "."
  // and "-") names no content.
  if (_eventData.id == 0 || !IsPlainName(_eventData.moduleName)) return GiveUp(true);

  // The one-shot values: taken here and reset in the record, so a return
  // through the history shows none of them again.
  _isTipsFirst = std::exchange(param->isTipsFirst, false);
  _rewardList = std::exchange(param->rewardList, {});
  _benefitPoint = std::exchange(param->benefitPoint, 0);
  _showGuildRankingRewards = std::exchange(param->showGuildRankingRewards, false);
  _showBenefitResult = std::exchange(param->showBenefitResult, false);

  const Engine::Handle<EventTopScene> self(this);
  // The order is fixed: entry requests, then the item request, then the content. When a story
  // opens on the way, the callback is not called, so the two later steps do not run on this visit.
  SendRequests([self] {
    if (EventTopScene* page = self.get()) {
      page->SendItemGet([self] {
        if (EventTopScene* again = self.get()) again->LoadContainer();
      });
    }
  });
}

// Passes false so the player does not get a second message on top of the one already shown.
void EventTopScene::OnRequestFailed() { GiveUp(false); }

// Sends one request of the entry for the page's event, with the page's
// success action; its failure (the error policy has shown it) ends the
// entry.
template <class Request, class OnSuccess>
void EventTopScene::SendEntryRequest(OnSuccess onSuccess) {
  const int id = _eventData.id;
  auto request = API::EventAPIFactory::CreateRequest<Request>(id);
  // Nothing was sent and no error has been shown yet, so this path tells the player itself.
  if (!request) return GiveUp(true);
  API::EventBarePost post;
  post.eventId = id;
  request->SetData(post);
  const Engine::Handle<EventTopScene> self(this);
  request->Send(
      [self, onSuccess](const std::shared_ptr<typename Request::ResponseObject>& response) {
        if (EventTopScene* page = self.get()) onSuccess(*page, response);
      },
      [self](auto&&...) {
        if (EventTopScene* page = self.get()) page->OnRequestFailed();
      });
}

void EventTopScene::SendRequests(const std::function<void()>& done) {
  const int id = _eventData.id;
  // Campaign events have no start or end exchange and go straight to the next step.
  if (Events().IsCampaign(id)) return done();
  SendEntryRequest<API::EventInfoRequest>([id, done](EventTopScene& page,
                                                     const std::shared_ptr<API::EventInfoResponse>& response) {
    // Adds to the rewards taken from the param, so those carried through a story detour are kept.
    if (response) Append(page._rewardList, response->Reward);
    const Logic::Event& state = Player::UserData::Event();
    if (!state.HasStatus(id, Logic::EventStatus::Joined)) {
      // Matters when the event has no opening story: the page then stays and shows the tips
      // itself. With a story, OpenStory sets the flag in the return param instead.
      page._isTipsFirst = true;
      return page.SendStart(done);
    }
    // The player has joined by now. A playable event, one with a running process or one already
    // marked Ended needs no further request; what remains is an event that is over for a player
    // whose end was not yet recorded, and SendEnd does that.
    if (Events().CanPlay(id) || Events().IsProgressingAnyProcess(id) || state.HasStatus(id, Logic::EventStatus::Ended))
      return done();
    page.SendEnd(done);
  });
}

void EventTopScene::SendStart(const std::function<void()>& done) {
  SendEntryRequest<API::EventStartRequest>([done](EventTopScene& page, const auto&) {
    // When the story opens, `done` is dropped on purpose: this page is being left, and the return
    // param starts the entry again.
    if (!page.OpenStory(kOpeningStory, false)) done();
  });
}

void EventTopScene::SendEnd(const std::function<void()>& done) {
  SendEntryRequest<API::EventEndRequest>(
      [done](EventTopScene& page, const std::shared_ptr<API::EventBareResponse>& response) {
        if (response) {
          Append(page._rewardList, response->Reward);
          // An answer without the extra part counts as 0 benefit points.
          page._benefitPoint = response->Extra ? response->Extra->Benefit : 0;
        }
        // Both result popups are for guild members only. The flags must be set before OpenStory,
        // which copies them into the return param.
        page._showBenefitResult = page._showGuildRankingRewards = page.IsJoinedGuild();
        if (!page.OpenStory(kEndingStory, true)) done();
      });
}

// Returns false when the event has no story of the type, which tells the caller to go on with the
// entry; true means the page is being left.
bool EventTopScene::OpenStory(std::int32_t typeId, bool ending) {
  const int id = _eventData.id;
  std::int32_t storyId = 0;
  // The first row of the type in table order wins.
  for (const auto& row : Events().StoryAll(id)) {
    if (row.typeId == typeId) {
      storyId = row.id;
      break;
    }
  }
  if (storyId == 0) return false;
  // A fresh param is needed because Create has already emptied the one-shot values of the current
  // one. The rewards travel in both cases, the benefit and ranking results just with the ending,
  // and the tips just with the opening.
  auto next = std::make_shared<App::EventTopParam>();
  next->eventId = id;
  next->rewardList = _rewardList;
  if (ending) {
    next->benefitPoint = _benefitPoint;
    next->showBenefitResult = _showBenefitResult;
    next->showGuildRankingRewards = _showGuildRankingRewards;
  } else {
    next->isTipsFirst = true;
  }
  auto story = std::make_shared<Story::StoryParam>();
  story->storyId = storyId;
  story->type = Story::StoryParam::Event;
  story->fromScene = Story::StoryParam::FromScene::EventTop;
  story->eventId = id;
  story->changeSceneMask = "not_change";
  story->nextSceneChangeParam = next;
  // Stops Update from timing out or stepping back while the story takes over.
  _detoured = true;
  // Forced: it starts even while this page's own transition still runs.
  Game::AppliSceneManager::instance().ChangePageScene(kStoryPage, story, true);
  return true;
}

void EventTopScene::SendItemGet(const std::function<void()>& done) {
  if (Events().IsCampaign(_eventData.id)) return done();
  SendEntryRequest<API::EventItemGetRequest>([done](EventTopScene&, const auto&) { done(); });
}

void EventTopScene::LoadContainer() {
  const std::string name = ContainerBundleName(_eventData);
  auto& downloads = DownloadAssetManager::instance();
  // The catalog does not list it: the kind has no content here.
  if (!downloads.FindDownloadAssetInfo(name)) {
    Engine::Console::Warning("event content " + name + " is not in the catalog");
    return GiveUp(true);
  }
  const Engine::Handle<EventTopScene> self(this);
  downloads.LoadFromCacheOrDownload(
      name,
      [self](const LoadBundleData& data) {
        EventTopScene* page = self.get();
        if (!page) return;
        if (auto loader = data.assetBundleLoader()) {
          // The first text asset is the layout; assets of another class give a null cast and are
          // passed over.
          for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Text)) {
            if (auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset))
              return page->ShowContainer(std::string(text->text()));
          }
        }
        // Reached when the bundle has no loader or holds no text asset.
        page->GiveUp(true);
      },
      Networking::DownloadAsset::TextErrorCallback([self](const std::string& error) {
        Engine::Console::Warning("event content not loaded: " + error);
        if (EventTopScene* page = self.get()) page->GiveUp(true);
      }));
}

void EventTopScene::ShowContainer(const std::string& layoutText) {
  Engine::GameObject* container = _container.get();
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(layoutText);
  // The container handle can be empty as well as the layout unreadable; either one ends the entry
  // before anything is instantiated.
  if (!container || !read) {
    Engine::Console::Warning("event content layout does not read: " + (read ? std::string() : read.error));
    return GiveUp(true);
  }
  Engine::GameObject* shown = Engine::Runtime::Current().Instantiate(*read.root, container);
  EventTopContainer* content = shown ? shown->GetComponent<EventTopContainer>() : nullptr;
  // The layout's root must itself carry an EventTopContainer, since the rest of the entry is
  // driven through it.
  if (!content) return GiveUp(true);
  // Stored before Initialize, because the ready callback leads to ShowPopups, which reads this
  // handle, and the callback may run within that call.
  _topContainer = Engine::Handle<EventTopContainer>(content);
  const Engine::Handle<EventTopScene> self(this);
  content->Initialize(_eventData.id, [self] {
    if (EventTopScene* page = self.get()) page->OnContainerReady();
  });
}

void EventTopScene::OnContainerReady() {
  // Ignores a content that reports ready after the page gave up, for example on the time limit,
  // and a second report, which would start the popups twice.
  if (_givenUp || isLoadingFinish()) return;
  EventTopBGM();
  StartRoutine(ShowPopups());
  // Also ends the entry's time limit, as Update stops counting once loading is finished.
  set_isLoadingFinish(true);
}

void EventTopScene::EventTopBGM() {
  if (!App::AppliSoundManager::exists()) return;
  App::AppliSoundManager& sound = App::AppliSoundManager::instance();
  if (!_eventData.bgm.empty())
    sound.PlayBGM(std::string_view(_eventData.bgm));
  else
    sound.PlayRandomWorkBGM();
}

bool EventTopScene::IsJoinedGuild() const {
  const Logic::EventGuild guild = Player::UserData::Event().GetGuild(_eventData.id);
  // The empty test has to come first, since front() on an empty list is undefined. An entry with
  // an id below 1 counts as no guild.
  return !guild.Info.empty() && guild.Info.front().id >= 1;
}

// A coroutine that shows the popups one at a time: after each step it waits until none is open.
// The content's own popups come first, then tips, guild ranking, benefit result and login rewards.
Engine::Routine EventTopScene::ShowPopups() {
  const auto quiet = [] { return NoPopupOpen(); };
  if (EventTopContainer* content = _topContainer.get()) co_await content->ShowPopups();
  co_await Engine::WaitUntil(quiet);
  UI::PopupManager& popups = UI::PopupManager::instance();
  const int id = _eventData.id;
  if (_isTipsFirst) {
    popups.OpenTipsPopup(id, kTipsKey);
    co_await Engine::WaitUntil(quiet);
  }
  if (_showGuildRankingRewards) {
    const Logic::EventGuild guild = Player::UserData::Event().GetGuild(id);
    // Without guild information the ranking passed on is 0.
    const std::int32_t ranking = guild.Info.empty() ? 0 : guild.Info.front().ranking;
    App::OpenEventPvrRankingRewardPopup(id,
                                        MessageMasterAccessor::GetMessage(MessageDefine::event_group_ranking_result),
                                        ranking, OfReason(_rewardList, &Logic::Reward::IsEventGuildRankingReason));
    co_await Engine::WaitUntil(quiet);
  }
  if (_showBenefitResult) {
    // The leader of the player's guild hears of the leader's bonus.
    const Logic::Event& state = Player::UserData::Event();
    const Logic::EventGuild guild = state.GetGuild(id);
    const std::int64_t total = state.GetRanking(id).MyselfScore(0).point;
    if (!guild.Info.empty() && guild.Info.front().leaderPlayerId == Game::VelmoSaveData::playerID())
      App::OpenEventTvrLeaderBenefitResultPopup(_benefitPoint, total);
    else
      App::OpenEventTvrBenefitResultPopup(_benefitPoint, total);
    co_await Engine::WaitUntil(quiet);
  }
  // The list can mix reasons, as it gathers rewards from the param and from the info and end
  // answers. Of 5 rewards with 2 for login, this popup shows those 2.
  const std::vector<Logic::Reward> login = OfReason(_rewardList, &Logic::Reward::IsEventLoginReason);
  if (!login.empty()) {
    UI::ReceiveRewardsResultPopup::Param param;
    param.rewardList = login;
    param.title = MessageMasterAccessor::GetMessage(MessageDefine::reason_message_type27);
    param.description = MessageMasterAccessor::GetMessage(MessageDefine::challenge_reward_status_receive);
    param.alert = MessageMasterAccessor::GetMessage(MessageDefine::card_sell_item_full_alert);
    popups.OpenReceiveRewardsResultPopup(param);
    co_await Engine::WaitUntil(quiet);
  }
  // Set after the last popup has closed, so it stays false while the sequence is still running.
  _popupsShown = true;
}

void EventTopScene::OnInAnimationBegin(const Game::HandlerParam& /*param*/) {
  // Leaves the header and footer alone when the scene manager already names another page as the
  // current one.
  if (Game::AppliSceneManager::instance().pageName() != kPageName) return;
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.ChangeType(App::HeaderType::NoTitle);
    header.SetVisible(true, false);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  // The handle is empty when the entry gave up before a content was shown.
  if (EventTopContainer* content = _topContainer.get()) content->OnInAnimationBegin();
}

void EventTopScene::GiveUp(bool tell) {
  // The first failure wins, so a later one, such as a download error after the time limit, opens
  // no second message.
  if (_givenUp) return;
  _givenUp = true;
  // The transition fades in, so the popups below can be read and the step
  // back is taken once it has ended.
  set_isLoadingFinish(true);
  if (tell && UI::PopupManager::exists()) {
    UI::PopupManager::instance().OpenMessagePopup(MessageMasterAccessor::GetMessage(MessageDefine::game_error),
                                                  MessageMasterAccessor::GetMessage(MessageDefine::event_end_display));
  }
}

void EventTopScene::Update() {
  // Once a story or the step back is under way, this page starts no further navigation.
  if (_detoured || _leaving) return;
  if (_givenUp) {
    // Back once the error popups are closed and this page's fade-in is over.
    if (!NoPopupOpen() || Game::SceneManager::instance().isProgressing()) return;
    // Set before the pop, so that the following frames do not pop the history a second time.
    _leaving = true;
    Game::AppliSceneManager::instance().HistoryPopBackScene();
    return;
  }
  // Time with a popup open is not counted: 5 seconds of loading, 20 seconds of reading an error
  // and 5 more of loading add up to 10.
  if (isLoadingFinish() || !NoPopupOpen()) return;
  // Unscaled time keeps the limit in real seconds even when the game's time scale is changed or
  // paused.
  _waited += Engine::Time::unscaledDeltaTime();
  if (_waited > entryTimeOutSeconds) {
    Engine::Console::Warning("the event top page's entry took longer than its bound; going back");
    GiveUp(true);
  }
}

}  // namespace Velmo::Pages::Event

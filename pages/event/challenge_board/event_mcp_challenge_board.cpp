/*
 * Fills one board from the event tables and handles the claims made on it. The board initialises
 * its panels first, counts the achieved ones and hands that count to the centre, then asks for its
 * background picture. Panel and centre share one path: a tap opens the mission popup, its positive
 * button sends the claim or follows the link, and a successful claim switches the markers.
 * Callbacks hold handles and check them again when they run, since the component may be gone by
 * then.
 */
#include "pages/event/challenge_board/event_mcp_challenge_board.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/shell/path_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/time.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "masterdata/composite_format.h"
#include "masterdata/event/generated/event_tables_mcp.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "pages/event/challenge_board/event_mcp_board_rules.h"
#include "pages/event/challenge_board/event_mcp_challenge_board_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::EventChallengeBoard {

namespace {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

void ShowWhen(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.get()) t->text = value;
}

// Sends a claim of the event; `onClaimed` runs on success. A failure is the
// error policy's and changes nothing here.
template <class Request, class Post, class OnClaimed>
void SendEventClaim(const Post& post, OnClaimed onClaimed) {
  // Without a request object nothing is sent and `onClaimed` does not run, so the item keeps its
  // current state.
  auto request = API::EventAPIFactory::CreateRequest<Request>(post.eventId);
  if (!request) return;
  request->SetData(post);
  request->Send([onClaimed](const auto&) { onClaimed(); }, nullptr);
}

}  // namespace

// The shared part of a panel and the centre ------------------------------------

void EventMcpChallengeBoardItemBase::RemapReferences(const Engine::ReferenceMap& map) {
  _button.Remap(map);
  _clearedObject.Remap(map);
  _aquiredObject.Remap(map);
  _rewardIcon.Remap(map);
}

void EventMcpChallengeBoardItemBase::Connect() {
  UI::ButtonBase* button = _button.get();
  // Initialize runs again each time the carousel assigns a board to this object. Without the flag
  // every run would add another listener, and one tap would open several popups. The flag stays
  // unset while there is no button.
  if (_connected || !button) return;
  _connected = true;
  const Engine::Handle<EventMcpChallengeBoardItemBase> self(this);
  button->onClick.AddListener([self] {
    if (EventMcpChallengeBoardItemBase* item = self.get()) item->OnClickedButton();
  });
}

void EventMcpChallengeBoardItemBase::ShowState() {
  // Both markers are off while the mission is still in progress. `_challenge` must be set before
  // this is called, as markers and icon are read from it.
  ShowWhen(_clearedObject, _challenge.CanReceiveReward());
  ShowWhen(_aquiredObject, _challenge.IsReceivedReward());
  if (App::Icon* icon = _rewardIcon.get()) {
    const std::vector<Logic::Reward> rewards = _challenge.Rewards();
    // Only the first reward is pictured, even when the challenge has several; without any, the
    // icon shows its dummy.
    if (rewards.empty()) {
      icon->CreateDummy();
    } else {
      icon->Create(static_cast<int>(rewards.front().type), rewards.front().masterId, rewards.front().number);
    }
  }
}

void EventMcpChallengeBoardItemBase::OnClickedButton() {
  // A received item ignores taps, so its popup does not open from here.
  if (_challenge.IsReceivedReward()) return;
  const Engine::Handle<EventMcpChallengeBoardItemBase> self(this);
  // What the button does is decided when it is pressed, from the item's challenge at that time and
  // not from the one the popup was opened with. A claim takes precedence over the link.
  OpenEventMcpChallengeBoardPopup(_challenge, [self] {
    EventMcpChallengeBoardItemBase* item = self.get();
    if (!item) return;
    if (item->_challenge.CanReceiveReward()) return item->SendClaim();
    if (std::optional<Logic::ChallengeTransition> link = item->_challenge.CreateTransitionAction()) {
      // The link's page opens with its own defaults.
      UI::PopupManager::instance().Clear();
      // The popups are cleared before the page changes, so that the mission popup is not left open
      // over the linked page.
      Game::AppliSceneManager::instance().ChangePageSceneHistory(link->path, nullptr);
    }
  });
}

void EventMcpChallengeBoardItemBase::OnClaimed() {
  // The popups are told to close before the routine starts waiting for exactly that. The received
  // step is raised at once rather than after the wait, so the item's challenge already reflects
  // the claim while the markers still show the old state.
  UI::PopupManager::instance().Clear();
  _challenge.receivedStep = _challenge.step;
  StartRoutine(PlayAquiringAnimation());
}

Engine::Routine EventMcpChallengeBoardItemBase::PlayAquiringAnimation() {
  // The deadline is fixed once, before the routine first suspends: a claim at game time 100
  // switches the markers at 130 at the latest, or as soon as no popup is open. A missing popup
  // manager counts as no popup.
  const double until = Engine::Time::time() + kAcquireWaitSeconds;
  co_await Engine::WaitUntil([until] {
    return !UI::PopupManager::exists() || UI::PopupManager::instance().OpenedPopupCount() <= 0 ||
           Engine::Time::time() >= until;
  });
  ShowWhen(_clearedObject, false);
  ShowWhen(_aquiredObject, true);
}

// A panel ------------------------------------------------------------------------

void EventMcpChallengeBoardItem::RegisterLayoutType() {
  auto registration = Engine::ComponentRegistry::Register<EventMcpChallengeBoardItem>("EventMcpChallengeBoardItem");
  // The base fields are registered through the shared template, so a field added there reaches
  // panel and centre alike.
  RegisterBaseFields(registration)
      .Field("_titleText", &EventMcpChallengeBoardItem::_titleText)
      .Field("_progressText", &EventMcpChallengeBoardItem::_progressText)
      .Field("_progressMaxText", &EventMcpChallengeBoardItem::_progressMaxText);
}

void EventMcpChallengeBoardItem::RemapReferences(const Engine::ReferenceMap& map) {
  // The base call covers the button, markers and icon. The centre has no override of its own
  // because the one field it adds is a string, not a handle.
  EventMcpChallengeBoardItemBase::RemapReferences(map);
  _titleText.Remap(map);
  _progressText.Remap(map);
  _progressMaxText.Remap(map);
}

void EventMcpChallengeBoardItem::Initialize(std::int32_t eventId, std::int32_t boardId, std::int32_t panelId) {
  _eventId = eventId;
  _boardId = boardId;
  // The challenge comes first, since the texts and ShowState below all read it. The texts show
  // value and target separately, such as 3 and 10.
  _challenge = PanelChallenge(eventId, boardId, panelId);
  Connect();
  SetText(_titleText, _challenge.Description());
  SetText(_progressText, std::to_string(_challenge.value));
  SetText(_progressMaxText, std::to_string(_challenge.maxValue));
  ShowState();
}

void EventMcpChallengeBoardItem::SendClaim() {
  API::EventChallengeReceivePost post;
  post.eventId = _eventId;
  // This names the same challenge kind that PanelChallenge builds. The detail id identifies the
  // mission step, so neither the board nor the panel id is sent.
  post.challengeType = "Common";
  post.challengeDetailId = _challenge.detailId;
  const Engine::Handle<EventMcpChallengeBoardItem> self(this);
  SendEventClaim<API::EventChallengeReceiveRequest>(post, [self] {
    if (EventMcpChallengeBoardItem* item = self.get()) item->OnClaimed();
  });
}

// The centre ---------------------------------------------------------------------

void EventMcpChallengeBoardCenterItem::RegisterLayoutType() {
  auto registration =
      Engine::ComponentRegistry::Register<EventMcpChallengeBoardCenterItem>("EventMcpChallengeBoardCenterItem");
  RegisterBaseFields(registration)
      .Field("_conditionMessageKey", &EventMcpChallengeBoardCenterItem::_conditionMessageKey);
}

void EventMcpChallengeBoardCenterItem::Initialize(std::int32_t eventId, std::int32_t boardId,
                                                  std::int32_t clearedCount) {
  _eventId = eventId;
  _boardId = boardId;
  // `clearedCount` becomes the centre's value, so the panels must have been initialised and
  // counted before. The message key is a layout field and becomes the description.
  _challenge = CenterChallenge(eventId, boardId, clearedCount, _conditionMessageKey);
  Connect();
  ShowState();
}

void EventMcpChallengeBoardCenterItem::SendClaim() {
  // The centre reward belongs to the board as a whole, so the claim carries the board id instead
  // of a mission step and uses a request type of its own.
  API::EventChallengeBoardReceivePost post;
  post.eventId = _eventId;
  post.boardId = _boardId;
  const Engine::Handle<EventMcpChallengeBoardCenterItem> self(this);
  SendEventClaim<API::EventChallengeBoardReceiveRequest>(post, [self] {
    if (EventMcpChallengeBoardCenterItem* item = self.get()) item->OnClaimed();
  });
}

// A board ------------------------------------------------------------------------

void EventMcpChallengeBoard::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventMcpChallengeBoard>("EventMcpChallengeBoard")
      .Field("_titleText", &EventMcpChallengeBoard::_titleText)
      .Field("_bgImage", &EventMcpChallengeBoard::_bgImage)
      .Field("_centerItem", &EventMcpChallengeBoard::_centerItem)
      .Field("_itemList", &EventMcpChallengeBoard::_itemList)
      .Field("_tipsButton", &EventMcpChallengeBoard::_tipsButton);
}

void EventMcpChallengeBoard::RemapReferences(const Engine::ReferenceMap& map) {
  _titleText.Remap(map);
  _bgImage.Remap(map);
  _centerItem.Remap(map);
  // Each list element is a handle of its own and has to be remapped singly.
  for (auto& item : _itemList) item.Remap(map);
  _tipsButton.Remap(map);
}

void EventMcpChallengeBoard::Initialize(std::int32_t eventId, std::int32_t id) {
  _eventId = eventId;
  _boardId = id;
  // The carousel gives the same object different board ids over time. The listener is added once
  // and reads the event id when clicked, so it need not be renewed.
  if (UI::ButtonBase* tips = _tipsButton.get(); tips && !_connected) {
    _connected = true;
    const Engine::Handle<EventMcpChallengeBoard> self(this);
    tips->onClick.AddListener([self] {
      if (EventMcpChallengeBoard* board = self.get()) board->OnClickedTips();
    });
  }
  ::DTO::DTOEventMcpChallengeBoard row;
  for (const auto& board : Events().ChallengeBoardAll(eventId)) {
    if (board.id == id) row = board;
  }
  SetText(_titleText, Events().GetMessage(eventId, row.panelName));
  const auto panels = Events().ChallengeBoardPanelAll(eventId, row.id);
  std::int32_t cleared = 0;
  // Rows and layout slots are paired by position. The centre's target counts all rows, so the
  // layout needs a filled slot for each: with 9 rows and 8 slots the count could reach 8 at most.
  for (std::size_t i = 0; i < panels.size() && i < _itemList.size(); ++i) {
    EventMcpChallengeBoardItem* item = _itemList[i].get();
    if (!item) continue;
    item->Initialize(eventId, row.id, panels[i].id);
    // Panels whose reward was already received count too, because IsCleared compares only value
    // and target.
    if (item->IsCleared()) ++cleared;
  }
  if (EventMcpChallengeBoardCenterItem* center = _centerItem.get()) center->Initialize(eventId, id, cleared);
  LoadBackground();
}

void EventMcpChallengeBoard::OnClickedTips() { UI::PopupManager::instance().OpenTipsPopup(_eventId, kTipsPageKey); }

// A picture that does not load leaves the layout's.
void EventMcpChallengeBoard::LoadBackground() {
  const ::DTO::DTOEventManager event = Events().Find(_eventId);
  const std::string bundle = App::PathUtils::GetEventUniversalAssetsBundlePath(event.type, event.moduleName);
  // The load is skipped when there is no image to fill or the bundle is not in the download list.
  if (!_bgImage.get() || !DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) return;
  // The board id is padded to two digits: board 3 gives "event_panel_img_03", board 12
  // "event_panel_img_12".
  const std::string name = MasterData::CompositeFormat::Format(BG_IMAGE_FORMAT, {_boardId});
  // The callback gets the image's handle and the finished name, not the board, so it does not
  // depend on the board object still existing when the load ends.
  const Engine::Handle<Engine::Image> image = _bgImage;
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [image, name](const LoadBundleData& data) {
        Engine::Image* target = image.get();
        auto loader = data.assetBundleLoader();
        if (!target || !loader) return;
        if (auto sprite = loader->LoadAsset<Engine::SpriteAsset>(name)) target->sprite = sprite->name();
      },
      Networking::DownloadAsset::TextErrorCallback([](const std::string&) {}));
}

}  // namespace Velmo::Pages::EventChallengeBoard

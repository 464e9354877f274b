/*
 * Fills a scrolling list with players from the stored event guild record and turns taps on its
 * rows into confirmed requests. Initialize goes through ReloadData, whose SendAPI is the step the
 * derived tabs replace; its answer leads to TakeList, which copies the record's users and guilds
 * and reloads the scroller. The scroller then pulls rows through GetCellView, which binds the
 * buttons to the OnClicked methods. Those ask through popups and send, then either fetch the list
 * again or, for leaving and disbanding, navigate away. Callbacks hold handles instead of raw
 * pointers, because the component may be gone when an answer or a tap arrives.
 */
#include "pages/event/guild/event_tvr_guild_player_lists.h"

#include <algorithm>
#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_tvr_guild_params.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Guild {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

void ShowResult(const std::string& text) {
  UI::PopupManager::instance().OpenMessagePopup(UI::MessagePopup::Size::Small, "", text);
}

// A popup with no title, the message and only OK, whose OK runs `then`.
void ShowDone(std::int32_t messageId, std::function<void()> then) {
  UI::MessagePopup::Param param;
  param.message = Message(messageId);
  param.positiveButtonTitle = Message(MessageDefine::message_ok);
  UI::PopupManager::instance().OpenMessagePopup(param, std::move(then));
}

}  // namespace

void OpenTwoStepPopup(const std::string& title, const std::string& first, const std::string& second,
                      const std::function<void()>& action) {
  UI::MessagePopup::Param param;
  param.title = title;
  param.message = first;
  param.negativeButtonTitle = Message(MessageDefine::message_cancel);
  param.positiveButtonTitle = Message(MessageDefine::message_ok);
  UI::PopupManager::instance().OpenMessagePopup(
      param, [] { UI::PopupManager::instance().Pop(); },
      [param, second, action] {
        UI::PopupManager& popups = UI::PopupManager::instance();
        // The first popup is popped before the second opens, so the two never stack and a cancel
        // on the second closes everything this flow opened.
        popups.Pop();
        // Copying the captured param carries the title and both button labels over; only the
        // message differs. The copy is needed because the capture is const inside this lambda.
        UI::MessagePopup::Param next = param;
        next.message = second;
        // The second OK runs the action without popping anything here, so the action has to close
        // the popup itself; the callers in this file start theirs with Clear.
        popups.OpenMessagePopup(
            next, [] { UI::PopupManager::instance().Pop(); }, action);
      });
}

void EventTvrGuildPlayerListComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _scroller.Remap(map);
  _itemPrefab.Remap(map);
  _header.Remap(map);
  _emptyText.Remap(map);
}

// Searches the component's own copy of the guilds and returns a copy of the match, which stays
// valid after the next TakeList. The result is empty when no entry has _guildId, so callers test
// it before reading the leader.
std::optional<Logic::EventGuildInfo> EventTvrGuildPlayerListComponent::ShownGuild() const {
  const auto found = std::find_if(_guildInfoList.begin(), _guildInfoList.end(),
                                  [this](const Logic::EventGuildInfo& info) { return info.id == _guildId; });
  if (found == _guildInfoList.end()) return std::nullopt;
  return *found;
}

void EventTvrGuildPlayerListComponent::Initialize(std::int32_t eventId, std::int32_t guildId,
                                                  std::function<void()> done) {
  _eventId = eventId;
  _guildId = guildId;
  // The guilds are taken from the record before the request because the members tab's SendAPI
  // reads ShownGuild to choose whose content to ask for. The players are left for the answer.
  _guildInfoList = Player::UserData::Event().GetGuild(eventId).Info;
  // The template is only measured and handed to the list as the model for rows, so it must not
  // show up as a row itself.
  if (auto* item = _itemPrefab.get()) item->gameObject()->SetActive(false);
  if (auto* list = _scroller.get()) list->SetDataSource(this);
  ReloadData(std::move(done));
}

// Takes the answer before running `done`, so that a caller's `done` already sees the new players
// and guilds. `done` runs even if the component has gone meanwhile, and may be null when nobody
// waits for the load.
void EventTvrGuildPlayerListComponent::ReloadData(std::function<void()> done) {
  const Engine::Handle<EventTvrGuildPlayerListComponent> self(this);
  SendAPI([self, done] {
    if (auto* live = self.get()) live->TakeList();
    if (done) done();
  });
}

void EventTvrGuildPlayerListComponent::TakeList() {
  // Copies: a later answer replaces the record's lists under the view.
  const Logic::EventGuild guild = Player::UserData::Event().GetGuild(_eventId);
  _userInfoList = guild.User;
  _guildInfoList = guild.Info;
  if (auto* empty = _emptyText.get()) empty->SetActive(_userInfoList.empty());
  // The header is refreshed only when the answer contains the shown guild; otherwise it keeps what
  // it had.
  if (const auto shown = ShownGuild(); shown && _header.get()) _header->Initialize(_eventId, *shown);
  // The reload comes last because the cell methods it leads to read both copied lists.
  if (auto* list = _scroller.get()) list->ReloadData(0);
}

void EventTvrGuildPlayerListComponent::OnDestroy() {
  // The list was given a plain pointer to this component, so it is withdrawn before the component
  // goes. The comparison leaves alone a source that another component has set since.
  if (auto* list = _scroller.get(); list && list->dataSource() == this) list->SetDataSource(nullptr);
}

int EventTvrGuildPlayerListComponent::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(_userInfoList.size());
}

// Every row has the template's height, whatever its index. A missing template or rect gives 0.
float EventTvrGuildPlayerListComponent::GetCellViewSize(Engine::RecyclingListView&, int) {
  auto* item = _itemPrefab.get();
  auto* rect = item ? item->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0.0F;
}

Engine::ListViewCell* EventTvrGuildPlayerListComponent::GetCellView(Engine::RecyclingListView& list, int dataIndex,
                                                                    int) {
  auto* tmpl = _itemPrefab.get();
  // The index is checked against the copied list, so a request for a row beyond the current
  // players yields no cell instead of reading past the end.
  if (!tmpl || dataIndex < 0 || dataIndex >= static_cast<int>(_userInfoList.size())) return nullptr;
  auto* row = dynamic_cast<EventTvrGuildPlayerListItem*>(list.GetCellView(*tmpl));
  if (!row) return nullptr;
  const Logic::EventGuildUser& user = _userInfoList[static_cast<std::size_t>(dataIndex)];
  row->gameObject()->SetName("Player" + std::to_string(dataIndex));
  // A player gets the leader mark when any guild of the copied list names them as leader, not just
  // the guild being shown.
  const bool leaderRow = std::any_of(_guildInfoList.begin(), _guildInfoList.end(),
                                     [&user](const auto& info) { return info.leaderPlayerId == user.playerId; });
  const Logic::EventGuildInfo own = Player::UserData::Event().GetGuild(_eventId).MyGuildInfo();
  // The viewer's own guild is read from the record; the id test keeps an info without a guild from
  // counting. On another guild's page the flag makes this false even for a viewer who leads a
  // guild.
  const bool viewerLeads = !_isOtherGuild && own.id > 0 && own.leaderPlayerId == Game::VelmoSaveData::playerID();
  const Engine::Handle<EventTvrGuildPlayerListComponent> self(this);
  // Wraps a member function as a row callback. The handle is resolved at the tap, so a tap after
  // the component's end does nothing, and the id passed on is the one the row holds at that
  // moment.
  const auto bound = [self](void (EventTvrGuildPlayerListComponent::*action)(const std::string&)) {
    return [self, action](const std::string& id) {
      if (auto* live = self.get()) (live->*action)(id);
    };
  };
  row->Initialize(_eventId, user, leaderRow, viewerLeads, bound(&EventTvrGuildPlayerListComponent::OnClickedDismiss),
                  bound(&EventTvrGuildPlayerListComponent::OnClickedLeave));
  // All four callbacks are set whatever the tab, since binding skips a button the row's layout
  // lacks. Setting them on each call also replaces the listeners a recycled row still carries.
  row->SetAcceptCallback(bound(&EventTvrGuildPlayerListComponent::OnClickedAccept));
  row->SetDenyCallback(bound(&EventTvrGuildPlayerListComponent::OnClickedDeny));
  row->SetApplyCallback(bound(&EventTvrGuildPlayerListComponent::OnClickedInvite));
  row->SetCancelCallback(bound(&EventTvrGuildPlayerListComponent::OnClickedCancel));
  return row;
}

// Shared flow of the four single-confirmation actions: Request selects what is sent, and the two
// ids select the question and the result text. The player is looked up first for the nickname in
// the question, and a player no longer in the copied list ends the action silently.
template <class Request>
void EventTvrGuildPlayerListComponent::Act(const std::string& playerId, std::int32_t confirmId, std::int32_t resultId) {
  const auto found = std::find_if(_userInfoList.begin(), _userInfoList.end(),
                                  [&playerId](const Logic::EventGuildUser& user) { return user.playerId == playerId; });
  if (found == _userInfoList.end()) return;
  const Engine::Handle<EventTvrGuildPlayerListComponent> self(this);
  UI::PopupManager::instance().OpenMessagePopup(
      UI::MessagePopup::Size::Small, "", MessageMasterAccessor::GetFormatMessage(confirmId, {found->nickName}),
      [] { UI::PopupManager::instance().Pop(); },
      [self, playerId, resultId] {
        // The confirmation is closed before sending, so the result popup does not open on top of
        // it. This comes before the handle check, so the popup closes even if the list is gone.
        UI::PopupManager::instance().Clear();
        auto* live = self.get();
        if (!live) return;
        API::EventGuildPlayerPost post;
        post.playerId = playerId;
        Send<Request>(live, post, [resultId](EventTvrGuildPlayerListComponent& list) {
          ShowResult(Message(resultId));
          // The row is not removed locally; the fresh answer decides which players remain. Nobody
          // waits for this load, hence the null callback.
          list.ReloadData(nullptr);
        });
      });
}

void EventTvrGuildPlayerListComponent::OnClickedAccept(const std::string& playerId) {
  Act<API::EventGuildAcceptRequest>(playerId, MessageDefine::event_group_belong_approval_confirm,
                                    MessageDefine::event_group_approval_message);
}
void EventTvrGuildPlayerListComponent::OnClickedDeny(const std::string& playerId) {
  Act<API::EventGuildRejectRequest>(playerId, MessageDefine::event_group_belong_refuse_confirm,
                                    MessageDefine::event_group_refuse_message);
}
// Reached from the row's apply button, which on these lists invites the player.
void EventTvrGuildPlayerListComponent::OnClickedInvite(const std::string& playerId) {
  Act<API::EventGuildInviteRequest>(playerId, MessageDefine::event_group_apply_send_confirm,
                                    MessageDefine::event_group_apply_message);
}
void EventTvrGuildPlayerListComponent::OnClickedCancel(const std::string& playerId) {
  Act<API::EventGuildCancelRequest>(playerId, MessageDefine::event_group_apply_cancel_confirm,
                                    MessageDefine::event_group_apply_cancel_message);
}

void EventTvrGuildPlayerListComponent::OnClickedDismiss(const std::string& playerId) {
  const auto found = std::find_if(_userInfoList.begin(), _userInfoList.end(),
                                  [&playerId](const Logic::EventGuildUser& user) { return user.playerId == playerId; });
  if (found == _userInfoList.end()) return;
  // The nickname is copied out because `found` points into the player list, which a reload
  // replaces, while the completion text needs the name after the answer.
  const std::string nickName = found->nickName;
  const Engine::Handle<EventTvrGuildPlayerListComponent> self(this);
  OpenTwoStepPopup(
      Message(MessageDefine::group_exclude_title),
      MessageMasterAccessor::GetFormatMessage(MessageDefine::group_exclude_confirmation, {nickName}),
      Message(MessageDefine::group_exclude_alert), [self, playerId, nickName] {
        UI::PopupManager::instance().Clear();
        auto* live = self.get();
        if (!live) return;
        API::EventGuildPlayerPost post;
        post.playerId = playerId;
        Send<API::EventGuildExcludeRequest>(live, post, [nickName](EventTvrGuildPlayerListComponent& l) {
          ShowResult(MessageMasterAccessor::GetFormatMessage(MessageDefine::group_exclude_complete, {nickName}));
          l.ReloadData(nullptr);
        });
      });
}

// The row's id is ignored: the request names no player. There is no reload afterwards, since OK on
// the closing popup leaves the page through the history.
void EventTvrGuildPlayerListComponent::OnClickedLeave(const std::string&) {
  const std::string closeAt = Events().Find(_eventId).guildCloseAt;
  const std::string text =
      MessageMasterAccessor::GetFormatMessage(MessageDefine::group_withdrawal_alert_text, {closeAt});
  const Engine::Handle<EventTvrGuildPlayerListComponent> self(this);
  // The same warning with the closing time is passed twice, so the player confirms it two times
  // before anything is sent.
  OpenTwoStepPopup(Message(MessageDefine::group_withdrawal_title), text, text, [self] {
    UI::PopupManager::instance().Clear();
    auto* live = self.get();
    if (!live) return;
    Send<API::EventGuildLeaveRequest>(live, API::EventBarePost{}, [](EventTvrGuildPlayerListComponent&) {
      ShowDone(MessageDefine::group_withdrawal_complete,
               [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); });
    });
  });
}

void EventTvrGuildPlayersComponent::RegisterLayoutType() {
  auto r = Engine::ComponentRegistry::Register<EventTvrGuildPlayersComponent>("EventTvrGuildPlayersComponent");
  RegisterListFields(r).Field("_removeButton", &EventTvrGuildPlayersComponent::_removeButton);
}

void EventTvrGuildPlayersComponent::RemapReferences(const Engine::ReferenceMap& map) {
  // The override hides the base version, so the base must be called or the scroller, template,
  // header and empty text would keep their old references.
  EventTvrGuildPlayerListComponent::RemapReferences(map);
  _removeButton.Remap(map);
}

void EventTvrGuildPlayersComponent::Initialize(std::int32_t eventId, std::int32_t guildId, std::function<void()> done) {
  const Engine::Handle<EventTvrGuildPlayersComponent> self(this);
  if (auto* remove = _removeButton.get()) {
    // The button stays hidden until the answer shows whether disbanding is possible.
    remove->gameObject()->SetActive(false);
    remove->onClick.AddListener([self] {
      if (auto* live = self.get()) live->OnClickedRemove();
    });
  }
  // The base load gets a wrapped `done`, which runs after TakeList, so the conditions below see
  // the fresh lists.
  EventTvrGuildPlayerListComponent::Initialize(eventId, guildId, [self, done] {
    if (auto* live = self.get(); live && live->_removeButton.get()) {
      const auto shown = live->ShownGuild();
      const bool alone = live->players().size() == 1;
      const bool leads = shown && shown->leaderPlayerId == Game::VelmoSaveData::playerID();
      // All four conditions must hold: a leader who is the only player of their own guild while
      // guilds can be built sees the button; with two players `alone` is false and it stays
      // hidden.
      live->_removeButton->gameObject()->SetActive(!live->_isOtherGuild && alone && leads &&
                                                   Events().CanBuildGuild(live->eventId()));
    }
    if (done) done();
  });
}

void EventTvrGuildPlayersComponent::SendAPI(std::function<void()> answered) {
  API::EventGuildPlayerPost post;
  const auto shown = ShownGuild();
  // Content is requested by player, so the leader's id stands in for the guild. When the guild is
  // unknown or its leader id is empty, the viewer's own id is used instead.
  post.playerId = shown && !shown->leaderPlayerId.empty() ? shown->leaderPlayerId : Game::VelmoSaveData::playerID();
  Send<API::EventGuildContentRequest>(this, post, [answered](auto&) { answered(); });
}

void EventTvrGuildPlayersComponent::OnClickedRemove() {
  const std::string closeAt = Events().Find(_eventId).guildCloseAt;
  const std::string text =
      MessageMasterAccessor::GetFormatMessage(MessageDefine::group_withdrawal_alert_text, {closeAt});
  const Engine::Handle<EventTvrGuildPlayersComponent> self(this);
  OpenTwoStepPopup(Message(MessageDefine::group_breakup_title), text, text, [self] {
    UI::PopupManager::instance().Clear();
    auto* live = self.get();
    if (!live) return;
    API::EventGuildIdPost post;
    post.guildId = live->guildId();
    Send<API::EventGuildDestroyRequest>(live, post, [](EventTvrGuildPlayersComponent& gone) {
      // The event id is copied out because OK may be tapped after this component has gone; the
      // popup's callback then needs nothing from it.
      const std::int32_t eventId = gone.eventId();
      ShowDone(MessageDefine::group_breakup_complete, [eventId] {
        auto next = std::make_shared<App::EventTvrGuildTopParam>();
        next->eventId = eventId;
        Game::AppliSceneManager::instance().ChangePageScene(App::EventTvrGuildTopParam::kPageName, next);
      });
    });
  });
}

void EventTvrGuildAppliedPlayersComponent::RegisterLayoutType() {
  auto r =
      Engine::ComponentRegistry::Register<EventTvrGuildAppliedPlayersComponent>("EventTvrGuildAppliedPlayersComponent");
  RegisterListFields(r);
}

void EventTvrGuildAppliedPlayersComponent::SendAPI(std::function<void()> answered) {
  API::EventGuildIdPost post;
  // Relies on Initialize having stored the guild id before it calls ReloadData; the invitations
  // tab below depends on the same order.
  post.guildId = _guildId;
  Send<API::EventGuildListApplyRequest>(this, post, [answered](auto&) { answered(); });
}

void EventTvrGuildInvitingPlayersComponent::RegisterLayoutType() {
  auto r = Engine::ComponentRegistry::Register<EventTvrGuildInvitingPlayersComponent>(
      "EventTvrGuildInvitingPlayersComponent");
  RegisterListFields(r);
}

void EventTvrGuildInvitingPlayersComponent::SendAPI(std::function<void()> answered) {
  API::EventGuildIdPost post;
  post.guildId = _guildId;
  Send<API::EventGuildListInviteRequest>(this, post, [answered](auto&) { answered(); });
}

void EventTvrGuildSearchPlayersComponent::RegisterLayoutType() {
  auto r =
      Engine::ComponentRegistry::Register<EventTvrGuildSearchPlayersComponent>("EventTvrGuildSearchPlayersComponent");
  RegisterListFields(r);
}

void EventTvrGuildSearchPlayersComponent::SendAPI(std::function<void()> answered) {
  // The recommended players are asked for without a guild or player id.
  Send<API::EventGuildListRecommendRequest>(this, API::EventBarePost{}, [answered](auto&) { answered(); });
}

}  // namespace Velmo::Pages::Guild

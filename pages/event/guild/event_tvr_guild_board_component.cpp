/*
 * Shows the guild's message board and posts chat lines to it. Server answers land in the player's
 * event data; UpdateMessages copies that board into _messageInfoList, oldest first, and the
 * recycling list pulls count, heights and cells from it. The two ends of that list also give the
 * ids from which newer and older messages are requested. Initialize has to come first, since it
 * sets the ids, cell heights and cooldown the rest relies on. The refresh button and the pull for
 * older messages share one cooldown counter, which Update runs down.
 */
#include "pages/event/guild/event_tvr_guild_board_component.h"

#include <algorithm>

#include "app/settings/appli_save_data.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/event/generated/event_tables_tvr.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/shared/event_tvr_guild_rules.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Guild {

using ::DTO::Accessor::MessageMasterAccessor;
namespace Rules = Event::GuildRules;

namespace {

constexpr std::string_view kChatType = "user_chat";

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

// Searches by id and returns a copy of the row. An id the event's table does not have gives
// nullopt, which the callers treat like a notice.
std::optional<::DTO::DTOEventTvrTeamConversation> LineOf(std::int32_t eventId, std::int32_t id) {
  for (const auto& row : Events().TeamConversationAll(eventId)) {
    if (row.id == id) return row;
  }
  return std::nullopt;
}

std::string LineText(std::int32_t eventId, const ::DTO::DTOEventTvrTeamConversation& row) {
  return Events().GetMessage(eventId, row.message);
}

float HeightOf(const Engine::Component* cell) {
  const auto* rect = cell ? cell->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0.0F;
}

// An empty from is refused because find would match it everywhere and the loop would not end. The
// search resumes behind the inserted text, so a name containing the placeholder is not replaced
// again: with from "{n}" and to "x{n}", "{n}!" becomes "x{n}!" and the search goes on at index 4.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void EventTvrGuildBoardListPlayerMessageItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventTvrGuildBoardListPlayerMessageItem>(
      "EventTvrGuildBoardListPlayerMessageItem")
      .Field("_nickName", &EventTvrGuildBoardListPlayerMessageItem::_nickName)
      .Field("_messageText", &EventTvrGuildBoardListPlayerMessageItem::_messageText)
      .Field("_postAt", &EventTvrGuildBoardListPlayerMessageItem::_postAt);
}

void EventTvrGuildBoardListPlayerMessageItem::RemapReferences(const Engine::ReferenceMap& map) {
  _nickName.Remap(map);
  _messageText.Remap(map);
  _postAt.Remap(map);
}

// Cells are reused for other messages, so the text is written on each call, even when the line is
// unknown and the text empty. A notice leaves the name and time fields alone; a chat line fills
// all three.
void EventTvrGuildBoardListPlayerMessageItem::Initialize(std::int32_t eventId, const Logic::EventGuildBoard& board) {
  const auto row = LineOf(eventId, board.messageId);
  std::string text = row ? LineText(eventId, *row) : std::string();
  if (!row || row->type != kChatType) {
    // A notice names its player where the placeholder stands.
    ReplaceAll(text, MessageMasterAccessor::GetMessage(MessageDefine::replace_fullname), board.nickName);
    if (auto* message = _messageText.get()) message->text = text;
    return;
  }
  if (auto* message = _messageText.get()) message->text = text;
  if (auto* name = _nickName.get()) name->text = board.nickName;
  if (auto* at = _postAt.get()) at->text = board.postAt;
}

void EventTvrGuildBoardComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventTvrGuildBoardComponent>("EventTvrGuildBoardComponent")
      .Field("_scroller", &EventTvrGuildBoardComponent::_scroller)
      .Field("_header", &EventTvrGuildBoardComponent::_header)
      .Field("_selfPlayerMessageItemPrefab", &EventTvrGuildBoardComponent::_selfPlayerMessageItemPrefab)
      .Field("_playerMessageItemPrefab", &EventTvrGuildBoardComponent::_playerMessageItemPrefab)
      .Field("_systemMessageItemPrefab", &EventTvrGuildBoardComponent::_systemMessageItemPrefab)
      .Field("_refreshButton", &EventTvrGuildBoardComponent::_refreshButton)
      .Field("_postContainer", &EventTvrGuildBoardComponent::_postContainer)
      .Field("_postItemTemplate", &EventTvrGuildBoardComponent::_postItemTemplate);
}

void EventTvrGuildBoardComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _scroller.Remap(map);
  _header.Remap(map);
  _selfPlayerMessageItemPrefab.Remap(map);
  _playerMessageItemPrefab.Remap(map);
  _systemMessageItemPrefab.Remap(map);
  _refreshButton.Remap(map);
  _postContainer.Remap(map);
  _postItemTemplate.Remap(map);
}

// Meant to run once per component: a second call would add the refresh listener and the post
// buttons again.
void EventTvrGuildBoardComponent::Initialize(std::int32_t eventId, std::int32_t guildId, std::function<void()> done) {
  _eventId = eventId;
  _guildId = guildId;
  // Both player cells take their height from the viewer's own prefab, so the other members' prefab
  // needs the same height.
  _playerMessageItemHeight = HeightOf(_selfPlayerMessageItemPrefab.get());
  _systemMessageItemHeight = HeightOf(_systemMessageItemPrefab.get());
  for (auto* prefab :
       {_selfPlayerMessageItemPrefab.get(), _playerMessageItemPrefab.get(), _systemMessageItemPrefab.get()}) {
    if (prefab) prefab->gameObject()->SetActive(false);
  }
  InitializeHeader();
  _minIntervalTimeToRefresh =
      Rules::RefreshCooldownSeconds(Game::MasterDataAccessor::constant().Find(kRefreshConstant).value);
  if (auto* list = _scroller.get()) list->SetDataSource(this);
  // The listener holds a handle instead of this, so a click after the component is gone finds null
  // and does nothing.
  const Engine::Handle<EventTvrGuildBoardComponent> self(this);
  if (auto* refresh = _refreshButton.get()) {
    refresh->onClick.AddListener([self] {
      if (auto* live = self.get()) live->OnClickedRefresh();
    });
  }
  BuildPostButtons();
  // done is called whether or not there are messages, and before the list is filled; ReloadData
  // calls it after.
  SendLatestAPI([done](EventTvrGuildBoardComponent& board, bool hasMessages) {
    if (done) done();
    if (hasMessages) board.UpdateMessages(true);
  });
}

void EventTvrGuildBoardComponent::BuildPostButtons() {
  UI::ButtonBase* tmpl = _postItemTemplate.get();
  if (!tmpl) return;
  tmpl->gameObject()->SetActive(false);
  const Engine::Handle<EventTvrGuildBoardComponent> self(this);
  for (const auto& row : Events().TeamConversationAll(_eventId)) {
    // Notices share the table with the chat lines but get no post button.
    if (row.type != kChatType) continue;
    Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*tmpl->gameObject(), _postContainer.get());
    auto* button = made ? made->GetComponent<UI::ButtonBase>() : nullptr;
    if (!button) continue;
    made->SetName("Line" + std::to_string(row.id));
    made->SetActive(true);
    SetButtonLabel(*button, LineText(_eventId, row));
    const std::int32_t id = row.id;
    button->onClick.AddListener([self, id] {
      if (auto* live = self.get()) live->Post(id);
    });
  }
}

void EventTvrGuildBoardComponent::InitializeHeader() {
  EventTvrGuildHeader* header = _header.get();
  if (!header) return;
  for (const Logic::EventGuildInfo& info : Player::UserData::Event().GetGuild(_eventId).Info) {
    if (info.id == _guildId) return header->Initialize(_eventId, info);
  }
}

void EventTvrGuildBoardComponent::ReloadData(std::function<void()> done) {
  SendGetNewerAPI([done](EventTvrGuildBoardComponent& board, bool hasMessages) {
    board.InitializeHeader();
    if (hasMessages) board.UpdateMessages(true);
    if (done) done();
  });
}

// The cooldown starts when the request is sent, not when it is answered, so further taps are
// ignored until it has run down.
void EventTvrGuildBoardComponent::OnClickedRefresh() {
  if (_intervalCounterToRefresh > 0) return;
  _intervalCounterToRefresh = _minIntervalTimeToRefresh;
  SendGetNewerAPI([](EventTvrGuildBoardComponent& board, bool hasMessages) {
    if (hasMessages) board.UpdateMessages(true);
  });
}

// Posting neither checks nor starts the cooldown.
void EventTvrGuildBoardComponent::Post(std::int32_t messageId) {
  UI::PopupManager::instance().Clear();
  // Newer messages of the others first, then the posted one after them.
  ReloadData(nullptr);
  API::EventGuildBoardPostPost post;
  post.messageId = messageId;
  Send<API::EventGuildBoardPostRequest>(this, post,
                                        [](EventTvrGuildBoardComponent& board) { board.UpdateMessages(true); });
}

// The counter is clamped at zero: with 0.01 s left and a frame of 0.02 s it ends at 0, not below.
// A pull counts once the raw position is under -50, so -50 itself does not fetch and -51 does.
void EventTvrGuildBoardComponent::Update() {
  if (_intervalCounterToRefresh > 0)
    _intervalCounterToRefresh = std::max(0.0, _intervalCounterToRefresh - Engine::Time::deltaTime());
  Engine::RecyclingListView* list = _scroller.get();
  if (_intervalCounterToRefresh > 0 || _olderInFlight || !list) return;
  // Pulled down past the top of the list.
  if (list->rawPosition() >= MIN_POSITION_Y_TO_GET_OLDER) return;
  _intervalCounterToRefresh = _minIntervalTimeToRefresh;
  // Set before the call because SendGetOlderAPI answers at once when no message is shown; set
  // afterwards, the flag would stay on and block later pulls.
  _olderInFlight = true;
  SendGetOlderAPI([](EventTvrGuildBoardComponent& board, bool hasMessages) {
    board._olderInFlight = false;
    // The player is looking at the old end of the list, so there is no jump to the newest message.
    if (hasMessages) board.UpdateMessages(false);
  });
}

// The stored board runs newest first; it is copied before the reversal so that the player data
// keeps its order. An unknown line keeps the default type System, and with it the fixed notice
// height.
void EventTvrGuildBoardComponent::UpdateMessageInfoList() {
  _messageInfoList.clear();
  std::vector<Logic::EventGuildBoard> board = Player::UserData::Event().GetGuild(_eventId).Board;
  std::reverse(board.begin(), board.end());
  const std::string& self = Game::VelmoSaveData::playerID();
  for (Logic::EventGuildBoard& message : board) {
    MessageInfo info;
    const auto row = LineOf(_eventId, message.messageId);
    if (row && row->type == kChatType) {
      info.type = message.playerId == self ? MessageType::Self : MessageType::Other;
      info.lineSeparatorCount = Rules::LineSeparatorCount(LineText(_eventId, *row));
    }
    info.board = std::move(message);
    _messageInfoList.push_back(std::move(info));
  }
}

// The info list is rebuilt first because the list view reads its counts and heights from it. An
// empty board still reloads the view, but returns before back() is used. The last entry is the
// newest, so its id is the one remembered even after older messages were added.
void EventTvrGuildBoardComponent::UpdateMessages(bool jumpToLast) {
  UpdateMessageInfoList();
  Engine::RecyclingListView* list = _scroller.get();
  if (list) list->ReloadData(0);
  if (_messageInfoList.empty()) return;
  if (jumpToLast && list) list->JumpToDataIndex(static_cast<int>(_messageInfoList.size()) - 1, 1, 1);
  App::AppliSaveData::set_lastBoardId(_messageInfoList.back().board.id);
}

int EventTvrGuildBoardComponent::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(_messageInfoList.size());
}

// A chat cell grows by one line height per separator in its text: with two separators it is the
// prefab's height plus 2 * kMessageLineHeight. Notices do not grow, and an index outside the list
// gives 0.
float EventTvrGuildBoardComponent::GetCellViewSize(Engine::RecyclingListView&, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_messageInfoList.size())) return 0;
  const MessageInfo& info = _messageInfoList[static_cast<std::size_t>(dataIndex)];
  if (info.type == MessageType::System) return _systemMessageItemHeight;
  return _playerMessageItemHeight + static_cast<float>(info.lineSeparatorCount) * Rules::kMessageLineHeight;
}

Engine::ListViewCell* EventTvrGuildBoardComponent::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_messageInfoList.size())) return nullptr;
  const MessageInfo& info = _messageInfoList[static_cast<std::size_t>(dataIndex)];
  EventTvrGuildBoardListPlayerMessageItem* tmpl = info.type == MessageType::System ? _systemMessageItemPrefab.get()
                                                  : info.type == MessageType::Other
                                                      ? _playerMessageItemPrefab.get()
                                                      : _selfPlayerMessageItemPrefab.get();
  if (!tmpl) return nullptr;
  auto* cell = dynamic_cast<EventTvrGuildBoardListPlayerMessageItem*>(list.GetCellView(*tmpl));
  if (!cell) return nullptr;
  cell->gameObject()->SetName("Message" + std::to_string(dataIndex));
  cell->Initialize(_eventId, info.board);
  return cell;
}

// Reports whether the stored board has messages at all, not whether new ones came.
void EventTvrGuildBoardComponent::SendLatestAPI(const HasMessages& done) {
  Send<API::EventGuildBoardLatestRequest>(this, API::EventBarePost{}, [done](EventTvrGuildBoardComponent& board) {
    done(board, !Player::UserData::Event().GetGuild(board.eventId()).Board.empty());
  });
}

// Asks for messages after the newest one shown, with type 1; with none shown there is no such id,
// so the latest are fetched instead. New messages are recognised by the stored board growing: from
// 20 to 23 entries reports true, from 20 to 20 false.
void EventTvrGuildBoardComponent::SendGetNewerAPI(const HasMessages& done) {
  if (_messageInfoList.empty()) return SendLatestAPI(done);
  API::EventGuildBoardGetPost post;
  post.lastId = _messageInfoList.back().board.id;
  post.type = 1;
  const std::size_t before = Player::UserData::Event().GetGuild(_eventId).Board.size();
  Send<API::EventGuildBoardGetRequest>(this, post, [done, before](EventTvrGuildBoardComponent& board) {
    done(board, Player::UserData::Event().GetGuild(board.eventId()).Board.size() > before);
  });
}

// The mirror of SendGetNewerAPI: the oldest shown id with type 0. With nothing shown it sends no
// request and calls done before returning.
void EventTvrGuildBoardComponent::SendGetOlderAPI(const HasMessages& done) {
  if (_messageInfoList.empty()) return done(*this, false);
  API::EventGuildBoardGetPost post;
  post.lastId = _messageInfoList.front().board.id;
  post.type = 0;
  const std::size_t before = Player::UserData::Event().GetGuild(_eventId).Board.size();
  Send<API::EventGuildBoardGetRequest>(this, post, [done, before](EventTvrGuildBoardComponent& board) {
    done(board, Player::UserData::Event().GetGuild(board.eventId()).Board.size() > before);
  });
}

// The list was given a plain pointer to this component, so it is cleared before that pointer
// dangles; a different source set in the meantime stays.
void EventTvrGuildBoardComponent::OnDestroy() {
  if (auto* list = _scroller.get(); list && list->dataSource() == this) list->SetDataSource(nullptr);
}

}  // namespace Velmo::Pages::Guild

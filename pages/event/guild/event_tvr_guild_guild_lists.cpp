/*
 * Fetches lists of guilds for a player, shows them and carries out the actions on their rows. A
 * shared base does most of the work, and its subclasses differ mainly in the request that SendAPI
 * sends. The answer is not passed along: the base reads it from the player's event record, copies
 * it and lets the scroller ask for the rows. A row's button comes back with a guild id, asks for
 * confirmation and sends one request; on success it tells the result and then either fetches the
 * list again or opens the guild page.
 */
#include "pages/event/guild/event_tvr_guild_guild_lists.h"

#include <algorithm>
#include <charconv>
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

// A small message popup with no title and only an OK button.
void ShowResult(std::int32_t messageId) {
  UI::PopupManager::instance().OpenMessagePopup(UI::MessagePopup::Size::Small, "", Message(messageId));
}

}  // namespace

void EventTvrGuildGuildListComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _scroller.Remap(map);
  _itemPrefab.Remap(map);
  _emptyText.Remap(map);
}

// The ids are stored before SendAPI runs, because the requests read the event id from the
// component. SendAPI may answer at once, so done can run before this method returns.
void EventTvrGuildGuildListComponent::Initialize(std::int32_t eventId, std::int32_t guildId,
                                                 std::function<void()> done) {
  _eventId = eventId;
  _guildId = guildId;
  // The template itself stays hidden; the visible rows are those that GetCellView gets from the
  // list.
  if (auto* item = _itemPrefab.get()) item->gameObject()->SetActive(false);
  if (auto* list = _scroller.get()) list->SetDataSource(this);
  const Engine::Handle<EventTvrGuildGuildListComponent> self(this);
  SendAPI([self, done] {
    // The list is taken before done runs, so the caller finds the view already filled.
    if (auto* live = self.get()) live->TakeList();
    if (done) done();
  });
}

// Fetches again with the ids that Initialize stored; the old rows stay up until the answer comes.
// A null done is allowed, and the row actions pass one.
void EventTvrGuildGuildListComponent::ReloadData(std::function<void()> done) {
  const Engine::Handle<EventTvrGuildGuildListComponent> self(this);
  SendAPI([self, done] {
    if (auto* live = self.get()) live->TakeList();
    if (done) done();
  });
}

void EventTvrGuildGuildListComponent::TakeList() {
  // A copy: a later answer replaces the record's list under the view.
  _guildInfoList = Player::UserData::Event().GetGuild(_eventId).Info;
  if (auto* empty = _emptyText.get()) empty->SetActive(_guildInfoList.empty());
  // The copy must be in place before this call, since the scroller gets its count and its rows
  // from it.
  if (auto* list = _scroller.get()) list->ReloadData(0);
}

// Detaches only while this component is still the source, so a source that was set later stays in
// place.
void EventTvrGuildGuildListComponent::OnDestroy() {
  if (auto* list = _scroller.get(); list && list->dataSource() == this) list->SetDataSource(nullptr);
}

int EventTvrGuildGuildListComponent::GetNumberOfCells(Engine::RecyclingListView&) {
  return static_cast<int>(_guildInfoList.size());
}

// Every row takes the height of the template, whatever its index. Without a template or its
// RectTransform the height is 0.
float EventTvrGuildGuildListComponent::GetCellViewSize(Engine::RecyclingListView&, int) {
  auto* item = _itemPrefab.get();
  auto* rect = item ? item->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0.0F;
}

// The list may hand out a row that showed another guild before, so each call sets the name, the
// content and all four callbacks afresh.
Engine::ListViewCell* EventTvrGuildGuildListComponent::GetCellView(Engine::RecyclingListView& list, int dataIndex,
                                                                   int) {
  auto* tmpl = _itemPrefab.get();
  // With three guilds the indices 0 to 2 give a row; -1 and 3 give none.
  if (!tmpl || dataIndex < 0 || dataIndex >= static_cast<int>(_guildInfoList.size())) return nullptr;
  auto* row = dynamic_cast<EventTvrGuildGuildListItem*>(list.GetCellView(*tmpl));
  if (!row) return nullptr;
  row->gameObject()->SetName("Guild" + std::to_string(dataIndex));
  row->Initialize(_eventId, _guildInfoList[static_cast<std::size_t>(dataIndex)]);
  const Engine::Handle<EventTvrGuildGuildListComponent> self(this);
  // Turns a member function into a row callback. It captures the handle and not this, so a press
  // that arrives after the component has gone does nothing.
  const auto bound = [self](void (EventTvrGuildGuildListComponent::*action)(std::int32_t)) {
    return [self, action](const std::int32_t& id) {
      if (auto* live = self.get()) (live->*action)(id);
    };
  };
  row->SetApplyCallback(bound(&EventTvrGuildGuildListComponent::OnClickedApply));
  row->SetCancelCallback(bound(&EventTvrGuildGuildListComponent::OnClickedCancel));
  row->SetAcceptCallback(bound(&EventTvrGuildGuildListComponent::OnClickedAccept));
  row->SetDenyCallback(bound(&EventTvrGuildGuildListComponent::OnClickedDeny));
  return row;
}

// The common path of the four row actions: find the guild, ask with its name, then send Request.
// The caller's after runs only on success, so a refused popup or a failed request leaves the list
// as it was.
template <class Request>
void EventTvrGuildGuildListComponent::Act(std::int32_t guildId, std::int32_t confirmId,
                                          std::function<void(EventTvrGuildGuildListComponent&)> after) {
  // The guild is looked up for its name in the question. An id that is no longer in the list opens
  // no popup. The callbacks below keep the id and not this iterator, because a reload while the
  // popup is open would make the iterator invalid.
  const auto found = std::find_if(_guildInfoList.begin(), _guildInfoList.end(),
                                  [guildId](const Logic::EventGuildInfo& info) { return info.id == guildId; });
  if (found == _guildInfoList.end()) return;
  const Engine::Handle<EventTvrGuildGuildListComponent> self(this);
  UI::PopupManager::instance().OpenMessagePopup(
      UI::MessagePopup::Size::Small, "", MessageMasterAccessor::GetFormatMessage(confirmId, {found->guildName}),
      [] { UI::PopupManager::instance().Pop(); },
      [self, guildId, after] {
        // The popups are cleared before the request goes out, so the result message that after
        // opens is not cleared with them.
        UI::PopupManager::instance().Clear();
        // The tab may have gone while the question was open; then nothing is sent.
        auto* live = self.get();
        if (!live) return;
        API::EventGuildIdPost post;
        post.guildId = guildId;
        // Send adds the event id to the post, so only the guild id is set here.
        Send<Request>(live, post, after);
      });
}

void EventTvrGuildGuildListComponent::OnClickedApply(std::int32_t guildId) {
  Act<API::EventGuildApplyRequest>(guildId, MessageDefine::event_group_belong_send_confirm, [](auto& list) {
    ShowResult(MessageDefine::event_group_apply_message);
    // In the search tab this repeats the last search, because the search type and its value are
    // kept.
    list.ReloadData(nullptr);
  });
}

void EventTvrGuildGuildListComponent::OnClickedCancel(std::int32_t guildId) {
  Act<API::EventGuildUserCancelRequest>(guildId, MessageDefine::event_group_belong_cancel_confirm, [](auto& list) {
    ShowResult(MessageDefine::event_group_apply_cancel_message);
    list.ReloadData(nullptr);
  });
}

void EventTvrGuildGuildListComponent::OnClickedDeny(std::int32_t guildId) {
  Act<API::EventGuildUserRejectRequest>(guildId, MessageDefine::event_group_apply_refuse_confirm, [](auto& list) {
    ShowResult(MessageDefine::event_group_refuse_message);
    list.ReloadData(nullptr);
  });
}

// Unlike the other three actions this one does not reload the list: it leaves for the guild page
// once the message is confirmed.
void EventTvrGuildGuildListComponent::OnClickedAccept(std::int32_t guildId) {
  Act<API::EventGuildUserAcceptRequest>(guildId, MessageDefine::event_group_apply_approval_confirm, [](auto& list) {
    // Copied out because the popup's callback runs later, when the list may no longer exist.
    const std::int32_t eventId = list.eventId();
    UI::MessagePopup::Param param;
    param.message = Message(MessageDefine::event_group_approval_message);
    param.positiveButtonTitle = Message(MessageDefine::message_ok);
    UI::PopupManager::instance().OpenMessagePopup(param, [eventId] {
      auto next = std::make_shared<App::EventTvrGuildParam>();
      next->eventId = eventId;
      Game::AppliSceneManager::instance().ChangePageScene(App::EventTvrGuildParam::kPageName, next);
    });
  });
}

void EventTvrGuildApplyingGuildsComponent::RegisterLayoutType() {
  auto r =
      Engine::ComponentRegistry::Register<EventTvrGuildApplyingGuildsComponent>("EventTvrGuildApplyingGuildsComponent");
  RegisterListFields(r);
}

// The post needs nothing beyond the event id, which Send fills in.
void EventTvrGuildApplyingGuildsComponent::SendAPI(std::function<void()> answered) {
  Send<API::EventGuildUserListApplyRequest>(this, API::EventBarePost{}, [answered](auto&) { answered(); });
}

void EventTvrGuildInvitedGuildsComponent::RegisterLayoutType() {
  auto r =
      Engine::ComponentRegistry::Register<EventTvrGuildInvitedGuildsComponent>("EventTvrGuildInvitedGuildsComponent");
  RegisterListFields(r);
}

// Asks for the invitations of the player's own id, taken from the save data.
void EventTvrGuildInvitedGuildsComponent::SendAPI(std::function<void()> answered) {
  API::EventGuildPlayerPost post;
  post.playerId = Game::VelmoSaveData::playerID();
  Send<API::EventGuildUserListInviteRequest>(this, post, [answered](auto&) { answered(); });
}

void EventTvrGuildSearchGuildsComponent::RegisterLayoutType() {
  auto r =
      Engine::ComponentRegistry::Register<EventTvrGuildSearchGuildsComponent>("EventTvrGuildSearchGuildsComponent");
  // RegisterListFields returns the same registration, so the two search buttons are added after
  // the shared list fields.
  RegisterListFields(r)
      .Field("_nameSearchButton", &EventTvrGuildSearchGuildsComponent::_nameSearchButton)
      .Field("_idSearchButton", &EventTvrGuildSearchGuildsComponent::_idSearchButton);
}

// The base call is needed too: without it the scroller, the row template and the empty text would
// not be remapped.
void EventTvrGuildSearchGuildsComponent::RemapReferences(const Engine::ReferenceMap& map) {
  EventTvrGuildGuildListComponent::RemapReferences(map);
  _nameSearchButton.Remap(map);
  _idSearchButton.Remap(map);
}

// The buttons are wired first and the base then loads the list. With no search made yet, that
// first load asks for the recommended guilds.
void EventTvrGuildSearchGuildsComponent::Initialize(std::int32_t eventId, std::int32_t guildId,
                                                    std::function<void()> done) {
  const Engine::Handle<EventTvrGuildSearchGuildsComponent> self(this);
  if (auto* button = _nameSearchButton.get()) {
    button->onClick.AddListener([self] {
      if (auto* live = self.get()) live->OnClickedSearchWithGuildName();
    });
  }
  if (auto* button = _idSearchButton.get()) {
    button->onClick.AddListener([self] {
      if (auto* live = self.get()) live->OnClickedSearchWithGuildId();
    });
  }
  EventTvrGuildGuildListComponent::Initialize(eventId, guildId, std::move(done));
}

void EventTvrGuildSearchGuildsComponent::OnClickedSearchWithGuildName() {
  const Engine::Handle<EventTvrGuildSearchGuildsComponent> self(this);
  UI::PopupManager::instance().OpenInputPopup(Message(MessageDefine::event_belong_group_name), MAX_GUILD_NAME_LENGTH,
                                              Engine::InputContentType::Standard, [self](const std::string& text) {
                                                if (auto* live = self.get()) live->SearchWithName(text);
                                              });
}

// The name and the type are both set before the reload, because SendAPI reads them. They stay set,
// so later reloads search for the same name until another search replaces them.
void EventTvrGuildSearchGuildsComponent::SearchWithName(std::string name) {
  _guildName = std::move(name);
  _searchType = SearchType::GuildName;
  ReloadData(nullptr);
}

void EventTvrGuildSearchGuildsComponent::OnClickedSearchWithGuildId() {
  const Engine::Handle<EventTvrGuildSearchGuildsComponent> self(this);
  UI::PopupManager::instance().OpenInputPopup(Message(MessageDefine::event_group_id_search), MAX_GUILD_ID_LENGTH,
                                              Engine::InputContentType::IntegerNumber, [self](const std::string& text) {
                                                auto* live = self.get();
                                                if (!live) return;
                                                std::int32_t id = 0;
                                                // The whole text must be one number that fits 32
                                                // bits. "123" gives 123; "12a" stops at the letter,
                                                // so end falls short; "9999999999" has an allowed
                                                // length but overflows; an empty text is an error
                                                // too. The last three end as id 0, and the search is
                                                // still sent.
                                                const auto [end, error] =
                                                    std::from_chars(text.data(), text.data() + text.size(), id);
                                                if (error != std::errc() || end != text.data() + text.size())
                                                  id = 0;  // not a number: id 0
                                                live->_searchGuildId = id;
                                                live->_searchType = SearchType::GuildId;
                                                live->ReloadData(nullptr);
                                              });
}

// Picks the request by the last search. When the term check fails, answered runs at once, before
// this method returns.
void EventTvrGuildSearchGuildsComponent::SendAPI(std::function<void()> answered) {
  // Outside the guild term nothing is searched: the list shows what the
  // record holds.
  if (!Game::MasterDataAccessor::eventManager().CanBuildGuild(_eventId)) return answered();
  // Adapts answered to the callback Send expects; the component it is given is not needed, since
  // answered holds its own handle.
  const auto done = [answered](auto&) { answered(); };
  switch (_searchType) {
    case SearchType::GuildName: {
      API::EventGuildNamePost post;
      post.guildName = _guildName;
      return Send<API::EventGuildSearchNameRequest>(this, post, done);
    }
    case SearchType::GuildId: {
      API::EventGuildIdPost post;
      post.guildId = _searchGuildId;
      return Send<API::EventGuildSearchIdRequest>(this, post, done);
    }
    case SearchType::Policy:
    case SearchType::None: return Send<API::EventGuildSearchRecommendRequest>(this, API::EventBarePost{}, done);
  }
}

}  // namespace Velmo::Pages::Guild

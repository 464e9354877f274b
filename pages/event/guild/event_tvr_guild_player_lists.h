// The player lists of a guild: its members (the members tab, with the
// disband button for a leader left alone), and for the leader the players
// who applied, the players invited and the recommended players to invite.
// Rows admit, turn down, invite or withdraw an invitation after a
// confirmation, and the member rows dismiss (the leader) or leave (oneself)
// after two confirmations; each sends, says what was done and loads the
// list again. The list shown is the component's own copy of the answer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/recycling_list_view.h"
#include "pages/event/guild/event_tvr_guild_component.h"
#include "pages/event/guild/event_tvr_guild_header.h"
#include "pages/event/guild/event_tvr_guild_list_item.h"

namespace Velmo::Pages::Guild {

class EventTvrGuildPlayerListComponent
    : public Engine::ComponentBase<EventTvrGuildPlayerListComponent, EventTvrGuildComponent>,
      public Engine::IListViewDataSource {
 public:
  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<EventTvrGuildPlayerListItem> _itemPrefab;
  Engine::Handle<EventTvrGuildHeader> _header;
  Engine::Handle<Engine::GameObject> _emptyText;

  template <class Registration>
  static Registration& RegisterListFields(Registration& r) {
    return r.Field("_scroller", &EventTvrGuildPlayerListComponent::_scroller)
        .Field("_itemPrefab", &EventTvrGuildPlayerListComponent::_itemPrefab)
        .Field("_header", &EventTvrGuildPlayerListComponent::_header)
        .Field("_emptyText", &EventTvrGuildPlayerListComponent::_emptyText);
  }
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, std::int32_t guildId, std::function<void()> done) override;
  void ReloadData(std::function<void()> done) override;
  void SetOtherGuild() { _isOtherGuild = true; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void OnClickedAccept(const std::string& playerId);
  void OnClickedDeny(const std::string& playerId);
  void OnClickedInvite(const std::string& playerId);
  void OnClickedCancel(const std::string& playerId);
  void OnClickedDismiss(const std::string& playerId);
  void OnClickedLeave(const std::string& playerId);

  const std::vector<Logic::EventGuildUser>& players() const { return _userInfoList; }

 protected:
  // Sends the tab's list request; the base has none and answers at once.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the callback.
  virtual void SendAPI(std::function<void()> answered) { answered(); }
  void OnDestroy() override;
  std::optional<Logic::EventGuildInfo> ShownGuild() const;
  bool _isOtherGuild = false;

 private:
  void TakeList();
  template <class Request>
  void Act(const std::string& playerId, std::int32_t confirmId, std::int32_t resultId);

  std::vector<Logic::EventGuildUser> _userInfoList;
  std::vector<Logic::EventGuildInfo> _guildInfoList;
};

// Two confirmations, the second in place of the first; the action runs on
// the second's OK.
void OpenTwoStepPopup(const std::string& title, const std::string& first, const std::string& second,
                      const std::function<void()>& action);

class EventTvrGuildPlayersComponent
    : public Engine::ComponentBase<EventTvrGuildPlayersComponent, EventTvrGuildPlayerListComponent> {
 public:
  Engine::Handle<UI::ButtonBase> _removeButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t eventId, std::int32_t guildId, std::function<void()> done) override;
  void OnClickedRemove();

 protected:
  void SendAPI(std::function<void()> answered) override;
};

class EventTvrGuildAppliedPlayersComponent
    : public Engine::ComponentBase<EventTvrGuildAppliedPlayersComponent, EventTvrGuildPlayerListComponent> {
 public:
  static void RegisterLayoutType();

 protected:
  void SendAPI(std::function<void()> answered) override;
};

class EventTvrGuildInvitingPlayersComponent
    : public Engine::ComponentBase<EventTvrGuildInvitingPlayersComponent, EventTvrGuildPlayerListComponent> {
 public:
  static void RegisterLayoutType();

 protected:
  void SendAPI(std::function<void()> answered) override;
};

class EventTvrGuildSearchPlayersComponent
    : public Engine::ComponentBase<EventTvrGuildSearchPlayersComponent, EventTvrGuildPlayerListComponent> {
 public:
  static void RegisterLayoutType();

 protected:
  void SendAPI(std::function<void()> answered) override;
};

}  // namespace Velmo::Pages::Guild

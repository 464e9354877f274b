// The guild lists of a player without a guild: the guilds the player
// applied to, the guilds that invited the player and the guild search
// (recommended guilds first; by name, id or policies). Each action asks
// first, then sends, then says what was done and loads the list again;
// taking up an invitation opens the guild page afresh. The list shown is
// the component's own copy of the last answer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "pages/event/guild/event_tvr_guild_component.h"
#include "pages/event/guild/event_tvr_guild_list_item.h"

namespace Velmo::Pages::Guild {

class EventTvrGuildGuildListComponent
    : public Engine::ComponentBase<EventTvrGuildGuildListComponent, EventTvrGuildComponent>,
      public Engine::IListViewDataSource {
 public:
  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<EventTvrGuildGuildListItem> _itemPrefab;
  Engine::Handle<Engine::GameObject> _emptyText;

  template <class Registration>
  static Registration& RegisterListFields(Registration& r) {
    return r.Field("_scroller", &EventTvrGuildGuildListComponent::_scroller)
        .Field("_itemPrefab", &EventTvrGuildGuildListComponent::_itemPrefab)
        .Field("_emptyText", &EventTvrGuildGuildListComponent::_emptyText);
  }
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, std::int32_t guildId, std::function<void()> done) override;
  void ReloadData(std::function<void()> done) override;

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void OnClickedApply(std::int32_t guildId);
  void OnClickedCancel(std::int32_t guildId);
  void OnClickedAccept(std::int32_t guildId);
  void OnClickedDeny(std::int32_t guildId);

  const std::vector<Logic::EventGuildInfo>& guilds() const { return _guildInfoList; }

 protected:
  // Sends the tab's list request; the base has none and answers at once.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the callback.
  virtual void SendAPI(std::function<void()> answered) { answered(); }
  void OnDestroy() override;

 private:
  void TakeList();
  template <class Request>
  void Act(std::int32_t guildId, std::int32_t confirmId, std::function<void(EventTvrGuildGuildListComponent&)> after);

  std::vector<Logic::EventGuildInfo> _guildInfoList;
};

class EventTvrGuildApplyingGuildsComponent
    : public Engine::ComponentBase<EventTvrGuildApplyingGuildsComponent, EventTvrGuildGuildListComponent> {
 public:
  static void RegisterLayoutType();

 protected:
  void SendAPI(std::function<void()> answered) override;
};

class EventTvrGuildInvitedGuildsComponent
    : public Engine::ComponentBase<EventTvrGuildInvitedGuildsComponent, EventTvrGuildGuildListComponent> {
 public:
  static void RegisterLayoutType();

 protected:
  void SendAPI(std::function<void()> answered) override;
};

class EventTvrGuildSearchGuildsComponent
    : public Engine::ComponentBase<EventTvrGuildSearchGuildsComponent, EventTvrGuildGuildListComponent> {
 public:
  enum class SearchType { None = 0, GuildName = 1, GuildId = 2, Policy = 3 };
  static constexpr int MAX_GUILD_NAME_LENGTH = 10;
  static constexpr int MAX_GUILD_ID_LENGTH = 10;

  Engine::Handle<UI::ButtonBase> _nameSearchButton;
  Engine::Handle<UI::ButtonBase> _idSearchButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t eventId, std::int32_t guildId, std::function<void()> done) override;
  void OnClickedSearchWithGuildName();
  void OnClickedSearchWithGuildId();
  void SearchWithName(std::string name);

 protected:
  void SendAPI(std::function<void()> answered) override;

 private:
  SearchType _searchType = SearchType::None;
  std::string _guildName;
  std::int32_t _searchGuildId = 0;
};

}  // namespace Velmo::Pages::Guild

// The guild page "event/guild/index" of a guild event, opened with history
// from the event top's guild button and the guild entry page: it asks the
// server for the player's guild, offers the tabs of the player's role (a
// leader's guild, its board and its player lists; a member's guild and
// board; the build form; or the guild lists of a player without a guild),
// shows one tab at a time (the new one made before the old one goes),
// refreshes the tab badges on every tab change and shows the entry alert
// of the guild term once loaded. Its back leaves the guild's lists of the
// player's record empty, so the next visit starts from the server's answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/navigation/event_tvr_guild_params.h"
#include "engine/ui/text.h"
#include "framework/scene/handler_param.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "pages/event/guild/event_tvr_guild_component.h"
#include "pages/event/shared/event_tvr_guild_rules.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Guild {

class EventTvrGuildScene
    : public Engine::ComponentBase<EventTvrGuildScene, Game::PageSceneRoot<App::EventTvrGuildParam>>,
      public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  using TabType = Event::GuildRules::TabType;
  static constexpr const char* kPageName = App::EventTvrGuildParam::kPageName;
  static constexpr std::size_t kTabCount = 9;  // the tab types 1 to 9, in type order below

  // Set by the layout, each list in tab type order (BuildGuild first).
  Engine::Handle<Engine::GameObject> _componentContainer;
  std::vector<Engine::Handle<UI::ButtonBase>> _tabButtons;
  std::vector<Engine::Handle<Engine::GameObject>> _tabBadges;
  std::vector<Engine::Handle<Engine::Text>> _tabBadgeTexts;
  std::vector<Engine::Handle<Engine::GameObject>> _componentTemplates;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  using Game::PageSceneRoot<App::EventTvrGuildParam>::Create;
  void Create(std::shared_ptr<App::EventTvrGuildParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;

  void UpdateUI(TabType type, std::function<void()> done);
  void OnClickedBackButton();

  const std::vector<TabType>& tabTypes() const { return _tabTypeList; }
  TabType currentTab() const { return _currentTabType; }
  EventTvrGuildComponent* currentComponent() const { return _currentComponent.get(); }

 private:
  void Initialize(std::function<void()> done);
  void UpdateBadge(std::function<void()> done);
  void ShowAlertPopup();
  static std::size_t IndexOf(TabType type) { return static_cast<std::size_t>(type) - 1; }

  std::int32_t _eventId = 0;
  bool _isBuildGuild = false;
  Logic::EventGuildInfo _guildInfo;
  std::vector<TabType> _tabTypeList;
  TabType _currentTabType = TabType::None;
  Engine::Handle<EventTvrGuildComponent> _currentComponent;
};

}  // namespace Velmo::Pages::Guild

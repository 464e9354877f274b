// The guild entry page "event/guild_top/index" of a player without a
// guild: build a guild, or look for one to join; each opens the guild page
// with history.
#pragma once

#include <cstdint>
#include <memory>

#include "app/navigation/event_tvr_guild_params.h"
#include "framework/scene/scene_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::GuildTop {

class EventTvrGuildTopScene
    : public Engine::ComponentBase<EventTvrGuildTopScene, Game::PageSceneRoot<App::EventTvrGuildTopParam>> {
 public:
  Engine::Handle<UI::ButtonBase> _buildButton;
  Engine::Handle<UI::ButtonBase> _searchButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _buildButton.Remap(map);
    _searchButton.Remap(map);
  }

  using Game::PageSceneRoot<App::EventTvrGuildTopParam>::Create;
  void Create(std::shared_ptr<App::EventTvrGuildTopParam> param) override;
  void OnClickedBuildGuild() { OpenGuildPage(true); }
  void OnClickedSearchGuild() { OpenGuildPage(false); }

 private:
  void OpenGuildPage(bool isBuildGuild);
  std::int32_t _eventId = 0;
};

// The layout types of this page folder.
void RegisterEventGuildTopPageTypes();

}  // namespace Velmo::Pages::GuildTop

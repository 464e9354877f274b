// The parameters of the guild pages of a guild event: the entry page
// "event/guild_top/index" (build or search), the tabbed guild page
// "event/guild/index", another guild's members "event/guild_info/index"
// and a guild's details "event/guild_edit/index".
#pragma once

#include <cstdint>

#include "player/event/event_records.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

class EventTvrGuildTopParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "event/guild_top/index";
  std::int32_t eventId = 0;
};

class EventTvrGuildParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "event/guild/index";
  std::int32_t eventId = 0;
  // A player without a guild gets the build tab instead of the guild lists.
  bool isBuildGuild = false;
};

class EventTvrGuildInfoParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "event/guild_info/index";
  std::int32_t eventId = 0;
  std::int32_t guildId = 0;
};

class EventTvrGuildEditParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "event/guild_edit/index";
  std::int32_t eventId = 0;
  Logic::EventGuildInfo guildInfo;  // a copy: the page outlives any list it came from
};

}  // namespace Velmo::App

// The strip above the members and the board: the guild's name, rank,
// points, member count and id.
#pragma once

#include <cstdint>

#include "engine/ui/text.h"
#include "player/event/event_records.h"

namespace Velmo::Pages::Guild {

class EventTvrGuildHeader : public Engine::ComponentBase<EventTvrGuildHeader> {
 public:
  Engine::Handle<Engine::Text> _guildName;
  Engine::Handle<Engine::Text> _ranking;
  Engine::Handle<Engine::Text> _point;
  Engine::Handle<Engine::Text> _memberCount;
  Engine::Handle<Engine::Text> _groupIdText;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t eventId, const Logic::EventGuildInfo& info);
};

}  // namespace Velmo::Pages::Guild

// The content of a guild event on the event top page: the point event's
// content with the player's guild (its name and rank), the time left to
// build guilds and the guild button, which opens the guild entry page for
// a player without a guild and the guild page for a member. In the guild
// term a member's visit first asks the server to pass the lead of a guild
// whose leader went quiet; when that answer does not come the content is
// finished without it, so the page never waits for ever.
#pragma once

#include <cstdint>
#include <functional>

#include "pages/event/shared/event_pvr_top_container.h"
#include "player/event/event_records.h"

namespace Velmo::Pages::Event {

class EventTvrTopContainer : public Engine::ComponentBase<EventTvrTopContainer, EventPvrTopContainer> {
 public:
  static constexpr const char* kRankingNone = "-";
  // How long the content waits for the lead-change answer.
  static constexpr double kLeaderChangeWaitSeconds = 30.0;

  // Set by the layout.
  Engine::Handle<Engine::Text> _guildName;
  Engine::Handle<Engine::Text> _guildRanking;
  Engine::Handle<Engine::Text> _aggregatingRanking;
  Engine::Handle<Engine::Text> _guildTermText;
  Engine::Handle<Engine::GameObject> _guildTermContainer;
  Engine::Handle<UI::ButtonBase> _teamButton;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t eventId, const std::function<void()>& done) override;
  void OnClickedTeam();

  const Logic::EventGuildInfo& guildInfo() const { return _guildInfo; }

 private:
  void UpdateGuild();
  void SendLeaderChangeAPI(const std::function<void()>& done);

  Logic::EventGuildInfo _guildInfo;
};

}  // namespace Velmo::Pages::Event

// The player's state in the timed events: one module per event kind, each
// holding the event of that kind merged last and the player's record in it,
// the personal ranking for every kind but Mcp and the guild data for Tvr;
// beside them one story record list spanning all events. Accessors take an
// event id and ask the event master data for its kind; they never pick a
// module by its slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/json/record_mapper_fwd.h"

#include "player/event/event_master_rules.h"
#include "player/event/event_records.h"

namespace Velmo::Logic {

struct EventModule {
  virtual ~EventModule() = default;
  std::int32_t eventId = 0;  // the event merged last; 0 while none
  EventUser User;

  // Takes the incoming event id and merges its player record.
  void Update(const EventModule& module);
};
BOOST_DESCRIBE_STRUCT(EventModule, (), (eventId, User))

struct EventPvr : EventModule {
  EventRanking Ranking;

  // As the base, then the own scores when the incoming list has any.
  void Update(const EventPvr& module);
};
BOOST_DESCRIBE_STRUCT(EventPvr, (EventModule), (Ranking))

struct EventTvr : EventPvr {
  EventGuild Guild;
  EventGuildMisc Misc;
};
BOOST_DESCRIBE_STRUCT(EventTvr, (EventPvr), (Guild, Misc))

struct EventMcp : EventModule {};
BOOST_DESCRIBE_STRUCT(EventMcp, (EventModule), ())

#define VELMO_EVENT_MODULE(Name) \
  struct Name : EventPvr {}; \
  BOOST_DESCRIBE_STRUCT(Name, (EventPvr), ())

VELMO_EVENT_MODULE(EventPrd)
VELMO_EVENT_MODULE(EventDvr)
VELMO_EVENT_MODULE(EventCcp)
VELMO_EVENT_MODULE(EventBds)
VELMO_EVENT_MODULE(EventSsp)

#undef VELMO_EVENT_MODULE

class Event {
 public:
  EventUserMemory Memory;
  EventPvr Pvr;
  EventTvr Tvr;
  EventMcp Mcp;
  EventPrd Prd;
  EventDvr Dvr;
  EventCcp Ccp;
  EventBds Bds;
  EventSsp Ssp;

  // The eight modules in kind order Pvr .. Ssp.
  std::vector<EventModule*> All();
  std::vector<const EventModule*> All() const;
  // The stored module of a kind, none for None.
  EventModule* ModuleOfKind(EventType kind);
  const EventModule* ModuleOfKind(EventType kind) const;
  // The stored module of the event's kind; for an event of no kind a new
  // empty module that the state does not hold.
  EventModule GetModule(std::int32_t eventId) const;
  // Merges one incoming module into the stored module of its event's kind.
  // A module whose event has no kind, or that is not of its kind's module
  // class (a module in another kind's slot), changes nothing; false then.
  bool UpdateModule(const EventModule& module);

  // Accessors ----------------------------------------------------------------
  Player::UserItem GetItem(std::int32_t eventId, std::int32_t itemId) const;
  EventUserCenterChara GetCenterChara(std::int32_t eventId) const;
  EventUserRealEventCoopInfo GetRealEventCoopInfo(std::int32_t eventId) const;
  std::int64_t GetCenterPoint(std::int32_t eventId) const;
  // gender 1 male, 2 female; any other value: either.
  bool HasReadStory(std::int32_t eventId, std::int32_t masterId, std::int32_t gender) const;
  bool IsUnlockedStory(std::int32_t eventId, std::int32_t masterId) const;
  // Purchases still allowed; 2147483647 when the event sets no limit.
  std::int32_t GetShopItemRemaining(std::int32_t eventId, std::int32_t shopItemId) const;
  EncoreRewardStatus GetEncoreRewardStatus(std::int32_t eventId, std::int32_t encoreId) const;
  bool HasToSelectAnyCharas(std::int32_t eventId) const;
  std::int32_t GetRouletteValue(std::int32_t eventId, std::int32_t rehearsalId) const;
  bool GetRoulette(std::int32_t eventId, std::int32_t rehearsalId) const;
  // The first special work deck; none when there is none.
  const Player::SpecialWorkDeck* GetSpecialWorkDeck(std::int32_t eventId) const;
  bool HasStatus(std::int32_t eventId, EventStatus status) const;
  // The kind's ranking; a new empty one for Mcp and events of no kind.
  EventRanking GetRanking(std::int32_t eventId) const;
  // The Tvr module's guild for a Tvr event; else a new empty guild.
  EventGuild GetGuild(std::int32_t eventId) const;
  std::int64_t GetSchedulePoint(std::int32_t eventId) const;
  std::int64_t GetUserPoint(std::int32_t eventId, std::int32_t scheduleId) const;

 private:
  // The player's record in the event's module; none for no kind.
  const EventUser* FindUser(std::int32_t eventId) const;
};
BOOST_DESCRIBE_STRUCT(Event, (), (Memory, Pvr, Tvr, Mcp, Prd, Dvr, Ccp, Bds, Ssp))

}  // namespace Velmo::Logic

VELMO_JSON_EXTERN_RECORD(::Velmo::Logic::Event);

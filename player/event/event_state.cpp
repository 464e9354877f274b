/*
 * Keeps one module per event kind and routes every question or merge about an event to the right
 * one. An event id is first turned into a kind by the installed master rules, and the kind then
 * selects the module. Most accessors go on through FindUser and search the player's lists there,
 * answering with an empty record, 0 or false when nothing matches. The id selects only the kind,
 * so the data read is that of the event merged last into that module. Merging goes through
 * UpdateModule, which checks the module's class before it casts.
 */
#include "player/event/event_state.h"

#include "engine/json/record_mapper.h"

#include <limits>
#include <typeinfo>

#include "engine/core/console.h"
#include "player/records/bit_set.h"

namespace Velmo::Logic {

namespace {

// Fetched anew on each call and not kept, because EventMasterRules::Set can change the installed
// rules.
const IEventMasterRules& Rules() { return EventMasterRules::Get(); }

// The module class each kind's slot holds.
const std::type_info& ModuleClassOf(EventType kind) {
  // Must agree with ModuleOfKind: UpdateModule casts the stored module on the strength of this
  // table. A new kind needs a case in both.
  switch (kind) {
    case EventType::Pvr: return typeid(EventPvr);
    case EventType::Tvr: return typeid(EventTvr);
    case EventType::Mcp: return typeid(EventMcp);
    case EventType::Prd: return typeid(EventPrd);
    case EventType::Dvr: return typeid(EventDvr);
    case EventType::Ccp: return typeid(EventCcp);
    case EventType::Bds: return typeid(EventBds);
    case EventType::Ssp: return typeid(EventSsp);
    case EventType::None: break;
  }
  return typeid(EventModule);
}

}  // namespace

void EventModule::Update(const EventModule& module) {
  eventId = module.eventId;
  User.Update(module.User);
}

void EventPvr::Update(const EventPvr& module) {
  EventModule::Update(module);
  // An answer without own scores keeps the earlier ones. The ranking's User list is not merged.
  if (!module.Ranking.Myself.empty()) Ranking.Myself = module.Ranking.Myself;
}

// The pointers lead into this object and are valid only as long as it lives.
std::vector<EventModule*> Event::All() { return {&Pvr, &Tvr, &Mcp, &Prd, &Dvr, &Ccp, &Bds, &Ssp}; }

std::vector<const EventModule*> Event::All() const { return {&Pvr, &Tvr, &Mcp, &Prd, &Dvr, &Ccp, &Bds, &Ssp}; }

EventModule* Event::ModuleOfKind(EventType kind) {
  // Reuses the const overload so that the table exists once; the cast removes only the const added
  // here.
  return const_cast<EventModule*>(static_cast<const Event&>(*this).ModuleOfKind(kind));
}

const EventModule* Event::ModuleOfKind(EventType kind) const {
  switch (kind) {
    case EventType::Pvr: return &Pvr;
    case EventType::Tvr: return &Tvr;
    case EventType::Mcp: return &Mcp;
    case EventType::Prd: return &Prd;
    case EventType::Dvr: return &Dvr;
    case EventType::Ccp: return &Ccp;
    case EventType::Bds: return &Bds;
    case EventType::Ssp: return &Ssp;
    case EventType::None: break;
  }
  return nullptr;
}

EventModule Event::GetModule(std::int32_t eventId) const {
  const EventModule* module = ModuleOfKind(Rules().GetType(eventId));
  // Returned by value as the base type, so the copy carries the event id and the player's record
  // but no ranking or guild.
  return module ? *module : EventModule();
}

bool Event::UpdateModule(const EventModule& module) {
  const EventType kind = Rules().GetType(module.eventId);
  EventModule* stored = ModuleOfKind(kind);
  // The default modules of an answer (event id 0) name no event.
  if (!stored) return false;
  // The module has a virtual destructor, so typeid yields its real class. The match must be exact:
  // an EventTvr is refused for a Pvr event although it derives from EventPvr.
  if (typeid(module) != ModuleClassOf(kind)) {
    Engine::Console::Warning("event " + std::to_string(module.eventId) +
                             " arrived in the slot of another event kind; not merged");
    return false;
  }
  // Update is not virtual, so the static type decides which one runs. Mcp has no ranking and takes
  // the base merge; all other kinds derive from EventPvr and need the cast to have their own
  // scores merged. For Tvr this leaves Guild and Misc untouched.
  if (kind == EventType::Mcp) {
    stored->Update(module);
  } else {
    static_cast<EventPvr*>(stored)->Update(static_cast<const EventPvr&>(module));
  }
  return true;
}

const EventUser* Event::FindUser(std::int32_t eventId) const {
  const EventModule* module = ModuleOfKind(Rules().GetType(eventId));
  return module ? &module->User : nullptr;
}

Player::UserItem Event::GetItem(std::int32_t eventId, std::int32_t itemId) const {
  if (const EventUser* user = FindUser(eventId)) {
    for (const Player::UserItem& item : user->Item) {
      if (item.itemId == itemId) return item;
    }
  }
  // The empty answer still carries the asked item id, so callers can tell which item it is about.
  Player::UserItem empty;
  empty.itemId = itemId;
  return empty;
}

EventUserCenterChara Event::GetCenterChara(std::int32_t eventId) const {
  const EventUser* user = FindUser(eventId);
  return user && !user->Center.Chara.empty() ? user->Center.Chara.front() : EventUserCenterChara();
}

EventUserRealEventCoopInfo Event::GetRealEventCoopInfo(std::int32_t eventId) const {
  const EventUser* user = FindUser(eventId);
  return user && !user->RealEventInfo.empty() ? user->RealEventInfo.front() : EventUserRealEventCoopInfo();
}

std::int64_t Event::GetCenterPoint(std::int32_t eventId) const {
  const EventUser* user = FindUser(eventId);
  return user && !user->Center.Point.empty() ? user->Center.Point.front().point : 0;
}

bool Event::HasReadStory(std::int32_t eventId, std::int32_t masterId, std::int32_t gender) const {
  // Any other gender asks for both in turn; the inner calls pass 1 or 2, so this goes one level
  // deep only.
  if (gender != 1 && gender != 2) return HasReadStory(eventId, masterId, 1) || HasReadStory(eventId, masterId, 2);
  const EventUser* user = FindUser(eventId);
  if (!user) return false;
  for (const EventUserMemoryStory& story : user->Memory.Story) {
    if (BitSet::Has(gender == 1 ? story.maleReadMasterIds : story.femaleReadMasterIds, masterId)) return true;
  }
  return false;
}

bool Event::IsUnlockedStory(std::int32_t eventId, std::int32_t masterId) const {
  const EventUser* user = FindUser(eventId);
  if (!user) return false;
  for (const EventUserMemoryStory& story : user->Memory.Story) {
    if (BitSet::Has(story.unlockedMasterIds, masterId)) return true;
  }
  return false;
}

std::int32_t Event::GetShopItemRemaining(std::int32_t eventId, std::int32_t shopItemId) const {
  const std::int32_t limit = Rules().GetShopItemUpperLimit(eventId, shopItemId);
  // A limit of 0 stands for no limit, which is also the answer while no master data is installed.
  if (limit == 0) return std::numeric_limits<std::int32_t>::max();
  if (const EventUser* user = FindUser(eventId)) {
    for (const EventUserShopItemCounter& counter : user->Shop.Item.Counter) {
      if (counter.shopItemId == shopItemId) {
        // Computed in 64 bits so that the subtraction cannot overflow. A limit of 5 with 3
        // purchases leaves 2; with 7 the difference is -2 and the answer is 0.
        const std::int64_t left = static_cast<std::int64_t>(limit) - counter.times;
        return left > 0 ? static_cast<std::int32_t>(left) : 0;
      }
    }
  }
  return limit;
}

EncoreRewardStatus Event::GetEncoreRewardStatus(std::int32_t eventId, std::int32_t encoreId) const {
  if (const EventUser* user = FindUser(eventId)) {
    for (const EncoreRewardStatus& reward : user->Encore.Reward) {
      if (reward.encoreId == encoreId) return reward;
    }
  }
  return {};
}

bool Event::HasToSelectAnyCharas(std::int32_t eventId) const {
  if (!Rules().CanPlay(eventId)) return false;
  const EventUserCenterChara center = GetCenterChara(eventId);
  // Where choosing again is allowed, any existing centre record settles the question, even one
  // without a pick time. Otherwise the pick time decides. Without a record both tests are true.
  if (Rules().CanReselectAnyCharas(eventId)) return center.id == 0;
  return center.centerPickedAt.empty();
}

std::int32_t Event::GetRouletteValue(std::int32_t eventId, std::int32_t rehearsalId) const {
  if (const EventUser* user = FindUser(eventId)) {
    for (const EventUserRoulette& roulette : user->Roulette) {
      if (roulette.rehearsalId == rehearsalId) return roulette.counter;
    }
  }
  return 0;
}

bool Event::GetRoulette(std::int32_t eventId, std::int32_t rehearsalId) const {
  if (const EventUser* user = FindUser(eventId)) {
    for (const EventUserRoulette& roulette : user->Roulette) {
      if (roulette.rehearsalId == rehearsalId) return true;
    }
  }
  return false;
}

const Player::SpecialWorkDeck* Event::GetSpecialWorkDeck(std::int32_t eventId) const {
  const EventUser* user = FindUser(eventId);
  return user && !user->Deck.Work.empty() ? &user->Deck.Work.front() : nullptr;
}

bool Event::HasStatus(std::int32_t eventId, EventStatus status) const {
  if (const EventUser* user = FindUser(eventId)) {
    for (const EventUserStatus& record : user->Status) {
      // Returns on the first record with a valid id, whether or not the bit is set.
      if (record.id > 0) return BitSet::Has(record.status, static_cast<std::int32_t>(status));
    }
  }
  return false;
}

EventRanking Event::GetRanking(std::int32_t eventId) const {
  const EventType kind = Rules().GetType(eventId);
  // These two must leave before the cast: None has no module, and EventMcp does not derive from
  // EventPvr.
  if (kind == EventType::None || kind == EventType::Mcp) return {};
  return static_cast<const EventPvr*>(ModuleOfKind(kind))->Ranking;
}

EventGuild Event::GetGuild(std::int32_t eventId) const {
  return Rules().GetType(eventId) == EventType::Tvr ? Tvr.Guild : EventGuild();
}

std::int64_t Event::GetSchedulePoint(std::int32_t eventId) const {
  const EventScheduleTerm term = Rules().GetSchedule(eventId);
  // Id 0 is the empty term, so no row is searched while no term is current.
  if (term.id < 1) return 0;
  if (const EventUser* user = FindUser(eventId)) {
    for (const EventUserPoint& point : user->Point) {
      if (point.scheduleId == term.id) return point.point;
    }
  }
  return 0;
}

std::int64_t Event::GetUserPoint(std::int32_t eventId, std::int32_t scheduleId) const {
  const EventType kind = Rules().GetType(eventId);
  if (Rules().HasSchedule(eventId) || kind == EventType::Ssp) {
    // A schedule id below 1 asks for the current term; if there is none, it ends up as 0.
    if (scheduleId < 1) scheduleId = Rules().GetSchedule(eventId).id;
    // Ssp points come from the own ranking scores, where a term without a score falls back to the
    // first one. The other kinds with terms read the player's point rows, where a missing term
    // gives 0.
    if (kind == EventType::Ssp) return GetRanking(eventId).MyselfScore(scheduleId).point;
    if (const EventUser* user = FindUser(eventId)) {
      for (const EventUserPoint& point : user->Point) {
        if (point.scheduleId == scheduleId) return point.point;
      }
    }
    return 0;
  }
  // Kinds without terms use the score with schedule id 0, else the first one. Mcp and events of no
  // kind have an empty ranking and so give 0.
  return GetRanking(eventId).MyselfScore(0).point;
}

}  // namespace Velmo::Logic

VELMO_JSON_INSTANTIATE_RECORD(::Velmo::Logic::Event);

/*
 * Answers questions about an event from its row in the event table: its kind, which of its terms
 * is current, and which events can be shown or played. Kind questions go through GetType; date
 * questions take the row from Find and pass two of its date texts to EventTerm::IsInTerm. The list
 * and "current event" queries walk All() and ask CanShow or CanPlay by row id. Below them,
 * PointRewardTerm picks a schedule id through the same accessor, and InstallEventModuleResolver
 * supplies event table folders from the row's moduleName.
 */
#include "masterdata/event/event_manager_master_accessor.h"

#include <memory>

#include "masterdata/event/event_services.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/event_term.h"
#include "masterdata/event_table_folder.h"
#include "masterdata/master_data_accessor.h"

namespace DTO::Accessor {

using EnumList::EventType;
using Velmo::MasterData::EventTerm;

// Compares the type texts directly, so passing None tests for the text of None, not for GetType's
// "no such row or unlisted type".
bool EventManagerMasterAccessor::Equals(int eventId, EventType type) {
  return Find(eventId).type == EnumList::EventTypeText(type);
}

// Every kind dispatch and event value asks the kind, several times per row
// of a shop or mission list, so the row is read in place rather than copied.
EventType EventManagerMasterAccessor::GetType(int eventId) {
  // Holding the shared pointer keeps the container, and so the row inside it, alive until the
  // return.
  const std::shared_ptr<ContainerType> rows = Container();
  const DTOEventManager* row = rows ? rows->Item(eventId) : nullptr;
  if (!row) return EventType::None;
  for (EventType type : EnumList::kEventTypes) {
    if (row->type == EnumList::EventTypeText(type)) return type;
  }
  // A row whose type text matches no listed kind ends like an absent row; callers cannot tell the
  // two apart.
  return EventType::None;
}

bool EventManagerMasterAccessor::IsSkipAppealChance(int eventId) {
  EventType type = GetType(eventId);
  return type == EventType::Pvr || type == EventType::Dvr;
}

// An exclusion list: a kind added to kEventTypes counts as having a story unless it is named here.
bool EventManagerMasterAccessor::HasStory(int eventId) {
  EventType type = GetType(eventId);
  return type != EventType::None && type != EventType::Mcp && type != EventType::Bds;
}

// The same three kinds are tested in GetSchedule; the two lists have to change together.
bool EventManagerMasterAccessor::HasSchedule(int eventId) {
  EventType type = GetType(eventId);
  return type == EventType::Dvr || type == EventType::Ccp || type == EventType::Ssp;
}

// Runs to completedAt where CanPlay stops at endAt: with endAt on the 10th and completedAt on the
// 15th, an event can be shown on the 12th but no longer played.
bool EventManagerMasterAccessor::CanShow(int eventId) {
  DTOEventManager row = Find(eventId);
  return !IsUnknown(eventId, row) && EventTerm::IsInTerm(row.startAt, row.completedAt);
}

bool EventManagerMasterAccessor::CanPlay(int eventId) {
  DTOEventManager row = Find(eventId);
  return !IsUnknown(eventId, row) && EventTerm::IsInTerm(row.startAt, row.endAt);
}

bool EventManagerMasterAccessor::CanBuildGuild(int eventId) {
  DTOEventManager row = Find(eventId);
  if (row.guildOpenAt.empty() || row.guildCloseAt.empty()) return false;
  return EventTerm::IsInTerm(row.guildOpenAt, row.guildCloseAt);
}

// Starts at the guildCloseAt that ends CanBuildGuild, so rewards follow the building term.
bool EventManagerMasterAccessor::CanReceiveGuildPointReward(int eventId) {
  DTOEventManager row = Find(eventId);
  if (row.guildCloseAt.empty() || row.endAt.empty()) return false;
  return EventTerm::IsInTerm(row.guildCloseAt, row.endAt);
}

bool EventManagerMasterAccessor::IsAggregatingRanking(int eventId) {
  DTOEventManager row = Find(eventId);
  if (row.rankingAggregatedAt.empty()) return false;
  return EventTerm::IsInTerm(row.endAt, row.rankingAggregatedAt);
}

bool EventManagerMasterAccessor::IsCalculatingRankingBenefit(int eventId) {
  DTOEventManager row = Find(eventId);
  if (row.rankingAggregatedAt.empty() || row.rankingBenefitAt.empty()) return false;
  return EventTerm::IsInTerm(row.rankingAggregatedAt, row.rankingBenefitAt);
}

// Shares its start, rankingAggregatedAt, with IsCalculatingRankingBenefit, so both can hold at
// once.
bool EventManagerMasterAccessor::IsLotterying(int eventId) {
  DTOEventManager row = Find(eventId);
  if (row.rankingAggregatedAt.empty() || row.lotteryConfirmAt.empty()) return false;
  return EventTerm::IsInTerm(row.rankingAggregatedAt, row.lotteryConfirmAt);
}

bool EventManagerMasterAccessor::CanReselectAnyCharas(int eventId) {
  DTOEventManager row = Find(eventId);
  if (row.centerChoiceAt.empty()) return false;
  return EventTerm::IsInTerm("", row.centerChoiceAt);
}

template <class Pass>
std::vector<DTOEventManager> EventManagerMasterAccessor::Rows(Pass pass) {
  // A local list, so passing rows can be moved out without touching the table. The test runs
  // before the move, and table order is kept.
  std::vector<DTOEventManager> rows = All();
  std::vector<DTOEventManager> passing;
  for (DTOEventManager& row : rows) {
    if (pass(row)) passing.push_back(std::move(row));
  }
  return passing;
}

bool EventManagerMasterAccessor::HasAnyEvent() {
  for (const DTOEventManager& row : All())
    if (CanShow(row.id)) return true;
  return false;
}

bool EventManagerMasterAccessor::HasAnyPlayableEvent() {
  for (const DTOEventManager& row : All())
    if (CanPlay(row.id)) return true;
  return false;
}

bool EventManagerMasterAccessor::HasEvent(EventType type) {
  for (const DTOEventManager& row : All())
    if (CanShow(row.id) && row.type == EnumList::EventTypeText(type)) return true;
  return false;
}

std::vector<DTOEventManager> EventManagerMasterAccessor::GetCurrentEventList() {
  return Rows([this](const DTOEventManager& row) { return CanShow(row.id); });
}

std::vector<DTOEventManager> EventManagerMasterAccessor::GetPlayableEventList() {
  return Rows([this](const DTOEventManager& row) { return CanPlay(row.id); });
}

std::vector<int> EventManagerMasterAccessor::GetCurrentEventIdList() {
  std::vector<int> ids;
  for (const DTOEventManager& row : GetCurrentEventList()) ids.push_back(row.id);
  return ids;
}

std::vector<int> EventManagerMasterAccessor::GetPlayableEventIdList() {
  std::vector<int> ids;
  for (const DTOEventManager& row : GetPlayableEventList()) ids.push_back(row.id);
  return ids;
}

namespace {
// None stands for every kind here, unlike in HasEvent, which compares its text literally.
bool OfKind(const DTOEventManager& row, EventType type) {
  return type == EventType::None || row.type == EnumList::EventTypeText(type);
}
}  // namespace

int EventManagerMasterAccessor::GetCurrentEventId(EventType type) { return GetCurrentEvent(type).id; }

// The first match in table order wins; 0 means no playable event of that kind.
int EventManagerMasterAccessor::GetCurrentPlayableEventId(EventType type) {
  for (const DTOEventManager& row : All())
    if (CanPlay(row.id) && OfKind(row, type)) return row.id;
  return 0;
}

DTOEventManager EventManagerMasterAccessor::GetCurrentEvent(EventType type) {
  for (DTOEventManager& row : All())
    if (CanShow(row.id) && OfKind(row, type)) return std::move(row);
  return DTOEventManager{};
}

void EventManagerMasterAccessor::PlayBGM(int eventId) {
  DTOEventManager row = Find(eventId);
  if (row.bgm.empty()) {
    Velmo::MasterData::EventServices::PlayHomeMusic();
  } else {
    Velmo::MasterData::EventServices::PlayBgm(row.bgm);
  }
}

bool EventManagerMasterAccessor::HasEncoreReward(int eventId, int encoreId) {
  return !AllEncoreReward(eventId, encoreId).empty();
}

std::vector<DTOItem> EventManagerMasterAccessor::GetEventTicketList(int eventId) {
  std::vector<DTOItem> tickets;
  for (DTOItem& item : ItemAll(eventId))
    if (item.type == "EncountPass") tickets.push_back(std::move(item));
  return tickets;
}

// The first term in list order that is current wins. With terms on days 1-5 and 8-12, day 6 gives
// a Dvr event a default row, but a Ccp or Ssp event the 8-12 row, although it has not begun:
// "last" means last in the list.
DTOEventDvrSchedule EventManagerMasterAccessor::GetSchedule(int eventId) {
  EventType type = GetType(eventId);
  if (type != EventType::Dvr && type != EventType::Ccp && type != EventType::Ssp) return DTOEventDvrSchedule{};
  std::vector<DTOEventDvrSchedule> terms = ScheduleAll(eventId);
  for (DTOEventDvrSchedule& term : terms)
    if (EventTerm::IsInTerm(term.startAt, term.endAt)) return std::move(term);
  // Between, before or after the terms a Dvr event has no current term; the
  // other kinds keep showing their last one.
  if (type == EventType::Dvr || terms.empty()) return DTOEventDvrSchedule{};
  return terms.back();
}

}  // namespace DTO::Accessor

namespace DTO::Accessor {

// A nonzero metaId is returned unchecked. Otherwise the current schedule's id is used, and id 0,
// as in a default row, counts as none. The last term then applies even to a Dvr event between
// terms, where GetSchedule gives nothing.
std::optional<int> EventTableDispatch::PointRewardTerm(int eventId, int metaId) {
  if (metaId != 0) return metaId;
  auto& events = Velmo::Game::MasterDataAccessor::eventManager();
  if (int current = events.GetSchedule(eventId).id; current != 0) return current;
  std::vector<DTOEventDvrSchedule> terms = events.ScheduleAll(eventId);
  // No term at all: nothing to read rather than the last row of an empty list.
  if (terms.empty()) return std::nullopt;
  return terms.back().id;
}

}  // namespace DTO::Accessor

namespace Velmo::MasterData {

// Accepts a single path component only: separators fail the character test, while "." and ".."
// would pass it and so are refused by name. Dots inside a longer name, as in "a..b", are allowed.
bool IsSafeModuleName(std::string_view moduleName) {
  if (moduleName.empty() || moduleName == "." || moduleName == "..") return false;
  for (char c : moduleName) {
    bool ok =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

void InstallEventModuleResolver() {
  // The row is looked up on each call, not at installation, so the answer follows the table as it
  // is then. A refused or empty module name comes back as an empty string.
  EventTableFolder::SetModuleResolver([](int32_t eventId) -> std::string {
    ::DTO::DTOEventManager row = Game::MasterDataAccessor::eventManager().Find(eventId);
    return IsSafeModuleName(row.moduleName) ? std::string(row.moduleName) : std::string();
  });
}

}  // namespace Velmo::MasterData

namespace Velmo::Game {

::DTO::Accessor::EventManagerMasterAccessor& MasterDataAccessorEventTables::eventManager() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventManagerMasterAccessor>();
}

}  // namespace Velmo::Game

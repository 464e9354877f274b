// The event schedule "event/manager" and the rule book over it: one row per
// timed event with its kind, its folder of tables and the moments of its
// life. EventManagerMasterAccessor answers every rule question about an
// event from its row: its kind, whether it lies in one of its time windows
// now (server clock, both ends inclusive), which event is current, its table
// questions by kind (EventTableDispatch) and single values of its tables.
//
//   auto& events = MasterDataAccessor::eventManager();
//   if (events.CanPlay(id) && events.IsGuildEvent(id)) ...
//   int current = events.GetCurrentEventId(EventType::Pvr);   // first showable row in file order
//   auto works = events.WorkAll(current, false);              // DTOWork rows of the event's kind
//
// An id without a row is answered from the empty record (id 0, texts empty):
// no kind, no table rows, the asked name for a message; a positive such id is
// neither showable nor playable.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_container.h"
#include "masterdata/event/event_type.h"
#include "masterdata/event/generated/event_dispatch.h"
#include "masterdata/master_accessor.h"
#include "masterdata/records/work.h"

namespace DTO {

struct DTOEventManager {
  int id = 0;
  Velmo::DTO::Text type;
  int terms = 0;
  Velmo::DTO::Text moduleName;
  Velmo::DTO::Text title;
  Velmo::DTO::Text bgm;
  Velmo::DTO::Text startAt;
  Velmo::DTO::Text endAt;
  Velmo::DTO::Text centerChoiceAt;
  Velmo::DTO::Text rankingAggregatedAt;
  Velmo::DTO::Text rankingBenefitAt;
  Velmo::DTO::Text lotteryConfirmAt;
  Velmo::DTO::Text completedAt;
  Velmo::DTO::Text guildOpenAt;
  Velmo::DTO::Text guildCloseAt;
};
BOOST_DESCRIBE_STRUCT(DTOEventManager, (),
                      (id, type, terms, moduleName, title, bgm, startAt, endAt, centerChoiceAt, rankingAggregatedAt,
                       rankingBenefitAt, lotteryConfirmAt, completedAt, guildOpenAt, guildCloseAt))
class DTOEventManagerContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventManager> {};

}  // namespace DTO

namespace DTO::Accessor {

class EventManagerMasterAccessor
    : public Velmo::MasterData::MasterAccessor<EventManagerMasterAccessor, DTOEventManagerContainer, DTOEventManager>,
      public EventTableDispatch {
 public:
  using EventType = EnumList::EventType;
  static constexpr std::string_view FILE_PATH = "event";
  static constexpr std::string_view FILE_NAME = "manager";

  // Kind.
  bool Equals(int eventId, EventType type);
  EventType GetType(int eventId);
  bool IsCampaign(int eventId) { return Equals(eventId, EventType::Mcp); }
  bool IsSpecialWork(int eventId) { return Equals(eventId, EventType::Prd); }
  bool IsGuildEvent(int eventId) { return Equals(eventId, EventType::Tvr); }
  bool IsSkipAppealChance(int eventId);
  bool HasStory(int eventId);
  bool HasSchedule(int eventId);
  bool IsShowTerms(int eventId) { return Find(eventId).terms == 1; }
  bool IsShowResultMovie(int) { return false; }

  // Time windows, each read against the server clock.
  bool CanShow(int eventId);
  bool CanPlay(int eventId);
  bool CanBuildGuild(int eventId);
  bool CanReceiveGuildPointReward(int eventId);
  bool IsAggregatingRanking(int eventId);
  bool IsCalculatingRankingBenefit(int eventId);
  bool IsLotterying(int eventId);
  bool CanReselectAnyCharas(int eventId);
  bool IsProgressingAnyProcess(int eventId) {
    return IsAggregatingRanking(eventId) || IsCalculatingRankingBenefit(eventId) || IsLotterying(eventId);
  }

  // Current events: rows in file order, the first passing row wins.
  bool HasAnyEvent();
  bool HasAnyPlayableEvent();
  bool HasEvent(EventType type);
  std::vector<int> GetCurrentEventIdList();
  std::vector<int> GetPlayableEventIdList();
  std::vector<DTOEventManager> GetCurrentEventList();
  std::vector<DTOEventManager> GetPlayableEventList();
  std::vector<DTOEventManager> PlayableAll() { return GetPlayableEventList(); }
  int GetCurrentEventId(EventType type);
  int GetCurrentPlayableEventId(EventType type);
  DTOEventManager GetCurrentEvent(EventType type);

  // The event's music by name, or the home music when it names none.
  void PlayBGM(int eventId);

  // Table questions beyond the plain lists.
  bool HasEncoreReward(int eventId, int encoreId);
  std::vector<DTOItem> GetEventTicketList(int eventId);
  DTOEventDvrSchedule GetSchedule(int eventId);

  // Single values of the event's tables.
  std::string GetMessage(int eventId, std::string_view messageId);
  int GetEncountPassItemId(int eventId, int workId);
  bool NeedEncounterPass(int eventId, int workId) { return GetEncountPassItemId(eventId, workId) > 0; }
  std::string GetEncountPassMessage(int eventId, int workId);
  int GetSpecialCardValue(int eventId, int cardId, int exceed);
  int GetSpecialCostumeValue(int eventId, int costumeId);
  int CalculateSpecialCostumeValueTotal(int eventId);
  // The shop row of that id in the shop-item shape (the row `ShopItemAll`
  // holds); none when the event's shop lacks it.
  std::optional<DTOShopItem> FindShopItem(int eventId, int shopItemId);
  std::string GetShopItemImageName(int eventId, int shopItemId);
  int GetShopItemUpperLimit(int eventId, int shopItemId);
  int GetWorkComboBonus(int eventId, bool isEncore, int workId, int stageId, WorkConfig::AppealChanceType type);
  std::string GetPolicyText(int eventId, int64_t policyIds);

 private:
  // The row of a positive id that the table lacks is no event at all, so it
  // passes no window.
  bool IsUnknown(int eventId, const DTOEventManager& row) const { return eventId > 0 && row.id == 0; }
  template <class Pass>
  std::vector<DTOEventManager> Rows(Pass pass);
};

}  // namespace DTO::Accessor

namespace Velmo::MasterData {

// A module name that may become a folder of the master-data package:
// [0-9A-Za-z_.-]+, not "." or "..".
bool IsSafeModuleName(std::string_view moduleName);

// Lets the event tables find an event's folder through the schedule table
// (EventTableFolder); the generated table sources call it once.
void InstallEventModuleResolver();

}  // namespace Velmo::MasterData

// What the player state asks of the event master data: an event's kind,
// its play and centre-choice windows, shop rows and limits, the current
// schedule term, special-card values and the event's work, lesson and
// mission tables. The player rules read the event master data through
// nothing else. The event master
// data installs its rule book here; until it does, every event reads as
// having no kind, so event modules are skipped and event accessors answer
// as for an empty record.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/event/event_type.h"
#include "masterdata/records/challenge.h"
#include "masterdata/records/item.h"
#include "masterdata/records/lesson.h"
#include "masterdata/records/shop.h"
#include "masterdata/records/work.h"

namespace Velmo::Logic {

// The event kinds of the master data.
using EventType = ::EnumList::EventType;

// The kind a number of the server names: 1 to 8 in value order; None for
// any other value.
inline EventType EventTypeOf(std::int32_t value) {
  return value >= 1 && value <= 8 ? static_cast<EventType>(value) : EventType::None;
}

// One schedule term of an event (the all-empty term has id 0).
struct EventScheduleTerm {
  std::int32_t id = 0;
};

class IEventMasterRules {
 public:
  virtual ~IEventMasterRules() = default;
  virtual EventType GetType(std::int32_t eventId) const = 0;
  virtual bool CanPlay(std::int32_t eventId) const = 0;
  virtual bool CanReselectAnyCharas(std::int32_t eventId) const = 0;
  virtual std::int32_t GetShopItemUpperLimit(std::int32_t eventId, std::int32_t shopItemId) const = 0;
  virtual EventScheduleTerm GetSchedule(std::int32_t eventId) const = 0;
  virtual std::int32_t GetSpecialCardValue(std::int32_t eventId, std::int32_t cardId, std::int32_t exceed) const = 0;
  virtual std::vector<::DTO::DTOWork> WorkAll(std::int32_t eventId, bool isEncore) const = 0;
  virtual std::vector<::DTO::DTOWorkStage> WorkStageAll(std::int32_t eventId, std::int32_t workId,
                                                        bool isEncore) const = 0;
  virtual std::vector<::DTO::DTOItem> ItemAll(std::int32_t eventId) const = 0;
  // The playable events in schedule order, and an event's lesson tables in
  // the main-lesson shapes with its own texts; none and the asked name
  // without master data.
  virtual std::vector<std::int32_t> GetPlayableEventIdList() const { return {}; }
  // The part skills of an event's work (or encore), in file order; none
  // without master data.
  virtual std::vector<::DTO::DTOWorkSkillPassive> WorkSkillPassiveAll(std::int32_t, std::int32_t, bool) const {
    return {};
  }
  virtual std::vector<::DTO::DTOLessonMain> LessonAll(std::int32_t) const { return {}; }
  virtual std::vector<::DTO::DTOLessonMainMission> LessonMissionAll(std::int32_t) const { return {}; }
  virtual std::vector<::DTO::DTOLessonMainTalkTitle> LessonTalkTitleAll(std::int32_t, std::int32_t) const { return {}; }
  virtual std::string GetMessage(std::int32_t, std::string_view name) const { return std::string(name); }
  // An event's shop row and its image, and its mission tables; none (an
  // empty name) without master data.
  virtual std::optional<::DTO::DTOShopItem> FindShopItem(std::int32_t, std::int32_t) const { return std::nullopt; }
  virtual std::string GetShopItemImageName(std::int32_t, std::int32_t) const { return {}; }
  virtual std::vector<::DTO::DTOChallengeCommon> ChallengeCommonAll(std::int32_t) const { return {}; }
  virtual std::vector<::DTO::DTOChallengeCommonDetail> ChallengeCommonDetailAll(std::int32_t) const { return {}; }
  virtual std::vector<::DTO::DTOChallengeDaily> ChallengeDailyAll(std::int32_t) const { return {}; }
  virtual std::vector<::DTO::DTOChallengeDailyDetail> ChallengeDailyDetailAll(std::int32_t) const { return {}; }
  virtual std::vector<::DTO::DTOChallengeContent> ChallengeContentAll(std::int32_t) const { return {}; }

  // Special works are the works of Prd events.
  bool IsSpecialWork(std::int32_t eventId) const { return GetType(eventId) == EventType::Prd; }
  // The works of Pvr and Dvr events play no appeal chance.
  bool IsSkipAppealChance(std::int32_t eventId) const {
    const EventType kind = GetType(eventId);
    return kind == EventType::Pvr || kind == EventType::Dvr;
  }
  // The kinds with schedule terms.
  bool HasSchedule(std::int32_t eventId) const {
    const EventType kind = GetType(eventId);
    return kind == EventType::Dvr || kind == EventType::Ccp || kind == EventType::Ssp;
  }
};

// The rules without master data: no event has a kind.
class NoEventMasterRules : public IEventMasterRules {
 public:
  EventType GetType(std::int32_t) const override { return EventType::None; }
  bool CanPlay(std::int32_t) const override { return false; }
  bool CanReselectAnyCharas(std::int32_t) const override { return false; }
  std::int32_t GetShopItemUpperLimit(std::int32_t, std::int32_t) const override { return 0; }
  EventScheduleTerm GetSchedule(std::int32_t) const override { return {}; }
  std::int32_t GetSpecialCardValue(std::int32_t, std::int32_t, std::int32_t) const override { return 0; }
  std::vector<::DTO::DTOWork> WorkAll(std::int32_t, bool) const override { return {}; }
  std::vector<::DTO::DTOWorkStage> WorkStageAll(std::int32_t, std::int32_t, bool) const override { return {}; }
  std::vector<::DTO::DTOItem> ItemAll(std::int32_t) const override { return {}; }
};

class EventMasterRules {
 public:
  static const IEventMasterRules& Get();
  // None puts back the rules without master data.
  static void Set(std::shared_ptr<const IEventMasterRules> rules);
};

}  // namespace Velmo::Logic

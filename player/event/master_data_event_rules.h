// The event rules the player state asks for, answered by the event master
// data: the schedule accessor for kinds, windows and limits, its kind
// dispatch for the work and item tables. The app installs it with
// `EventMasterRules::Set` once master data can be read.
#pragma once

#include "player/event/event_master_rules.h"

namespace Velmo::Logic {

// Has no fields, so any two instances answer alike and the const methods have nothing of their own
// to change. Since every method is marked `override`, a signature changed in IEventMasterRules
// stops the build here instead of leaving a method that is no longer called through the interface.
class MasterDataEventRules final : public IEventMasterRules {
 public:
  EventType GetType(std::int32_t eventId) const override;
  bool CanPlay(std::int32_t eventId) const override;
  bool CanReselectAnyCharas(std::int32_t eventId) const override;
  // The result is a bare number, so it has no separate way to say that the item is unknown.
  std::int32_t GetShopItemUpperLimit(std::int32_t eventId, std::int32_t shopItemId) const override;
  // Carries over the schedule row's id alone, not its other columns.
  EventScheduleTerm GetSchedule(std::int32_t eventId) const override;
  std::int32_t GetSpecialCardValue(std::int32_t eventId, std::int32_t cardId, std::int32_t exceed) const override;
  std::vector<::DTO::DTOWork> WorkAll(std::int32_t eventId, bool isEncore) const override;
  // Narrower than WorkAll: the stages are asked for by event and work together, with the same
  // encore switch.
  std::vector<::DTO::DTOWorkStage> WorkStageAll(std::int32_t eventId, std::int32_t workId,
                                                bool isEncore) const override;
  std::vector<::DTO::DTOItem> ItemAll(std::int32_t eventId) const override;
  std::vector<::DTO::DTOWorkSkillPassive> WorkSkillPassiveAll(std::int32_t eventId, std::int32_t workId,
                                                              bool isEncore) const override;
  // The one query here that needs no event id.
  std::vector<std::int32_t> GetPlayableEventIdList() const override;
  std::vector<::DTO::DTOLessonMain> LessonAll(std::int32_t eventId) const override;
  std::vector<::DTO::DTOLessonMainMission> LessonMissionAll(std::int32_t eventId) const override;
  std::vector<::DTO::DTOLessonMainTalkTitle> LessonTalkTitleAll(std::int32_t eventId,
                                                                std::int32_t stageId) const override;
  std::string GetMessage(std::int32_t eventId, std::string_view name) const override;
  // Absence shows as an empty optional, unlike GetShopItemImageName, whose plain string can't tell
  // a missing item from an item without a name.
  std::optional<::DTO::DTOShopItem> FindShopItem(std::int32_t eventId, std::int32_t shopItemId) const override;
  std::string GetShopItemImageName(std::int32_t eventId, std::int32_t shopItemId) const override;
  std::vector<::DTO::DTOChallengeCommon> ChallengeCommonAll(std::int32_t eventId) const override;
  std::vector<::DTO::DTOChallengeCommonDetail> ChallengeCommonDetailAll(std::int32_t eventId) const override;
  std::vector<::DTO::DTOChallengeDaily> ChallengeDailyAll(std::int32_t eventId) const override;
  // Daily missions and their details are two separate reads, as with the common ones.
  std::vector<::DTO::DTOChallengeDailyDetail> ChallengeDailyDetailAll(std::int32_t eventId) const override;
  std::vector<::DTO::DTOChallengeContent> ChallengeContentAll(std::int32_t eventId) const override;
};

}  // namespace Velmo::Logic

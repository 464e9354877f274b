// Written by tools/event_tables_gen.py from its table description; do not edit.
// The table questions of the event schedule accessor by event kind: each
// finds the event's kind, reads that kind's table through its accessor
// (converted where a common shape exists) and hands out a new list in one
// shape for every kind; an event without a kind, or a kind without the
// table, gets an empty list.
//
// The kind records are only declared here; a caller of a question that
// answers in a kind's own shape includes that kind's header.
#pragma once

#include <optional>
#include <vector>

#include "masterdata/event/event_type.h"
#include "masterdata/records/challenge.h"
#include "masterdata/records/item.h"
#include "masterdata/records/lesson.h"
#include "masterdata/records/memory.h"
#include "masterdata/records/misc.h"
#include "masterdata/records/shop.h"
#include "masterdata/records/work.h"

namespace DTO {
struct DTOEventCcpEncoreReward;
struct DTOEventDvrLottery;
struct DTOEventDvrSchedule;
struct DTOEventMcpChallengeBoard;
struct DTOEventMcpChallengeBoardPanel;
struct DTOEventPrdCharaGift;
struct DTOEventPrdRehearsal;
struct DTOEventPrdRouletteOdds;
struct DTOEventPrdSpecialCard;
struct DTOEventPvrMemoryStory;
struct DTOEventPvrPointReward;
struct DTOEventPvrRankingReward;
struct DTOEventPvrSpecialCostume;
struct DTOEventTvrRankingTeamReward;
struct DTOEventTvrTeamConversation;
struct DTOEventTvrTeamPlaystyle;
struct DTOEventTvrTeamPointReward;
}  // namespace DTO

namespace DTO::Accessor {

class EventTableDispatch {
 public:
  std::vector<::DTO::DTOChallengeContent> ChallengeContentAll(int eventId);
  std::vector<::DTO::DTOChallengeCommon> ChallengeCommonAll(int eventId);
  std::vector<::DTO::DTOChallengeCommonDetail> ChallengeCommonDetailAll(int eventId);
  std::vector<::DTO::DTOChallengeDaily> ChallengeDailyAll(int eventId);
  std::vector<::DTO::DTOChallengeDailyDetail> ChallengeDailyDetailAll(int eventId);
  std::vector<::DTO::DTOTips> TipsAll(int eventId);
  std::vector<::DTO::DTOWork> WorkAll(int eventId, bool isEncore);
  std::vector<::DTO::DTOWorkStage> WorkStageAll(int eventId, int workId, bool isEncore);
  std::vector<::DTO::DTOWorkSkillPassive> WorkSkillPassiveAll(int eventId, int stageId, bool isEncore);
  std::vector<::DTO::DTOWorkPart> WorkPartAll(int eventId, int workId, bool isEncore);
  std::vector<::DTO::DTOLessonMain> LessonAll(int eventId);
  std::vector<::DTO::DTOLessonMainMission> LessonMissionAll(int eventId);
  std::vector<::DTO::DTOLessonMainTalkTitle> LessonTalkTitleAll(int eventId, int index);
  std::vector<::DTO::DTOLessonMainTalkPartner1> LessonTalkPartnerAll(int eventId, int stageNo);
  std::vector<::DTO::DTOItem> ItemAll(int eventId);
  std::vector<::DTO::DTOShopItem> ShopItemAll(int eventId);
  std::vector<::DTO::DTOEventPvrMemoryStory> StoryAll(int eventId);
  std::vector<::DTO::DTOEventPrdSpecialCard> SpecialCardAll(int eventId);
  std::vector<::DTO::DTOEventPvrSpecialCostume> SpecialCostumeAll(int eventId);
  std::vector<::DTO::DTOEventPvrPointReward> PointRewardAll(int eventId, int metaId);
  std::vector<::DTO::DTOEventPvrRankingReward> RankingRewardAll(int eventId, int metaId);
  std::vector<::DTO::DTOEventCcpEncoreReward> AllEncoreReward(int eventId, int encoreId);
  std::vector<::DTO::DTOEventDvrSchedule> ScheduleAll(int eventId);
  std::vector<::DTO::DTOEventTvrTeamPointReward> TeamPointRewardAll(int eventId);
  std::vector<::DTO::DTOEventTvrRankingTeamReward> RankingTeamRewardAll(int eventId);
  std::vector<::DTO::DTOEventTvrTeamPlaystyle> TeamPlaystyleAll(int eventId);
  std::vector<::DTO::DTOEventTvrTeamConversation> TeamConversationAll(int eventId);
  std::vector<::DTO::DTOEventMcpChallengeBoard> ChallengeBoardAll(int eventId);
  std::vector<::DTO::DTOEventMcpChallengeBoardPanel> ChallengeBoardPanelAll(int eventId, int boardId);
  std::vector<::DTO::DTOEventPrdRehearsal> RehearsalAll(int eventId);
  std::vector<::DTO::DTOEventPrdCharaGift> CharaGiftAll(int eventId, int charaId);
  std::vector<::DTO::DTOEventPrdRouletteOdds> RouletteOddsAll(int eventId, int rehearsalId);
  std::vector<::DTO::DTOEventDvrLottery> LotteryAll(int eventId);

 protected:
  ~EventTableDispatch() = default;

  // The schedule term whose point-reward file a Dvr, Ccp or Ssp event reads
  // for `metaId`; none when the event has no term to fall back on.
  std::optional<int> PointRewardTerm(int eventId, int metaId);
};

}  // namespace DTO::Accessor

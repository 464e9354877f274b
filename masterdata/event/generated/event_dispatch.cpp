// Written by tools/event_tables_gen.py from its table description; do not edit.
// The kind dispatch of the event schedule accessor.
#include "masterdata/event/generated/event_dispatch.h"

#include "masterdata/event/event_tables.h"
#include "masterdata/master_data_accessor.h"

namespace DTO::Accessor {

using Velmo::Game::MasterDataAccessor;
using EnumList::EventType;

std::vector<::DTO::DTOChallengeContent> EventTableDispatch::ChallengeContentAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrChallengeContent().AllAsMain(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrChallengeContent().AllAsMain(eventId);
    case EventType::Mcp:
      return MasterDataAccessor::eventMcpChallengeContent().AllAsMain(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdChallengeContent().AllAsMain(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrChallengeContent().AllAsMain(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpChallengeContent().AllAsMain(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsChallengeContent().AllAsMain(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspChallengeContent().AllAsMain(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOChallengeCommon> EventTableDispatch::ChallengeCommonAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrChallengeCommon().AllAsChallengeCommon(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrChallengeCommon().AllAsChallengeCommon(eventId);
    case EventType::Mcp:
      return MasterDataAccessor::eventMcpChallengeCommon().AllAsChallengeCommon(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdChallengeCommon().AllAsChallengeCommon(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrChallengeCommon().AllAsChallengeCommon(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpChallengeCommon().AllAsChallengeCommon(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsChallengeCommon().AllAsChallengeCommon(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspChallengeCommon().AllAsChallengeCommon(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOChallengeCommonDetail> EventTableDispatch::ChallengeCommonDetailAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrChallengeCommonDetail().AllAsChallengeCommonDetail(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrChallengeCommonDetail().AllAsChallengeCommonDetail(eventId);
    case EventType::Mcp:
      return MasterDataAccessor::eventMcpChallengeCommonDetail().AllAsChallengeCommonDetail(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdChallengeCommonDetail().AllAsChallengeCommonDetail(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrChallengeCommonDetail().AllAsChallengeCommonDetail(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpChallengeCommonDetail().AllAsChallengeCommonDetail(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsChallengeCommonDetail().AllAsChallengeCommonDetail(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspChallengeCommonDetail().AllAsChallengeCommonDetail(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOChallengeDaily> EventTableDispatch::ChallengeDailyAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrChallengeDaily().AllAsChallengeDaily(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrChallengeDaily().AllAsChallengeDaily(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdChallengeDaily().AllAsChallengeDaily(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrChallengeDaily().AllAsChallengeDaily(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpChallengeDaily().AllAsChallengeDaily(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsChallengeDaily().AllAsChallengeDaily(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspChallengeDaily().AllAsChallengeDaily(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOChallengeDailyDetail> EventTableDispatch::ChallengeDailyDetailAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrChallengeDailyDetail().AllAsChallengeDailyDetail(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrChallengeDailyDetail().AllAsChallengeDailyDetail(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdChallengeDailyDetail().AllAsChallengeDailyDetail(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrChallengeDailyDetail().AllAsChallengeDailyDetail(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpChallengeDailyDetail().AllAsChallengeDailyDetail(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsChallengeDailyDetail().AllAsChallengeDailyDetail(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspChallengeDailyDetail().AllAsChallengeDailyDetail(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOTips> EventTableDispatch::TipsAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrTips().AllAsTips(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrTips().AllAsTips(eventId);
    case EventType::Mcp:
      return MasterDataAccessor::eventMcpTips().AllAsTips(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdTips().AllAsTips(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrTips().AllAsTips(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpTips().AllAsTips(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsTips().AllAsTips(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspTips().AllAsTips(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOWork> EventTableDispatch::WorkAll(int eventId, bool isEncore) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return isEncore ? MasterDataAccessor::eventPvrEncore().AllAsMain(eventId)
                      : MasterDataAccessor::eventPvrWork().AllAsMain(eventId);
    case EventType::Tvr:
      return isEncore ? MasterDataAccessor::eventTvrEncore().AllAsMain(eventId)
                      : MasterDataAccessor::eventTvrWork().AllAsMain(eventId);
    case EventType::Prd:
      return isEncore ? MasterDataAccessor::eventPrdEncore().AllAsMain(eventId)
                      : MasterDataAccessor::eventPrdWork().AllAsMain(eventId);
    case EventType::Dvr:
      return isEncore ? MasterDataAccessor::eventDvrEncore().AllAsMain(eventId)
                      : MasterDataAccessor::eventDvrWork().AllAsMain(eventId);
    case EventType::Ccp:
      return isEncore ? MasterDataAccessor::eventCcpEncore().AllAsMain(eventId)
                      : MasterDataAccessor::eventCcpWork().AllAsMain(eventId);
    case EventType::Bds:
      return isEncore ? MasterDataAccessor::eventBdsEncore().AllAsMain(eventId)
                      : MasterDataAccessor::eventBdsWork().AllAsMain(eventId);
    case EventType::Ssp:
      return isEncore ? MasterDataAccessor::eventSspEncore().AllAsMain(eventId)
                      : MasterDataAccessor::eventSspWork().AllAsMain(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOWorkStage> EventTableDispatch::WorkStageAll(int eventId, int workId, bool isEncore) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return isEncore ? MasterDataAccessor::eventPvrEncoreStage().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventPvrWorkStage().AllAsMain(eventId, workId);
    case EventType::Tvr:
      return isEncore ? MasterDataAccessor::eventTvrEncoreStage().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventTvrWorkStage().AllAsMain(eventId, workId);
    case EventType::Prd:
      return isEncore ? MasterDataAccessor::eventPrdEncoreStage().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventPrdWorkStage().AllAsMain(eventId, workId);
    case EventType::Dvr:
      return isEncore ? MasterDataAccessor::eventDvrEncoreStage().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventDvrWorkStage().AllAsMain(eventId, workId);
    case EventType::Ccp:
      return isEncore ? MasterDataAccessor::eventCcpEncoreStage().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventCcpWorkStage().AllAsMain(eventId, workId);
    case EventType::Bds:
      return isEncore ? MasterDataAccessor::eventBdsEncoreStage().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventBdsWorkStage().AllAsMain(eventId, workId);
    case EventType::Ssp:
      return isEncore ? MasterDataAccessor::eventSspEncoreStage().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventSspWorkStage().AllAsMain(eventId, workId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOWorkSkillPassive> EventTableDispatch::WorkSkillPassiveAll(int eventId, int stageId, bool isEncore) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return isEncore ? MasterDataAccessor::eventPvrEncoreSkillPassive().AllAsMain(eventId, stageId)
                      : MasterDataAccessor::eventPvrWorkSkillPassive().AllAsMain(eventId, stageId);
    case EventType::Tvr:
      return isEncore ? MasterDataAccessor::eventTvrEncoreSkillPassive().AllAsMain(eventId, stageId)
                      : MasterDataAccessor::eventTvrWorkSkillPassive().AllAsMain(eventId, stageId);
    case EventType::Prd:
      return isEncore ? MasterDataAccessor::eventPrdEncoreSkillPassive().AllAsMain(eventId, stageId)
                      : MasterDataAccessor::eventPrdWorkSkillPassive().AllAsMain(eventId, stageId);
    case EventType::Dvr:
      return isEncore ? MasterDataAccessor::eventDvrEncoreSkillPassive().AllAsMain(eventId, stageId)
                      : MasterDataAccessor::eventDvrWorkSkillPassive().AllAsMain(eventId, stageId);
    case EventType::Ccp:
      return isEncore ? MasterDataAccessor::eventCcpEncoreSkillPassive().AllAsMain(eventId, stageId)
                      : MasterDataAccessor::eventCcpWorkSkillPassive().AllAsMain(eventId, stageId);
    case EventType::Bds:
      return isEncore ? MasterDataAccessor::eventBdsEncoreSkillPassive().AllAsMain(eventId, stageId)
                      : MasterDataAccessor::eventBdsWorkSkillPassive().AllAsMain(eventId, stageId);
    case EventType::Ssp:
      return isEncore ? MasterDataAccessor::eventSspEncoreSkillPassive().AllAsMain(eventId, stageId)
                      : MasterDataAccessor::eventSspWorkSkillPassive().AllAsMain(eventId, stageId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOWorkPart> EventTableDispatch::WorkPartAll(int eventId, int workId, bool isEncore) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return isEncore ? MasterDataAccessor::eventPvrEncorePart().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventPvrWorkPart().AllAsMain(eventId, workId);
    case EventType::Tvr:
      return isEncore ? MasterDataAccessor::eventTvrEncorePart().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventTvrWorkPart().AllAsMain(eventId, workId);
    case EventType::Prd:
      return isEncore ? MasterDataAccessor::eventPrdEncorePart().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventPrdWorkPart().AllAsMain(eventId, workId);
    case EventType::Dvr:
      return isEncore ? MasterDataAccessor::eventDvrEncorePart().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventDvrWorkPart().AllAsMain(eventId, workId);
    case EventType::Ccp:
      return isEncore ? MasterDataAccessor::eventCcpEncorePart().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventCcpWorkPart().AllAsMain(eventId, workId);
    case EventType::Bds:
      return isEncore ? MasterDataAccessor::eventBdsEncorePart().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventBdsWorkPart().AllAsMain(eventId, workId);
    case EventType::Ssp:
      return isEncore ? MasterDataAccessor::eventSspEncorePart().AllAsMain(eventId, workId)
                      : MasterDataAccessor::eventSspWorkPart().AllAsMain(eventId, workId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOLessonMain> EventTableDispatch::LessonAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrLesson().AllAsMain(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrLesson().AllAsMain(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrLesson().AllAsMain(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpLesson().AllAsMain(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspLesson().AllAsMain(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOLessonMainMission> EventTableDispatch::LessonMissionAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrLessonMission().AllAsMain(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrLessonMission().AllAsMain(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrLessonMission().AllAsMain(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpLessonMission().AllAsMain(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspLessonMission().AllAsMain(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOLessonMainTalkTitle> EventTableDispatch::LessonTalkTitleAll(int eventId, int index) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrLessonTalkTitle().AllAsMain(eventId, index);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrLessonTalkTitle().AllAsMain(eventId, index);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrLessonTalkTitle().AllAsMain(eventId, index);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpLessonTalkTitle().AllAsMain(eventId, index);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspLessonTalkTitle().AllAsMain(eventId, index);
    default:
      return {};
  }
}

std::vector<::DTO::DTOLessonMainTalkPartner1> EventTableDispatch::LessonTalkPartnerAll(int eventId, int stageNo) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrLessonTalkPartner1().AllAsMain(eventId, stageNo);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrLessonTalkPartner1().AllAsMain(eventId, stageNo);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrLessonTalkPartner1().AllAsMain(eventId, stageNo);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpLessonTalkPartner1().AllAsMain(eventId, stageNo);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspLessonTalkPartner1().AllAsMain(eventId, stageNo);
    default:
      return {};
  }
}

std::vector<::DTO::DTOItem> EventTableDispatch::ItemAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrItem().AllAsItem(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrItem().AllAsItem(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdItem().AllAsItem(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrItem().AllAsItem(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpItem().AllAsItem(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsItem().AllAsItem(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspItem().AllAsItem(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOShopItem> EventTableDispatch::ShopItemAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrShopItem().AllAsItem(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrShopItem().AllAsItem(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdShopItem().AllAsItem(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrShopItem().AllAsItem(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpShopItem().AllAsItem(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsShopItem().AllAsItem(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspShopItem().AllAsItem(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventPvrMemoryStory> EventTableDispatch::StoryAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrMemoryStory().All(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrMemoryStory().AllAsPvr(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdMemoryStory().AllAsPvr(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrMemoryStory().AllAsPvr(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpMemoryStory().AllAsPvr(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspMemoryStory().AllAsPvr(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventPrdSpecialCard> EventTableDispatch::SpecialCardAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrSpecialCard().AllAsPrd(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrSpecialCard().AllAsPrd(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdSpecialCard().All(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrSpecialCard().AllAsPrd(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpSpecialCard().AllAsPrd(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsSpecialCard().AllAsPrd(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspSpecialCard().AllAsPrd(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventPvrSpecialCostume> EventTableDispatch::SpecialCostumeAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrSpecialCostume().All(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrSpecialCostume().AllAsPvr(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdSpecialCostume().AllAsPvr(eventId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrSpecialCostume().AllAsPvr(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpSpecialCostume().AllAsPvr(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsSpecialCostume().AllAsPvr(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspSpecialCostume().AllAsPvr(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventPvrPointReward> EventTableDispatch::PointRewardAll(int eventId, int metaId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrPointReward().All(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrPointReward().AllAsPvr(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdCharaGift().AllAsPvr(eventId, metaId);
    case EventType::Dvr: {
      std::optional<int> term = PointRewardTerm(eventId, metaId);
      if (!term) return {};
      return MasterDataAccessor::eventDvrPointReward().AllAsPvr(eventId, *term);
    }
    case EventType::Ccp: {
      std::optional<int> term = PointRewardTerm(eventId, metaId);
      if (!term) return {};
      return MasterDataAccessor::eventCcpPointReward().AllAsPvr(eventId, *term);
    }
    case EventType::Bds:
      return MasterDataAccessor::eventBdsPointReward().AllAsPvr(eventId);
    case EventType::Ssp: {
      std::optional<int> term = PointRewardTerm(eventId, metaId);
      if (!term) return {};
      return MasterDataAccessor::eventSspPointReward().AllAsPvr(eventId, *term);
    }
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventPvrRankingReward> EventTableDispatch::RankingRewardAll(int eventId, int metaId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Pvr:
      return MasterDataAccessor::eventPvrRankingReward().All(eventId);
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrRankingReward().AllAsPvr(eventId);
    case EventType::Prd:
      return MasterDataAccessor::eventPrdRankingReward().AllAsPvr(eventId, metaId);
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrRankingReward().AllAsPvr(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpRankingReward().AllAsPvr(eventId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsRankingReward().AllAsPvr(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspRankingReward().AllAsPvr(eventId, metaId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventCcpEncoreReward> EventTableDispatch::AllEncoreReward(int eventId, int encoreId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpEncoreReward().All(eventId, encoreId);
    case EventType::Bds:
      return MasterDataAccessor::eventBdsEncoreReward().AllToCcp(eventId, encoreId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspEncoreReward().AllToCcp(eventId, encoreId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventDvrSchedule> EventTableDispatch::ScheduleAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrSchedule().All(eventId);
    case EventType::Ccp:
      return MasterDataAccessor::eventCcpSchedule().AllAsDvr(eventId);
    case EventType::Ssp:
      return MasterDataAccessor::eventSspSchedule().AllAsDvr(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventTvrTeamPointReward> EventTableDispatch::TeamPointRewardAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrTeamPointReward().All(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventTvrRankingTeamReward> EventTableDispatch::RankingTeamRewardAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrRankingTeamReward().All(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventTvrTeamPlaystyle> EventTableDispatch::TeamPlaystyleAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrTeamPlaystyle().All(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventTvrTeamConversation> EventTableDispatch::TeamConversationAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Tvr:
      return MasterDataAccessor::eventTvrTeamConversation().All(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventMcpChallengeBoard> EventTableDispatch::ChallengeBoardAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Mcp:
      return MasterDataAccessor::eventMcpChallengeBoard().All(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventMcpChallengeBoardPanel> EventTableDispatch::ChallengeBoardPanelAll(int eventId, int boardId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Mcp:
      return MasterDataAccessor::eventMcpChallengeBoardPanel().All(eventId, boardId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventPrdRehearsal> EventTableDispatch::RehearsalAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Prd:
      return MasterDataAccessor::eventPrdRehearsal().All(eventId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventPrdCharaGift> EventTableDispatch::CharaGiftAll(int eventId, int charaId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Prd:
      return MasterDataAccessor::eventPrdCharaGift().All(eventId, charaId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventPrdRouletteOdds> EventTableDispatch::RouletteOddsAll(int eventId, int rehearsalId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Prd:
      return MasterDataAccessor::eventPrdRouletteOdds().All(eventId, rehearsalId);
    default:
      return {};
  }
}

std::vector<::DTO::DTOEventDvrLottery> EventTableDispatch::LotteryAll(int eventId) {
  switch (MasterDataAccessor::eventManager().GetType(eventId)) {
    case EventType::Dvr:
      return MasterDataAccessor::eventDvrLottery().All(eventId);
    default:
      return {};
  }
}

}  // namespace DTO::Accessor

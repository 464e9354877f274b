// Written by tools/event_tables_gen.py from its table description; do not edit.
// Every event (kind, table) pair as an X-macro, one list per kind and one
// of all: FILE(Kind, Table, "file/key/below/the/event/folder") for a
// one-file table, NUMBERED(Kind, Table, "folder/of/the/numbered/files").
// Tests and fixture builders expand them; nothing in the client does.
#pragma once

#define VELMO_EVENT_TABLES_PVR(FILE, NUMBERED) \
  FILE(Pvr, ChallengeCommon, "challenge/common") \
  FILE(Pvr, ChallengeCommonDetail, "challenge/common/detail") \
  FILE(Pvr, ChallengeContent, "challenge/content") \
  FILE(Pvr, ChallengeDaily, "challenge/daily") \
  FILE(Pvr, ChallengeDailyDetail, "challenge/daily/detail") \
  FILE(Pvr, Encore, "encore") \
  NUMBERED(Pvr, EncorePart, "encore/part") \
  NUMBERED(Pvr, EncoreSkillPassive, "encore/skill/passive") \
  NUMBERED(Pvr, EncoreStage, "encore/stage") \
  FILE(Pvr, Item, "item") \
  FILE(Pvr, Lesson, "lesson") \
  FILE(Pvr, LessonMission, "lesson/mission") \
  NUMBERED(Pvr, LessonTalkPartner1, "lesson/talk/partner1") \
  NUMBERED(Pvr, LessonTalkTitle, "lesson/talk/title") \
  NUMBERED(Pvr, LessonTicketOdds, "lesson/ticket/odds") \
  FILE(Pvr, LoginBonus, "login/bonus") \
  FILE(Pvr, MemoryStory, "memory/story") \
  FILE(Pvr, MemoryType, "memory/type") \
  FILE(Pvr, Message, "message") \
  FILE(Pvr, PointReward, "point/reward") \
  FILE(Pvr, RankingReward, "ranking/reward") \
  FILE(Pvr, ShopItem, "shop/item") \
  FILE(Pvr, SpecialCard, "special/card") \
  FILE(Pvr, SpecialCostume, "special/costume") \
  FILE(Pvr, Tips, "tips") \
  FILE(Pvr, Work, "work") \
  FILE(Pvr, WorkOdds, "work/odds") \
  NUMBERED(Pvr, WorkPart, "work/part") \
  NUMBERED(Pvr, WorkSkillPassive, "work/skill/passive") \
  NUMBERED(Pvr, WorkStage, "work/stage")

#define VELMO_EVENT_TABLES_TVR(FILE, NUMBERED) \
  FILE(Tvr, ChallengeCommon, "challenge/common") \
  FILE(Tvr, ChallengeCommonDetail, "challenge/common/detail") \
  FILE(Tvr, ChallengeContent, "challenge/content") \
  FILE(Tvr, ChallengeDaily, "challenge/daily") \
  FILE(Tvr, ChallengeDailyDetail, "challenge/daily/detail") \
  FILE(Tvr, Encore, "encore") \
  NUMBERED(Tvr, EncorePart, "encore/part") \
  NUMBERED(Tvr, EncoreSkillPassive, "encore/skill/passive") \
  NUMBERED(Tvr, EncoreStage, "encore/stage") \
  FILE(Tvr, Item, "item") \
  FILE(Tvr, Lesson, "lesson") \
  FILE(Tvr, LessonMission, "lesson/mission") \
  NUMBERED(Tvr, LessonTalkPartner1, "lesson/talk/partner1") \
  NUMBERED(Tvr, LessonTalkTitle, "lesson/talk/title") \
  NUMBERED(Tvr, LessonTicketOdds, "lesson/ticket/odds") \
  FILE(Tvr, LoginBonus, "login/bonus") \
  FILE(Tvr, MemoryStory, "memory/story") \
  FILE(Tvr, MemoryType, "memory/type") \
  FILE(Tvr, Message, "message") \
  FILE(Tvr, PointReward, "point/reward") \
  FILE(Tvr, RankingReward, "ranking/reward") \
  FILE(Tvr, RankingTeamReward, "ranking/team/reward") \
  FILE(Tvr, ShopItem, "shop/item") \
  FILE(Tvr, SpecialCard, "special/card") \
  FILE(Tvr, SpecialCostume, "special/costume") \
  FILE(Tvr, TeamBenefit, "team/benefit") \
  FILE(Tvr, TeamConversation, "team/conversation") \
  FILE(Tvr, TeamPlaystyle, "team/playstyle") \
  FILE(Tvr, TeamPointReward, "team/point/reward") \
  FILE(Tvr, Tips, "tips") \
  FILE(Tvr, Work, "work") \
  FILE(Tvr, WorkOdds, "work/odds") \
  NUMBERED(Tvr, WorkPart, "work/part") \
  NUMBERED(Tvr, WorkSkillPassive, "work/skill/passive") \
  NUMBERED(Tvr, WorkStage, "work/stage")

#define VELMO_EVENT_TABLES_MCP(FILE, NUMBERED) \
  FILE(Mcp, ChallengeBoard, "challenge/board") \
  NUMBERED(Mcp, ChallengeBoardPanel, "challenge/board/panel") \
  FILE(Mcp, ChallengeCommon, "challenge/common") \
  FILE(Mcp, ChallengeCommonDetail, "challenge/common/detail") \
  FILE(Mcp, ChallengeContent, "challenge/content") \
  FILE(Mcp, Message, "message") \
  FILE(Mcp, Tips, "tips")

#define VELMO_EVENT_TABLES_PRD(FILE, NUMBERED) \
  FILE(Prd, ChallengeCommon, "challenge/common") \
  FILE(Prd, ChallengeCommonDetail, "challenge/common/detail") \
  FILE(Prd, ChallengeContent, "challenge/content") \
  FILE(Prd, ChallengeDaily, "challenge/daily") \
  FILE(Prd, ChallengeDailyDetail, "challenge/daily/detail") \
  FILE(Prd, Chara, "chara") \
  NUMBERED(Prd, CharaGift, "chara/gift") \
  FILE(Prd, Encore, "encore") \
  NUMBERED(Prd, EncorePart, "encore/part") \
  NUMBERED(Prd, EncoreReward, "encore/reward") \
  NUMBERED(Prd, EncoreSkillPassive, "encore/skill/passive") \
  NUMBERED(Prd, EncoreStage, "encore/stage") \
  FILE(Prd, Item, "item") \
  FILE(Prd, LoginBonus, "login/bonus") \
  FILE(Prd, LotteryDetail, "lottery/detail") \
  FILE(Prd, LotteryMailMessage, "lottery/mail/message") \
  FILE(Prd, MemoryStory, "memory/story") \
  FILE(Prd, MemoryType, "memory/type") \
  FILE(Prd, Message, "message") \
  NUMBERED(Prd, RankingReward, "ranking/reward") \
  FILE(Prd, Rehearsal, "rehearsal") \
  NUMBERED(Prd, RehearsalTicketOdds, "rehearsal/ticket/odds") \
  FILE(Prd, Roulette, "roulette") \
  NUMBERED(Prd, RouletteOdds, "roulette/odds") \
  FILE(Prd, ShopItem, "shop/item") \
  FILE(Prd, SpecialCard, "special/card") \
  FILE(Prd, SpecialCostume, "special/costume") \
  FILE(Prd, Tips, "tips") \
  FILE(Prd, Work, "work") \
  FILE(Prd, WorkOdds, "work/odds") \
  NUMBERED(Prd, WorkPart, "work/part") \
  NUMBERED(Prd, WorkSkillPassive, "work/skill/passive") \
  NUMBERED(Prd, WorkStage, "work/stage")

#define VELMO_EVENT_TABLES_DVR(FILE, NUMBERED) \
  FILE(Dvr, ChallengeCommon, "challenge/common") \
  FILE(Dvr, ChallengeCommonDetail, "challenge/common/detail") \
  FILE(Dvr, ChallengeContent, "challenge/content") \
  FILE(Dvr, ChallengeDaily, "challenge/daily") \
  FILE(Dvr, ChallengeDailyDetail, "challenge/daily/detail") \
  FILE(Dvr, Encore, "encore") \
  NUMBERED(Dvr, EncorePart, "encore/part") \
  NUMBERED(Dvr, EncoreSkillPassive, "encore/skill/passive") \
  NUMBERED(Dvr, EncoreStage, "encore/stage") \
  FILE(Dvr, Item, "item") \
  FILE(Dvr, Lesson, "lesson") \
  FILE(Dvr, LessonMission, "lesson/mission") \
  NUMBERED(Dvr, LessonTalkPartner1, "lesson/talk/partner1") \
  NUMBERED(Dvr, LessonTalkTitle, "lesson/talk/title") \
  NUMBERED(Dvr, LessonTicketOdds, "lesson/ticket/odds") \
  FILE(Dvr, LoginBonus, "login/bonus") \
  FILE(Dvr, Lottery, "lottery") \
  NUMBERED(Dvr, LotteryReward, "lottery/reward") \
  NUMBERED(Dvr, LotteryRewardDetail, "lottery/reward/detail") \
  FILE(Dvr, MemoryStory, "memory/story") \
  FILE(Dvr, MemoryType, "memory/type") \
  FILE(Dvr, Message, "message") \
  NUMBERED(Dvr, PointReward, "point/reward") \
  FILE(Dvr, RankingReward, "ranking/reward") \
  FILE(Dvr, Schedule, "schedule") \
  FILE(Dvr, ShopItem, "shop/item") \
  FILE(Dvr, SpecialCard, "special/card") \
  FILE(Dvr, SpecialCostume, "special/costume") \
  FILE(Dvr, Tips, "tips") \
  FILE(Dvr, Work, "work") \
  FILE(Dvr, WorkOdds, "work/odds") \
  NUMBERED(Dvr, WorkPart, "work/part") \
  NUMBERED(Dvr, WorkSkillPassive, "work/skill/passive") \
  NUMBERED(Dvr, WorkStage, "work/stage")

#define VELMO_EVENT_TABLES_CCP(FILE, NUMBERED) \
  FILE(Ccp, ChallengeCommon, "challenge/common") \
  FILE(Ccp, ChallengeCommonDetail, "challenge/common/detail") \
  FILE(Ccp, ChallengeContent, "challenge/content") \
  FILE(Ccp, ChallengeDaily, "challenge/daily") \
  FILE(Ccp, ChallengeDailyDetail, "challenge/daily/detail") \
  FILE(Ccp, Encore, "encore") \
  NUMBERED(Ccp, EncorePart, "encore/part") \
  NUMBERED(Ccp, EncoreReward, "encore/reward") \
  NUMBERED(Ccp, EncoreSkillPassive, "encore/skill/passive") \
  NUMBERED(Ccp, EncoreStage, "encore/stage") \
  FILE(Ccp, Item, "item") \
  FILE(Ccp, Lesson, "lesson") \
  FILE(Ccp, LessonMission, "lesson/mission") \
  NUMBERED(Ccp, LessonTalkPartner1, "lesson/talk/partner1") \
  NUMBERED(Ccp, LessonTalkTitle, "lesson/talk/title") \
  NUMBERED(Ccp, LessonTicketOdds, "lesson/ticket/odds") \
  FILE(Ccp, LoginBonus, "login/bonus") \
  FILE(Ccp, MemoryStory, "memory/story") \
  FILE(Ccp, MemoryType, "memory/type") \
  FILE(Ccp, Message, "message") \
  NUMBERED(Ccp, PointReward, "point/reward") \
  FILE(Ccp, RankingReason, "ranking/reason") \
  FILE(Ccp, RankingReward, "ranking/reward") \
  FILE(Ccp, Schedule, "schedule") \
  FILE(Ccp, ShopItem, "shop/item") \
  FILE(Ccp, SpecialCard, "special/card") \
  FILE(Ccp, SpecialCostume, "special/costume") \
  FILE(Ccp, Tips, "tips") \
  FILE(Ccp, Work, "work") \
  FILE(Ccp, WorkOdds, "work/odds") \
  NUMBERED(Ccp, WorkPart, "work/part") \
  NUMBERED(Ccp, WorkSkillPassive, "work/skill/passive") \
  NUMBERED(Ccp, WorkStage, "work/stage")

#define VELMO_EVENT_TABLES_BDS(FILE, NUMBERED) \
  FILE(Bds, ChallengeCommon, "challenge/common") \
  FILE(Bds, ChallengeCommonDetail, "challenge/common/detail") \
  FILE(Bds, ChallengeContent, "challenge/content") \
  FILE(Bds, ChallengeDaily, "challenge/daily") \
  FILE(Bds, ChallengeDailyDetail, "challenge/daily/detail") \
  FILE(Bds, Encore, "encore") \
  NUMBERED(Bds, EncorePart, "encore/part") \
  NUMBERED(Bds, EncoreReward, "encore/reward") \
  NUMBERED(Bds, EncoreSkillPassive, "encore/skill/passive") \
  NUMBERED(Bds, EncoreStage, "encore/stage") \
  FILE(Bds, Item, "item") \
  FILE(Bds, LoginBonus, "login/bonus") \
  FILE(Bds, MemoryStory, "memory/story") \
  FILE(Bds, MemoryType, "memory/type") \
  FILE(Bds, Message, "message") \
  FILE(Bds, PointReward, "point/reward") \
  FILE(Bds, RankingReward, "ranking/reward") \
  FILE(Bds, ShopItem, "shop/item") \
  FILE(Bds, SpecialCard, "special/card") \
  FILE(Bds, SpecialCostume, "special/costume") \
  FILE(Bds, Tips, "tips") \
  FILE(Bds, Work, "work") \
  FILE(Bds, WorkOdds, "work/odds") \
  NUMBERED(Bds, WorkPart, "work/part") \
  NUMBERED(Bds, WorkSkillPassive, "work/skill/passive") \
  NUMBERED(Bds, WorkStage, "work/stage")

#define VELMO_EVENT_TABLES_SSP(FILE, NUMBERED) \
  FILE(Ssp, ChallengeCommon, "challenge/common") \
  FILE(Ssp, ChallengeCommonDetail, "challenge/common/detail") \
  FILE(Ssp, ChallengeContent, "challenge/content") \
  FILE(Ssp, ChallengeDaily, "challenge/daily") \
  FILE(Ssp, ChallengeDailyDetail, "challenge/daily/detail") \
  FILE(Ssp, Encore, "encore") \
  NUMBERED(Ssp, EncorePart, "encore/part") \
  NUMBERED(Ssp, EncoreReward, "encore/reward") \
  NUMBERED(Ssp, EncoreSkillPassive, "encore/skill/passive") \
  NUMBERED(Ssp, EncoreStage, "encore/stage") \
  FILE(Ssp, Item, "item") \
  FILE(Ssp, Lesson, "lesson") \
  FILE(Ssp, LessonMission, "lesson/mission") \
  NUMBERED(Ssp, LessonTalkPartner1, "lesson/talk/partner1") \
  NUMBERED(Ssp, LessonTalkTitle, "lesson/talk/title") \
  NUMBERED(Ssp, LessonTicketOdds, "lesson/ticket/odds") \
  FILE(Ssp, LoginBonus, "login/bonus") \
  FILE(Ssp, MemoryStory, "memory/story") \
  FILE(Ssp, MemoryType, "memory/type") \
  FILE(Ssp, Message, "message") \
  NUMBERED(Ssp, PointReward, "point/reward") \
  FILE(Ssp, RankingReason, "ranking/reason") \
  NUMBERED(Ssp, RankingReward, "ranking/reward") \
  FILE(Ssp, Schedule, "schedule") \
  FILE(Ssp, ShopItem, "shop/item") \
  FILE(Ssp, SpecialCard, "special/card") \
  FILE(Ssp, SpecialCostume, "special/costume") \
  FILE(Ssp, Tips, "tips") \
  FILE(Ssp, Work, "work") \
  FILE(Ssp, WorkOdds, "work/odds") \
  NUMBERED(Ssp, WorkPart, "work/part") \
  NUMBERED(Ssp, WorkSkillPassive, "work/skill/passive") \
  NUMBERED(Ssp, WorkStage, "work/stage")

#define VELMO_EVENT_TABLES(FILE, NUMBERED) \
  VELMO_EVENT_TABLES_PVR(FILE, NUMBERED) \
  VELMO_EVENT_TABLES_TVR(FILE, NUMBERED) \
  VELMO_EVENT_TABLES_MCP(FILE, NUMBERED) \
  VELMO_EVENT_TABLES_PRD(FILE, NUMBERED) \
  VELMO_EVENT_TABLES_DVR(FILE, NUMBERED) \
  VELMO_EVENT_TABLES_CCP(FILE, NUMBERED) \
  VELMO_EVENT_TABLES_BDS(FILE, NUMBERED) \
  VELMO_EVENT_TABLES_SSP(FILE, NUMBERED)

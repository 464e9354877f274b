// Column shapes that several tables share: a lesson stage (main, daily and
// tutorial stages) and one line of a lesson talk with a partner. Each table
// is its own record type derived from its shape, so the stage rules read
// any of them alike.
#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "masterdata/text.h"

namespace DTO {

struct LessonStageColumns {
  int id = 0;
  int chapterId = 0;
  int storyId = 0;
  int stageId = 0;
  Velmo::DTO::Text title;
  Velmo::DTO::Text placeName;
  Velmo::DTO::Text bg;
  int cost = 0;
  int turnLimit = 0;
  int overLayerSd = 0;
  int charaId1 = 0;
  int charaAttribute1 = 0;
  int charaId2 = 0;
  int charaAttribute2 = 0;
  int charaId3 = 0;
  int charaAttribute3 = 0;
  int maxColorPoint = 0;
  int experienceUser = 0;
  int experienceCard = 0;
  int experienceChara = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int quantity = 0;
  int dropOddsId = 0;
  int rewardGroupId = 0;
  int missionId1 = 0;
  int missionValue1 = 0;
  int missionCondition1 = 0;
  int missionContinuation1 = 0;
  int missionId2 = 0;
  int missionValue2 = 0;
  int missionCondition2 = 0;
  int missionContinuation2 = 0;
  int missionId3 = 0;
  int missionValue3 = 0;
  int missionCondition3 = 0;
  int missionContinuation3 = 0;

  // The numbered partner and mission columns of slot 1 to 3; any other slot
  // reads as 0, like an empty column.
  int GetCharaId(int slot) const;
  int GetCharaAttribute(int slot) const;
  int GetMissionId(int slot) const;
  int GetMissionValue(int slot) const;
  int GetMissionCondition(int slot) const;
  // The slots that hold a mission (`missionId` not 0), in slot order: a stage
  // may skip a slot, so {1, 3} is a valid answer.
  std::vector<int> MissionSlots() const;
};
BOOST_DESCRIBE_STRUCT(LessonStageColumns, (),
                      (id, chapterId, storyId, stageId, title, placeName, bg, cost, turnLimit, overLayerSd, charaId1,
                       charaAttribute1, charaId2, charaAttribute2, charaId3, charaAttribute3, maxColorPoint,
                       experienceUser, experienceCard, experienceChara, rewardTypeId, masterId, quantity, dropOddsId,
                       rewardGroupId, missionId1, missionValue1, missionCondition1, missionContinuation1, missionId2,
                       missionValue2, missionCondition2, missionContinuation2, missionId3, missionValue3,
                       missionCondition3, missionContinuation3))

struct LessonTalkPartnerColumns {
  int id = 0;
  int talkId = 0;
  int partnerId = 0;
  int charaId = 0;
  int syncro = 0;
  int sequence = 0;
  Velmo::DTO::Text message;
  Velmo::DTO::Text animationId;
  int isPartner = 0;
  int distance = 0;
  int showTime = 0;
  Velmo::DTO::Text uiEvent;
};
BOOST_DESCRIBE_STRUCT(LessonTalkPartnerColumns, (),
                      (id, talkId, partnerId, charaId, syncro, sequence, message, animationId, isPartner, distance,
                       showTime, uiEvent))

}  // namespace DTO

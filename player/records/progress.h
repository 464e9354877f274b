// The plain records the player record, the event state and the responses
// hold in lists: lesson stage records, character progress, presents,
// profiles and emblems. Field names are the server's JSON members.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "masterdata/records/lesson.h"
#include "masterdata/records/tutorial.h"

namespace Velmo::Player {

// One owned emblem; `isSet` marks those chosen for the profile.
struct UserEmblem {
  std::int32_t id = 0;
  std::int32_t masterId = 0;
  bool isSet = false;
};
BOOST_DESCRIBE_STRUCT(UserEmblem, (), (id, masterId, isSet))

}  // namespace Velmo::Player

namespace Velmo::Logic {

// The player's record of one lesson stage.
struct LessonStage {
  std::int32_t id = 0;
  std::int32_t masterId = 0;  // the stage in its lesson table
  std::int32_t isClear = 0;
  std::int32_t colorPoint = 0;
  std::int32_t colorfulCount = 0;
  std::int32_t missionCount1 = 0;
  std::int32_t missionCount2 = 0;
  std::int32_t missionCount3 = 0;
  bool isAchievedMission1 = false;
  bool isAchievedMission2 = false;
  bool isAchievedMission3 = false;
  std::string missionAchievedAt;

  std::array<std::int32_t, 3> MissionClearCounts() const { return {missionCount1, missionCount2, missionCount3}; }
  std::array<bool, 3> ClearedMissions() const { return {isAchievedMission1, isAchievedMission2, isAchievedMission3}; }
};
BOOST_DESCRIBE_STRUCT(LessonStage, (),
                      (id, masterId, isClear, colorPoint, colorfulCount, missionCount1, missionCount2, missionCount3,
                       isAchievedMission1, isAchievedMission2, isAchievedMission3, missionAchievedAt))

// Main and event lesson stages; the master row is looked up on first use.
struct MainLesson : LessonStage {
  // The row of `masterId` in the main lesson table, looked up while the
  // kept row's id is below 1.
  const ::DTO::DTOLessonMain& Master() const;

 private:
  mutable ::DTO::DTOLessonMain master_;
};
BOOST_DESCRIBE_STRUCT(MainLesson, (LessonStage), ())

// A daily lesson stage; its master row is looked up on first use.
struct DailyLesson : LessonStage {
  // The row of `masterId` in the daily lesson table, looked up while the
  // kept row's id is below 1.
  const ::DTO::DTOLessonDaily& Master() const;

 private:
  mutable ::DTO::DTOLessonDaily master_;
};
BOOST_DESCRIBE_STRUCT(DailyLesson, (LessonStage), ())

// A tutorial lesson stage; its master row is looked up on first use.
struct TutorialLesson : LessonStage {
  // The row of `masterId` in the tutorial lesson table, looked up while the
  // kept row's id is below 1: an unknown id gives the empty row and looks
  // again next time.
  const ::DTO::DTOTutorialLesson& Master() const;

 private:
  mutable ::DTO::DTOTutorialLesson master_;
};
BOOST_DESCRIBE_STRUCT(TutorialLesson, (LessonStage), ())

// One entry of the present box.
struct Present {
  std::int32_t id = 0;
  std::int32_t reasonId = 0;
  std::int32_t rewardTypeId = 0;
  std::int32_t masterId = 0;
  std::int32_t rewardNumber = 0;
  std::string jsonMessage;  // "[:key:]" placeholders of the reason text, as a JSON object
  std::string receivedAt;
  std::string expiredAt;  // empty: no expiry
  std::string rewardAddedAt;
  std::int32_t eventId = 0;
};
BOOST_DESCRIBE_STRUCT(Present, (),
                      (id, reasonId, rewardTypeId, masterId, rewardNumber, jsonMessage, receivedAt, expiredAt,
                       rewardAddedAt, eventId))

struct ProfileUser {
  std::vector<Player::UserEmblem> Emblem;
};
BOOST_DESCRIBE_STRUCT(ProfileUser, (), (Emblem))

struct ProfileUserContent {
  ProfileUser User;
};
BOOST_DESCRIBE_STRUCT(ProfileUserContent, (), (User))

// Another player as profile, friend and ranking answers show them.
struct Profile {
  std::string playerId;
  std::string nickName;
  std::string introduction;
  std::int32_t level = 0;
  std::string registeredAt;
  std::string loginAt;
  std::int32_t profileFavoriteCardId = 0;
  std::int32_t profileFavoriteCardExceed = 0;
  std::int32_t loginCountTotal = 0;
  std::int32_t lessonClearCount = 0;
  std::int32_t workClearCount = 0;
  ProfileUserContent userEmblems;
};
BOOST_DESCRIBE_STRUCT(Profile, (),
                      (playerId, nickName, introduction, level, registeredAt, loginAt, profileFavoriteCardId,
                       profileFavoriteCardExceed, loginCountTotal, lessonClearCount, workClearCount, userEmblems))

// One login bonus the player is on, and the day reached.
struct LoginBonus {
  std::int32_t masterId = 0;
  std::int32_t day = 0;
};
BOOST_DESCRIBE_STRUCT(LoginBonus, (), (masterId, day))

// One thing a response says it granted.
struct Reward {
  std::int32_t type = 0;  // the reward kind
  std::int32_t masterId = 0;
  std::int32_t number = 0;
  std::int32_t reasonId = 0;
  std::int32_t relationId = 0;  // the event id of event items and event shop rewards
  bool isPaid = false;

  bool IsLessonMissionReason() const { return reasonId == 20 || reasonId == 35; }
  bool IsWorkMissionReason() const { return reasonId == 13 || reasonId == 31 || reasonId == 32; }
  bool IsBeginnerChallengeCompleteReason() const { return reasonId == 23; }
  bool IsEventPointReason() const { return reasonId == 26; }
  bool IsEventLoginReason() const { return reasonId == 27; }
  bool IsEventRankingReason() const { return reasonId == 28; }
  bool IsEventGuildRankingReason() const { return reasonId == 36; }
};
BOOST_DESCRIBE_STRUCT(Reward, (), (type, masterId, number, reasonId, relationId, isPaid))

}  // namespace Velmo::Logic

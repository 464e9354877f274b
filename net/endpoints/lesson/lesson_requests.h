// The lesson endpoints: start (the server fixes every turn in advance and
// answers the new point stocks), end and skip (experience, character
// progress, talk unlocks and rewards), restart of an interrupted lesson and
// retire. Main and daily lessons have endpoints of the same shapes over
// their own stage lists.
//
// Merges: a start puts the stages and running records it returns into the
// store (a stage already held is replaced by a deep copy) and sets the
// stocks; an end or skip upserts stage, characters, running records and
// talks, sets experience and stocks and merges the rewards; a retire
// clears the locally saved progress and upserts the running records.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/reward_response.h"
#include "player/records/chara.h"
#include "player/records/lesson_turns.h"
#include "player/records/user.h"

namespace Velmo::API {

// The locally saved progress of the running lesson belongs to the app
// settings record, above this layer: the app installs how that progress is
// cleared and the record written. Without an installed action a retire
// clears nothing locally.
struct SavedLessonProgress {
  static void SetClearAndSave(std::function<void()> action);
  static void ClearAndSave();
};

namespace Lesson {

// Start and skip: the lesson deck chosen and the stage's master id.
struct StagePost {
  std::int32_t deckNo = 0;
  std::int32_t masterId = 0;
};
BOOST_DESCRIBE_STRUCT(StagePost, (), (deckNo, masterId))

// One turn played, in play order.
struct Turn {
  std::int32_t number = 0;
  std::int32_t userCardId = 0;
  std::int32_t isSkill = 0;     // 0/1: its skill fired
  std::int32_t isColorful = 0;  // 0/1: played in colourful mode
};
BOOST_DESCRIBE_STRUCT(Turn, (), (number, userCardId, isSkill, isColorful))

struct EndPost {
  std::vector<Lesson::Turn> turn;
};
BOOST_DESCRIBE_STRUCT(EndPost, (), (turn))

struct MainStartLesson {
  std::vector<Logic::MainLesson> Main;
  std::vector<Logic::DailyLesson> Daily;  // not merged
  std::vector<Player::UserLessonStatus> Status;
};
BOOST_DESCRIBE_STRUCT(MainStartLesson, (), (Main, Daily, Status))

struct DailyStartLesson {
  std::vector<Logic::DailyLesson> Daily;
  std::vector<Player::UserLessonStatus> Status;
};
BOOST_DESCRIBE_STRUCT(DailyStartLesson, (), (Daily, Status))

// The start's user record over the stage lists of its kind.
template <class LessonTables>
struct StartUser {
  LessonTables Lesson;
  std::int32_t lpStock = 0;
  std::string lpRecoveryAt;
  std::int32_t apStock = 0;
  std::string apRecoveryAt;
  BOOST_DESCRIBE_CLASS(StartUser, (), (Lesson, lpStock, lpRecoveryAt, apStock, apRecoveryAt), (), ())
};

template <class LessonTables>
struct StartResponse : ResponseBase {
  StartUser<LessonTables> User;
  Logic::Lesson Lesson;  // the turn data the page plays
  BOOST_DESCRIBE_CLASS(StartResponse, (ResponseBase), (User, Lesson), (), ())
};

struct MainTalk {
  std::vector<Player::UserLessonMainTalk> Main;
};
BOOST_DESCRIBE_STRUCT(MainTalk, (), (Main))

struct DailyTalk {
  std::vector<Player::UserLessonMainTalk> Daily;
};
BOOST_DESCRIBE_STRUCT(DailyTalk, (), (Daily))

struct MainResultLesson {
  std::vector<Logic::MainLesson> Main;
  std::vector<Player::UserLessonStatus> Status;
  MainTalk Talk;
};
BOOST_DESCRIBE_STRUCT(MainResultLesson, (), (Main, Status, Talk))

struct DailyResultLesson {
  std::vector<Logic::DailyLesson> Daily;
  std::vector<Player::UserLessonStatus> Status;
  DailyTalk Talk;
};
BOOST_DESCRIBE_STRUCT(DailyResultLesson, (), (Daily, Status, Talk))

// The end and skip user record: the reward tables and the lesson's results.
template <class LessonTables>
struct ResultUser : RewardResponse::User {
  std::int32_t experience = 0;  // the player's new total
  std::int32_t training = 0;    // not merged
  std::vector<Logic::Chara> Chara;
  LessonTables Lesson;
  std::int32_t lpStock = 0;
  std::string lpRecoveryAt;
  std::int32_t apStock = 0;
  std::string apRecoveryAt;
  BOOST_DESCRIBE_CLASS(ResultUser, (RewardResponse::User),
                       (experience, training, Chara, Lesson, lpStock, lpRecoveryAt, apStock, apRecoveryAt), (), ())
};

template <class LessonTables>
struct ResultResponse : ResponseBase {
  ResultUser<LessonTables> User;
  BOOST_DESCRIBE_CLASS(ResultResponse, (ResponseBase), (User), (), ())
};

using MainStartResponse = StartResponse<MainStartLesson>;
using DailyStartResponse = StartResponse<DailyStartLesson>;
using MainResultResponse = ResultResponse<MainResultLesson>;
using DailyResultResponse = ResultResponse<DailyResultLesson>;

struct RestartResponse : ResponseBase {
  Logic::Lesson Lesson;
};
BOOST_DESCRIBE_STRUCT(RestartResponse, (ResponseBase), (Lesson))

struct RetireLesson {
  std::vector<Player::UserLessonStatus> Status;
};
BOOST_DESCRIBE_STRUCT(RetireLesson, (), (Status))

struct RetireUser {
  RetireLesson Lesson;
};
BOOST_DESCRIBE_STRUCT(RetireUser, (), (Lesson))

struct RetireResponse : ResponseBase {
  RetireUser User;
};
BOOST_DESCRIBE_STRUCT(RetireResponse, (ResponseBase), (User))

// The merges, callable on a record without an exchange.
void MergeMainStart(const MainStartResponse& response);
void MergeDailyStart(const DailyStartResponse& response);
void MergeMainResult(const MainResultResponse& response);
void MergeDailyResult(const DailyResultResponse& response);
void MergeRetire(const RetireResponse& response);

}  // namespace Lesson

using Networking::API::NullPost;

class LessonMainStartRequest
    : public MergingRequest<Lesson::StagePost, Lesson::MainStartResponse, &Lesson::MergeMainStart> {};
class LessonDailyStartRequest
    : public MergingRequest<Lesson::StagePost, Lesson::DailyStartResponse, &Lesson::MergeDailyStart> {};
class LessonMainEndRequest
    : public MergingRequest<Lesson::EndPost, Lesson::MainResultResponse, &Lesson::MergeMainResult> {};
class LessonDailyEndRequest
    : public MergingRequest<Lesson::EndPost, Lesson::DailyResultResponse, &Lesson::MergeDailyResult> {};
class LessonMainSkipRequest
    : public MergingRequest<Lesson::StagePost, Lesson::MainResultResponse, &Lesson::MergeMainResult> {};
class LessonDailySkipRequest
    : public MergingRequest<Lesson::StagePost, Lesson::DailyResultResponse, &Lesson::MergeDailyResult> {};
class LessonRetireRequest : public MergingRequest<NullPost, Lesson::RetireResponse, &Lesson::MergeRetire> {};

// No merge: the lesson page resumes from the returned turn data.
class LessonRestartRequest : public Networking::API::JsonAPIRequest<NullPost, Lesson::RestartResponse> {};

}  // namespace Velmo::API

// The record pairs of this area, built once in lesson_requests.cpp.
#define VELMO_LESSON_RECORDS(X) \
  X(Lesson::StagePost, Lesson::MainStartResponse) \
  X(Lesson::StagePost, Lesson::DailyStartResponse) \
  X(Lesson::EndPost, Lesson::MainResultResponse) \
  X(Lesson::EndPost, Lesson::DailyResultResponse) \
  X(Lesson::StagePost, Lesson::MainResultResponse) \
  X(Lesson::StagePost, Lesson::DailyResultResponse) \
  X(NullPost, Lesson::RetireResponse) \
  X(NullPost, Lesson::RestartResponse)
VELMO_LESSON_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)

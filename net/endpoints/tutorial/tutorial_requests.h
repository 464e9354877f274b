// The endpoints through which the first-run tutorial reports its steps. The
// server records the step reached and answers with what the step granted;
// each merge writes that into the store. The tutorial steps: 1 prologue,
// 3 the tutorial lesson's end, 4 before the work, 5 the tutorial work's
// end and 10 the conclusion go with "tutorial/progress"; 6 the first
// character story with "tutorial/memory"; 7 the character choice with
// "tutorial/nominate"; 8 the home-page card with "tutorial/card"; 9 the
// tutorial gacha with "tutorial/gacha".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/request_templates.h"
#include "net/endpoints/memory/memory_story_post.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/reward_response.h"

namespace Velmo::API {

// The step at which the tutorial work ends: its cards and characters wait
// in the saved work play for the result page.
inline constexpr std::int32_t kTutorialWorkStep = 5;
// The step at which the tutorial lesson ends, and the lesson it clears.
inline constexpr std::int32_t kTutorialLessonStep = 3;
inline constexpr std::int32_t kTutorialLessonMasterId = 2;

// Post records ------------------------------------------------------------------

struct TutorialStepPost {
  std::int32_t step = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialStepPost, (), (step))

// The end of a story, as every story report sends it (the memory
// endpoints' record); the first character story adds the tutorial step.
using TutorialStoryEndPost = MemoryStory::EndPostObject;

struct TutorialMemoryPost : MemoryStory::EndPostObjectWithCharaId {
  std::int32_t step = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialMemoryPost, (MemoryStory::EndPostObjectWithCharaId), (step))

struct TutorialNominatePost : TutorialStepPost {
  std::int32_t charaId = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialNominatePost, (TutorialStepPost), (charaId))

struct TutorialCardPost : TutorialStepPost {
  std::int32_t userCardId = 0;
  std::int32_t exceed = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialCardPost, (TutorialStepPost), (userCardId, exceed))

struct TutorialGachaPost : TutorialStepPost {
  std::int32_t gachaId = 0;
  std::int32_t gachaDetailId = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialGachaPost, (TutorialStepPost), (gachaId, gachaDetailId))

// Answer records ----------------------------------------------------------------

// The home-page favourite card and the step reached, which several
// answers carry.
struct TutorialFavoriteFields {
  std::int32_t mypageFavoriteCardId = 0;
  std::int32_t mypageFavoriteUserCardId = 0;
  std::int32_t mypageFavoriteCardExceed = 0;
  std::int32_t tutorialProgressedStep = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialFavoriteFields, (),
                      (mypageFavoriteCardId, mypageFavoriteUserCardId, mypageFavoriteCardExceed,
                       tutorialProgressedStep))

struct TutorialLessonTalk {
  std::vector<Player::UserLessonMainTalk> Main;
};
BOOST_DESCRIBE_STRUCT(TutorialLessonTalk, (), (Main))

struct TutorialProgressLesson {
  std::vector<Logic::MainLesson> Main;
  std::vector<Player::UserLessonStatus> Status;
  TutorialLessonTalk Talk;
};
BOOST_DESCRIBE_STRUCT(TutorialProgressLesson, (), (Main, Status, Talk))

struct TutorialProgressUser {
  std::int32_t experience = 0;
  std::int32_t training = 0;
  std::int32_t mypageFavoriteCardId = 0;
  std::int32_t mypageFavoriteUserCardId = 0;
  std::int32_t mypageFavoriteCardExceed = 0;
  std::int32_t lpStock = 0;
  std::optional<std::string> lpRecoveryAt;
  std::int32_t apStock = 0;
  std::optional<std::string> apRecoveryAt;
  std::int32_t tutorialProgressedStep = 0;
  std::vector<Player::Card> Card;
  std::vector<Logic::Chara> Chara;
  std::vector<Player::UserItem> Item;
  TutorialProgressLesson Lesson;
  std::vector<Player::UserCurrency> Currency;
  Player::UserMemory Memory;
  Logic::Work Work;
};
BOOST_DESCRIBE_STRUCT(TutorialProgressUser, (),
                      (experience, training, mypageFavoriteCardId, mypageFavoriteUserCardId, mypageFavoriteCardExceed,
                       lpStock, lpRecoveryAt, apStock, apRecoveryAt, tutorialProgressedStep, Card, Chara, Item, Lesson,
                       Currency, Memory, Work))

struct TutorialProgressResponse : ResponseBase {
  TutorialProgressUser User;
};
BOOST_DESCRIBE_STRUCT(TutorialProgressResponse, (ResponseBase), (User))

struct TutorialRewardResponse : ResponseBase {
  RewardResponse::User User;
};
BOOST_DESCRIBE_STRUCT(TutorialRewardResponse, (ResponseBase), (User))

struct TutorialNominateUser : RewardResponse::User, TutorialFavoriteFields {
  std::vector<Logic::Chara> Chara;
};
BOOST_DESCRIBE_STRUCT(TutorialNominateUser, (RewardResponse::User, TutorialFavoriteFields), (Chara))

struct TutorialNominateResponse : ResponseBase {
  TutorialNominateUser User;
};
BOOST_DESCRIBE_STRUCT(TutorialNominateResponse, (ResponseBase), (User))

struct TutorialCardResponse : ResponseBase {
  TutorialFavoriteFields User;
};
BOOST_DESCRIBE_STRUCT(TutorialCardResponse, (ResponseBase), (User))

struct TutorialGachaUser : RewardResponse::User, TutorialFavoriteFields {
  Player::UserGacha Gacha;
};
BOOST_DESCRIBE_STRUCT(TutorialGachaUser, (RewardResponse::User, TutorialFavoriteFields), (Gacha))

struct TutorialGachaResponse : ResponseBase {
  TutorialGachaUser User;
  std::optional<std::vector<std::int32_t>> DeletedUserTicketIds;
};
BOOST_DESCRIBE_STRUCT(TutorialGachaResponse, (ResponseBase), (User, DeletedUserTicketIds))

// Endpoints ---------------------------------------------------------------------

void MergeTutorialProgress(const TutorialProgressResponse& response);
class TutorialProgressRequest
    : public MergingRequest<TutorialStepPost, TutorialProgressResponse, &MergeTutorialProgress> {};

void MergeTutorialMemory(const TutorialRewardResponse& response);
class TutorialMemoryRequest : public MergingRequest<TutorialMemoryPost, TutorialRewardResponse, &MergeTutorialMemory> {
};

void MergeTutorialNominate(const TutorialNominateResponse& response);
class TutorialNominateRequest
    : public MergingRequest<TutorialNominatePost, TutorialNominateResponse, &MergeTutorialNominate> {};

void MergeTutorialCard(const TutorialCardResponse& response);
class TutorialCardRequest : public MergingRequest<TutorialCardPost, TutorialCardResponse, &MergeTutorialCard> {};

void MergeTutorialGacha(const TutorialGachaResponse& response);
class TutorialGachaRequest : public MergingRequest<TutorialGachaPost, TutorialGachaResponse, &MergeTutorialGacha> {};

// Reports the end of the tutorial story; nothing comes back.
class TutorialStoryEndRequest
    : public Networking::API::JsonAPIRequest<TutorialStoryEndPost, Networking::API::NullResponse> {
 public:
  using PostObject = TutorialStoryEndPost;
};

// Declared for the server; no page sends it.
class TutorialTestRequest
    : public Networking::API::JsonAPIRequest<Networking::API::NullPost, Networking::API::NullResponse> {};

}  // namespace Velmo::API

// The record pairs of this area, built once in tutorial_requests.cpp.
#define VELMO_TUTORIAL_RECORDS(X) \
  X(TutorialStepPost, TutorialProgressResponse) \
  X(TutorialMemoryPost, TutorialRewardResponse) \
  X(TutorialNominatePost, TutorialNominateResponse) \
  X(TutorialCardPost, TutorialCardResponse) \
  X(TutorialGachaPost, TutorialGachaResponse) \
  X(TutorialStoryEndPost, NullResponse) \
  X(NullPost, NullResponse)
VELMO_TUTORIAL_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)

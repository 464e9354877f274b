// "home/notice": what the home page announces: the menu badges, the banners,
// the three-picture appeal strip and the current campaign's privilege movie
// and challenge board. Nothing of it is merged; the pages read the record
// through the small helpers below.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/response_base.h"

namespace Velmo::API {

namespace HomeNotice {

struct Post {
  std::int32_t language = 0;  // the UI language: 1 Japanese, 2 Korean
};
BOOST_DESCRIBE_STRUCT(Post, (), (language))

struct UserBadge {
  std::int32_t presentCount = 0;
  std::int32_t hasFriendReceiving = 0;
  std::string latestInformationUpdatedAt;
  std::int32_t hasReceivableChallengeReward = 0;
  std::int32_t hasReceivableEventChallengeReward = 0;
  std::int32_t hasReceivableCampaignChallengeReward = 0;
  std::int32_t hasProductLimit = 0;
};
BOOST_DESCRIBE_STRUCT(UserBadge, (),
                      (presentCount, hasFriendReceiving, latestInformationUpdatedAt, hasReceivableChallengeReward,
                       hasReceivableEventChallengeReward, hasReceivableCampaignChallengeReward, hasProductLimit))

// Shown from `startAt` inclusive to `endAt` exclusive; `language` and
// `osType` 0 mean every language and every platform.
struct MyPageBanner {
  std::int32_t id = 0;
  std::string imageJa;
  std::string imageKo;
  std::string transition;
  std::int32_t language = 0;
  std::int32_t osType = 0;
  std::int32_t priority = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(MyPageBanner, (), (id, imageJa, imageKo, transition, language, osType, priority, startAt, endAt))

struct MyPageAppeal {
  std::int32_t id = 0;
  std::int32_t priority = 0;
  std::string leftImageUrlJa;
  std::string leftImageUrlKo;
  std::string centerImageUrlJa;
  std::string centerImageUrlKo;
  std::string rightImageUrlJa;
  std::string rightImageUrlKo;
  std::string leftTransition;
  std::string centerTransition;
  std::string rightTransition;
  std::string startAt;
  std::string endAt;
  std::string leftMessageId;
  std::string centerMessageId;
  std::string rightMessageId;

  // The picture of "left", "center" or "right" in the UI language of the
  // message texts: the Japanese one for language 1, else (unset included)
  // the Korean one; empty for any other position.
  std::string FetchImageNameByLanguage(std::string_view position) const;
};
BOOST_DESCRIBE_STRUCT(MyPageAppeal, (),
                      (id, priority, leftImageUrlJa, leftImageUrlKo, centerImageUrlJa, centerImageUrlKo,
                       rightImageUrlJa, rightImageUrlKo, leftTransition, centerTransition, rightTransition, startAt,
                       endAt, leftMessageId, centerMessageId, rightMessageId))

struct MovieEntity {
  std::int32_t id = 0;
  std::string fileName;
  std::int32_t prefabId = 0;  // the campaign's picture folder in the asset store
};
BOOST_DESCRIBE_STRUCT(MovieEntity, (), (id, fileName, prefabId))

struct PrivilegeCampaign {
  std::optional<std::vector<MovieEntity>> Movie;

  bool HasMovie() const { return Movie && !Movie->empty(); }
  // The first movie, or a new empty one.
  MovieEntity GetMovie() const { return HasMovie() ? Movie->front() : MovieEntity(); }
};
BOOST_DESCRIBE_STRUCT(PrivilegeCampaign, (), (Movie))

struct ChallengeBoardManager {
  std::int32_t id = 0;
  std::int32_t eventManagerId = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(ChallengeBoardManager, (), (id, eventManagerId, startAt, endAt))

struct ChallengeBoard {
  std::vector<ChallengeBoardManager> Manager;
};
BOOST_DESCRIBE_STRUCT(ChallengeBoard, (), (Manager))

struct ChallengeBoardCampaign {
  ChallengeBoard Board;

  bool HasBoard() const { return !Board.Manager.empty(); }
  // The first board manager, or a new empty one.
  ChallengeBoardManager GetBoardManager() const { return HasBoard() ? Board.Manager.front() : ChallengeBoardManager(); }
};
BOOST_DESCRIBE_STRUCT(ChallengeBoardCampaign, (), (Board))

struct NoticeCampaign {
  PrivilegeCampaign Privilege;
  ChallengeBoardCampaign Challenge;
};
BOOST_DESCRIBE_STRUCT(NoticeCampaign, (), (Privilege, Challenge))

struct Response : ResponseBase {
  std::optional<std::vector<UserBadge>> Badge;
  std::optional<std::vector<MyPageBanner>> Banner;
  std::optional<std::vector<MyPageAppeal>> Appeal;
  NoticeCampaign Campaign;  // always there, empty without "Campaign"
};
BOOST_DESCRIBE_STRUCT(Response, (ResponseBase), (Badge, Banner, Appeal, Campaign))

}  // namespace HomeNotice

class HomeNoticeRequest : public Networking::API::JsonAPIRequest<HomeNotice::Post, HomeNotice::Response> {
 public:
  using UserBadge = HomeNotice::UserBadge;
  using MyPageBanner = HomeNotice::MyPageBanner;
  using MyPageAppeal = HomeNotice::MyPageAppeal;
  using NoticeCampaign = HomeNotice::NoticeCampaign;
};

}  // namespace Velmo::API

// The record pairs of this area, built once in home_notice_request.cpp.
#define VELMO_HOME_NOTICE_RECORDS(X) X(HomeNotice::Post, HomeNotice::Response)
VELMO_HOME_NOTICE_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)

// The campaign records the player record holds: retweet campaigns, the
// campaign challenge board with its boards and panels, and the freebie
// counters. The campaign endpoints use the same records; their queries live
// with those endpoints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace Velmo::Player::CampaignResponse {

struct Count {
  std::int32_t id = 0;
  std::string type;
  std::int32_t managerId = 0;
  std::int32_t times = 0;
  std::string resetAt;
  std::int32_t count = 0;
  std::int32_t charaId = 0;
};
BOOST_DESCRIBE_STRUCT(Count, (), (id, type, managerId, times, resetAt, count, charaId))

struct UserRetweet {
  std::int32_t id = 0;
  std::string tweetId;
  std::int32_t rewardGroupId = 0;
  std::string startAt;
  std::string endAt;
  std::int64_t retweetId = 0;  // in the taken list: the id of the campaign taken
  std::string contentText;
  std::string imageJa;
  std::string imageKo;
  std::int32_t typeId = 0;  // 2: a gacha's campaign
  std::int32_t referenceId = 0;
  std::int32_t prefabId = 0;
};
BOOST_DESCRIBE_STRUCT(UserRetweet, (),
                      (id, tweetId, rewardGroupId, startAt, endAt, retweetId, contentText, imageJa, imageKo, typeId,
                       referenceId, prefabId))

struct UserChallengeBoard {
  std::int32_t id = 0;
  std::int32_t managerId = 0;
  std::int32_t boardId = 0;
  std::int32_t clearPanelCount = 0;
  std::string receivedAt;
};
BOOST_DESCRIBE_STRUCT(UserChallengeBoard, (), (id, managerId, boardId, clearPanelCount, receivedAt))

struct UserChallengePanel {
  std::int32_t id = 0;
  std::int32_t managerId = 0;
  std::int32_t missionId = 0;
  std::int32_t missionValue = 0;
  std::int32_t currentStep = 0;
  std::int32_t receivedStep = 0;
};
BOOST_DESCRIBE_STRUCT(UserChallengePanel, (), (id, managerId, missionId, missionValue, currentStep, receivedStep))

struct Achieve {
  std::vector<UserChallengeBoard> Board;
  std::vector<UserChallengePanel> Panel;
};
BOOST_DESCRIBE_STRUCT(Achieve, (), (Board, Panel))

struct ChallengeBoard {
  CampaignResponse::Achieve Achieve;
};
BOOST_DESCRIBE_STRUCT(ChallengeBoard, (), (Achieve))

}  // namespace Velmo::Player::CampaignResponse

namespace Velmo::Player::CampaignFreebieInfoRequest {

struct Freebie {
  std::vector<CampaignResponse::Count> Count;
};
BOOST_DESCRIBE_STRUCT(Freebie, (), (Count))

}  // namespace Velmo::Player::CampaignFreebieInfoRequest

#include "net/endpoints/memory/memory_requests.h"

#include "player/store/user_data.h"

namespace Velmo::API::Memory {

void MergeReward(const UserResponse& response) { response.User.UpdateToUserData(); }

void MergeRewardAndCheckLesson(const UserResponse& response) {
  response.User.UpdateToUserData();
  // Whether it announced anything is the home page's business.
  Player::UserData::CheckNewReleaseLesson();
}

}  // namespace Velmo::API::Memory

VELMO_MEMORY_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)

/*
 * Applies gacha answers to the shared player store and instantiates the request templates that the
 * header declares extern.
 */
#include "net/endpoints/gacha/gacha_requests.h"

#include <algorithm>

#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API::Gacha {

using Player::UserData;

void MergeInfo(const InfoResponse& response) {
  // Always a new object, so the store is marked even for equal counts.
  if (response.User.Gacha) UserData::set_Gacha(*response.User.Gacha);
}

void MergeDraw(const DrawResponse& response) {
  response.User.UpdateToUserData();
  if (response.User.Gacha) Player::ListExtensions::Update(UserData::Gacha().Count, response.User.Gacha->Count);
  if (response.DeletedUserTicketIds) {
    const std::vector<std::int32_t>& deleted = *response.DeletedUserTicketIds;
    // Runs last, so a listed ticket goes even if the rewards merge has just stored it; with ids 3
    // and 8 listed, ticket 8 goes and ticket 5 stays.
    std::erase_if(UserData::Ticket(), [&](const Player::UserTicket& ticket) {
      return std::find(deleted.begin(), deleted.end(), ticket.id) != deleted.end();
    });
  }
}

}  // namespace Velmo::API::Gacha

VELMO_GACHA_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)

/*
 * Empties the transfer-code and refund lists in place, keeping linked social accounts and country
 * codes, and instantiates the record's JSON mapping.
 */
#include "player/records/user.h"

#include "engine/json/record_mapper.h"

namespace Velmo::Player {

void User::DropSecrets() {
  Link.Code.clear();
  Repayment.Cashpost.clear();
  Repayment.Accounttransfer.clear();
  Repayment.Contactus.clear();
}

}  // namespace Velmo::Player

VELMO_JSON_INSTANTIATE_RECORD(::Velmo::Player::User);

#include "player/records/user.h"

#include "engine/json/record_mapper.h"

namespace Velmo::Player {

User User::WithoutSecrets() const {
  User copy = *this;
  copy.Link.Code.clear();
  copy.Repayment.Cashpost.clear();
  copy.Repayment.Accounttransfer.clear();
  copy.Repayment.Contactus.clear();
  return copy;
}

}  // namespace Velmo::Player

VELMO_JSON_INSTANTIATE_RECORD(::Velmo::Player::User);

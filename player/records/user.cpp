#include "player/records/user.h"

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

// The records the account-transfer popups hand from step to step, by value:
// the old device's register info, the new device's request info, and the
// account comparison's parameter.
#pragma once

#include <cstdint>
#include <string>

#include "player/store/user_data.h"

namespace Velmo::Pages::Title {

using Player::TransferTarget;

// Old device: the social id (empty for the code), the provider, and the
// provider's identity token.
struct RegisterInfo {
  std::string id;
  TransferTarget target = TransferTarget::CODE;
  std::string idToken;
};

// New device: the code and password, or the social id with its token; the
// before fields describe the account this device holds, the after fields
// the one the code or social id reaches (charged and free are the paid and
// free currency).
struct RequestInfo {
  std::string id;
  std::string password;
  TransferTarget target = TransferTarget::CODE;
  std::string beforeUserId;
  std::string beforeUserNickName;
  std::int32_t beforeLevel = 0;
  std::int32_t beforeCharged = 0;
  std::int32_t beforeFree = 0;
  std::string afterUserId;
  std::string afterUserNickName;
  std::int32_t afterLevel = 0;
  std::int32_t afterCharged = 0;
  std::int32_t afterFree = 0;
  std::string idToken;
};

struct TransferUserDataParam {
  enum class Size { Small = 0, Middle = 1 };
  std::string beforeUserId;
  std::string beforeUserName;
  std::int32_t beforePaid = 0;
  std::int32_t beforeFree = 0;
  std::string afterUserId;
  std::string afterUserName;
  std::int32_t afterPaid = 0;
  std::int32_t afterFree = 0;
  Size size = Size::Small;
};

}  // namespace Velmo::Pages::Title

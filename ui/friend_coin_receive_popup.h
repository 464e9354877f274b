// The friend points received popup: how many gifts came in and the friend
// points before and after them. The home page opens it on entry with what
// "friend/gift/receive" handed out; its negative button closes it, its
// positive button runs the opener's action.
#pragma once

#include <cstdint>

namespace Velmo::UI {

struct FriendCoinReceivePopupParam {
  std::int32_t giftFriendQuantity = 0;  // the number of gifts
  std::int32_t prevPoint = 0;           // friend points before
  std::int32_t currentPoint = 0;        // friend points after
};

}  // namespace Velmo::UI

// The opener of the friend points received popup (declared with the other
// openers in ui/popup_manager.h): the small message popup with the gifts
// and the points before and after, until the friend pages bring a layout
// of their own.
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;

void PopupManager::OpenFriendCoinReceivePopup(const FriendCoinReceivePopupParam& param, Action onClickedPositive) {
  if (!IsLocalReady()) return;
  MessagePopup* popup = CreateMessagePopup(
      MessagePopup::Size::Small,
      TwoButtonParam(MessageMasterAccessor::GetMessage("friend_coin_receive_title"),
                     MessageMasterAccessor::GetFormatMessage(
                         "friend_coin_receive_text", {param.giftFriendQuantity, param.prevPoint, param.currentPoint})));
  if (!popup) return;
  popup->SetCallback(PopAction(), std::move(onClickedPositive));
  Push(popup);
}

}  // namespace Velmo::UI

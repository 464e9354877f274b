// The two notices the login opens. Their own layouts are not made yet, so
// both are the small message popup under the notice's name: the dump and
// the UI driver find them as "PopupManager/DownloadConfirmationPopup" and
// "PopupManager/ServiceEndInformationPopup".
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;

std::string PopupManager::DownloadConfirmationText(std::int64_t downloadByteSize) {
  // Mebibytes as a float, unrounded; the placeholder of the amount text
  // decides how it prints.
  const float mebibytes = static_cast<float>(downloadByteSize) * (1.0f / 1024.0f) * (1.0f / 1024.0f);
  return MessageMasterAccessor::GetMessage(MessageDefine::data_download_notice) +
         MessageMasterAccessor::GetFormatMessage(MessageDefine::data_download_amount_notice, {mebibytes}) +
         MessageMasterAccessor::GetMessage(MessageDefine::data_download_confirm);
}

void PopupManager::OpenDownloadConfirmationPopup(std::int64_t downloadByteSize, Action onClickedNegativeButton,
                                                 Action onClickedPositiveButton) {
  if (!IsLocalReady()) return;
  MessagePopup* popup =
      CreateMessagePopup(MessagePopup::Size::Small, TwoButtonParam("", DownloadConfirmationText(downloadByteSize)));
  if (!popup) return;
  popup->gameObject()->SetName("DownloadConfirmationPopup");
  popup->SetCallback(std::move(onClickedNegativeButton), std::move(onClickedPositiveButton));
  Push(popup);
}

void PopupManager::OpenServiceEndNotificationPopup(Action onButtonClick) {
  if (!IsLocalReady()) return;
  MessagePopup::Param param;
  param.positiveButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_ok);
  MessagePopup* popup = CreateMessagePopup(MessagePopup::Size::Small, std::move(param));
  if (!popup) return;
  popup->gameObject()->SetName("ServiceEndInformationPopup");
  // Without an action, Push gives the button the close.
  if (onButtonClick) popup->SetCallback(std::move(onButtonClick));
  Push(popup);
}

}  // namespace Velmo::UI

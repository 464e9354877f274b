/*
 * Registers the popups of both sides of the account transfer, the register ones of the old device
 * and the request ones of the new device, by calling each type's own registration.
 */
#include "pages/title/transfer/transfer_layout_types.h"

#include "pages/title/transfer/transfer_register_popup.h"
#include "pages/title/transfer/transfer_register_popups.h"
#include "pages/title/transfer/transfer_request_popup.h"
#include "pages/title/transfer/transfer_request_popups.h"

namespace Velmo::Pages::Title {

void RegisterTransferLayoutTypes() {
  TransferRegisterPopup::RegisterLayoutType();
  TransferRegisterCautionPopup::RegisterLayoutType();
  TransferRegisterUserDataPopup::RegisterLayoutType();
  TransferDisconnectCodePopup::RegisterLayoutType();
  TransferDisconnectSocialPopup::RegisterLayoutType();
  TransferRegisterCodePopup::RegisterLayoutType();
  TransferRegisterCodeFinishedPopup::RegisterLayoutType();
  TransferRequestPopup::RegisterLayoutType();
  TransferRequestCautionPopup::RegisterLayoutType();
  TransferRequestCodePopup::RegisterLayoutType();
  // One type serves two layouts: OpenTransferRequestUserDataPopup makes it under a small or a
  // middle name.
  TransferRequestUserDataPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Title

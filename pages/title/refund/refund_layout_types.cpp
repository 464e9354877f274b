/*
 * Announces the refund popup classes to the component registry by running each class's own
 * RegisterLayoutType, so a popup class added to the refund needs a line here as well.
 */
#include "pages/title/refund/refund_layout_types.h"

#include "pages/title/refund/refund_forms.h"
#include "pages/title/refund/refund_popups.h"

namespace Velmo::Pages::Title {

void RegisterRefundLayoutTypes() {
  RefundLanguageSelectionPopup::RegisterLayoutType();
  RefundNoDiaRegisterPopup::RegisterLayoutType();
  RefundRegisterEndedPopup::RegisterLayoutType();
  RefundRegisterCompletePopup::RegisterLayoutType();
  RefundRegisterFinishedPopup::RegisterLayoutType();
  RefundRegisterPopup::RegisterLayoutType();
  RefundKoreaRegisterPopup::RegisterLayoutType();
  RefundUnknownRegisterPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Title

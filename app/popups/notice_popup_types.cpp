/*
 * Runs the registrations once per process: a static flag, set before the first of them, makes any
 * later call return at once without registering again.
 */
#include "app/popups/notice_popup_types.h"

#include "app/popups/credit_notation_popup.h"
#include "app/popups/information_popup.h"
#include "app/popups/notation_popup.h"

namespace Velmo::App {

void RegisterNoticePopupTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  InformationPopup::RegisterLayoutType();
  NotationContentItem::RegisterLayoutType();
  NotationPopup::RegisterLayoutType();
  NotationEntry::RegisterLayoutType();
  CreditNotationPopup::RegisterLayoutType();
}

}  // namespace Velmo::App

/*
 * Gathers the registrations of the UI kit, the shell's own widgets and the shared page widgets and
 * popups into one call that does its work once.
 */
#include "app/popups/shell_widgets.h"

#include "app/popups/notice_popup_types.h"
#include "app/popups/shared_popups.h"
#include "app/shell/gender_icon.h"
#include "app/shell/icon.h"
#include "app/shell/my_page_appeal_popup_animation_smb.h"
#include "app/widgets/badge_tab_types.h"
#include "app/widgets/card_widgets.h"
#include "app/widgets/slider_widgets.h"
#include "ui/ui_kit.h"

namespace Velmo::App {

// RegisterSharedPopupTypes is reached from here, so callers of this function need not call it
// themselves.
void RegisterShellWidgetTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  UI::RegisterUIComponentTypes();
  Icon::RegisterLayoutType();
  GenderIcon::RegisterLayoutType();
  MyPageAppealPopupAnimationSmb::RegisterLayoutType();
  // The shared page widgets of app/widgets, one block per group.
  RegisterBadgeAndTabTypes();
  RegisterNoticePopupTypes();
  RegisterCardAndResultWidgetTypes();
  RegisterSharedPopupTypes();
  RegisterSliderWidgetTypes();
}

}  // namespace Velmo::App

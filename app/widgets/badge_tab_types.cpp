/*
 * Registers five widget types on the first call; a static flag, set before the work starts, turns
 * later calls into an immediate return.
 */
#include "app/widgets/badge_tab_types.h"

#include "app/widgets/badge.h"
#include "app/widgets/tab_button.h"
#include "app/widgets/tab_group.h"
#include "app/widgets/tab_toggle_button_base.h"
#include "app/widgets/webview_tab_button.h"

namespace Velmo::App {

void RegisterBadgeAndTabTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Badge::RegisterLayoutType();
  TabGroup::RegisterLayoutType();
  TabToggleButtonBase::RegisterLayoutType();
  WebviewTabButton::RegisterLayoutType();
  TabButton::RegisterLayoutType();
}

}  // namespace Velmo::App

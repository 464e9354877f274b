/*
 * Registers the shell's component types at most once per process: the flag is set before the
 * registrations, so every later call returns at once.
 */
#include "app/shell/shell_widgets.h"

#include "app/shell/gender_icon.h"
#include "app/shell/icon.h"
#include "app/shell/my_page_appeal_popup_animation_smb.h"
#include "ui/ui_kit.h"

namespace Velmo::App {

void RegisterShellWidgetTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  UI::RegisterUIComponentTypes();
  Icon::RegisterLayoutType();
  GenderIcon::RegisterLayoutType();
  MyPageAppealPopupAnimationSmb::RegisterLayoutType();
}

}  // namespace Velmo::App

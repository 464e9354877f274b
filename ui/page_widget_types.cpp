/*
 * Runs the registration that each page component defines for itself, so layouts can name these
 * types. A component added to this group needs its call here, and the calls must run before a
 * layout using it is built.
 */
#include "ui/page_widget_types.h"

#include "ui/bg_blur_controller.h"
#include "ui/decorative_widgets.h"
#include "ui/footer.h"
#include "ui/page_start_animation.h"
#include "ui/screen_fitting.h"
#include "ui/ui_image_alpha_mask.h"

namespace Velmo::UI {

void RegisterPageWidgetTypes() {
  Footer::RegisterLayoutType();
  NotchAnchor::RegisterLayoutType();
  AutoCanvasScalerMatchSetter::RegisterLayoutType();
  BgBlurController::RegisterLayoutType();
  UIImageAlphaMask::RegisterLayoutType();
  CharacterForewordColor::RegisterLayoutType();
  SwitchToggle::RegisterLayoutType();
  CommonCampaignBalloon::RegisterLayoutType();
  SpecialBonusBalloon::RegisterLayoutType();
  PageStartAnimation::RegisterLayoutType();
}

}  // namespace Velmo::UI

/*
 * Registers the page, its confirmation popup and the slider's drag component in one call, so
 * start-up need not know the separate types.
 */
#include "pages/settings/setting/setting_page_types.h"

#include "pages/settings/setting/setting_apply_confirm_popup.h"
#include "pages/settings/setting/setting_controller.h"
#include "pages/settings/setting/volume_slider.h"

namespace Velmo::Pages::Settings {

void RegisterSettingPageTypes() {
  SettingController::RegisterLayoutType();
  SettingApplyConfirmPopup::RegisterLayoutType();
  VolumeSlider::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Settings

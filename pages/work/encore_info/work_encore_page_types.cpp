/*
 * Makes one call per layout type, seven in all: the shared encore widgets and the reward popups
 * first, then the info page's cell and controller. A type added to this page folder needs its own
 * call here.
 */
#include "pages/work/encore_info/work_encore_page_types.h"
#include "pages/work/encore_info/work_encore_info_scene.h"
#include "pages/work/shared/encore_widgets.h"
#include "pages/work/shared/work_encore_pickup_reward_popup.h"
#include "pages/work/shared/work_reward_list_popup.h"

namespace Velmo::Pages::Work {

void RegisterWorkEncorePageTypes() {
  Pages::Work::WorkIconNameComponent::RegisterLayoutType();
  Pages::Work::EncoreRewardInfoBalloonComponent::RegisterLayoutType();
  Pages::Work::WorkRewardListPopupItem::RegisterLayoutType();
  Pages::Work::WorkRewardListPopup::RegisterLayoutType();
  Pages::Work::WorkEncorePickupRewardPopup::RegisterLayoutType();
  Pages::Work::WorkEncoreInfoCellCardComponent::RegisterLayoutType();
  Pages::Work::WorkEncoreInfoController::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Work

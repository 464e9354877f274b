/*
 * Gathers the layout registrations of the encore widgets, popups and info page into one call; each
 * type lists its own fields in its RegisterLayoutType, so a new layout field is added there and
 * not here.
 */
#include "app/boot/page_types.h"
#include "pages/work/encore/encore_widgets.h"
#include "pages/work/encore/work_encore_info_scene.h"
#include "pages/work/encore/work_encore_pickup_reward_popup.h"
#include "pages/work/encore/work_reward_list_popup.h"

namespace Velmo::App {

void RegisterWorkEncorePageTypes() {
  Pages::Work::WorkIconNameComponent::RegisterLayoutType();
  Pages::Work::EncoreRewardInfoBalloonComponent::RegisterLayoutType();
  Pages::Work::WorkRewardListPopupItem::RegisterLayoutType();
  Pages::Work::WorkRewardListPopup::RegisterLayoutType();
  Pages::Work::WorkEncorePickupRewardPopup::RegisterLayoutType();
  Pages::Work::WorkEncoreInfoCellCardComponent::RegisterLayoutType();
  Pages::Work::WorkEncoreInfoController::RegisterLayoutType();
}

}  // namespace Velmo::App

/*
 * Builds a popup from its registered layout, hands it one card to show large and puts it on the
 * popup stack.
 */
#include "pages/work/shared/work_encore_pickup_reward_popup.h"

#include "engine/ui/component_registry.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Work {

void WorkEncorePickupRewardPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkEncorePickupRewardPopup>("WorkEncorePickupRewardPopup")
      .Field("_card", &WorkEncorePickupRewardPopup::_card);
}

void WorkEncorePickupRewardPopup::Initialize(Param param) {
  _param = param;
  // The param is kept even when the layout has no large card to fill.
  if (App::LargeCard* card = _card.get()) card->Initialize(_param.card);
}

void OpenEventEncorePickupRewardPopup(const WorkEncorePickupRewardParam& param) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<WorkEncorePickupRewardPopup>("WorkEncorePickupRewardPopup",
                                                                           popupManager.gameObject(), param);
  // Create may give nothing back, and then nothing is pushed.
  if (popup) popupManager.Push(popup);
}

}  // namespace Velmo::Pages::Work

/*
 * Registers, fills and opens the popup that shows one encore reward card. The manager builds it
 * through its factory and pushes it only if creation succeeded.
 */
#include "pages/work/encore/work_encore_pickup_reward_popup.h"

#include "engine/ui/component_registry.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Work {

void WorkEncorePickupRewardPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkEncorePickupRewardPopup>("WorkEncorePickupRewardPopup")
      .Field("_card", &WorkEncorePickupRewardPopup::_card);
}

void WorkEncorePickupRewardPopup::Initialize(Param param) {
  _param = std::move(param);
  // Reads the card from _param, because param has already been moved from.
  if (App::LargeCard* card = _card.get()) card->Initialize(_param.card);
}

}  // namespace Velmo::Pages::Work

namespace Velmo::UI {

void PopupManager::OpenEventEncorePickupRewardPopup(const Pages::Work::WorkEncorePickupRewardParam& param) {
  // A request that comes before the manager is ready is dropped, not queued.
  if (!IsReady()) return;
  auto* popup = _factory->Create<Pages::Work::WorkEncorePickupRewardPopup>("WorkEncorePickupRewardPopup",
                                                                           gameObject(), param);
  // Pushed without callbacks: the stack gives its button the pop.
  if (popup) Push(popup);
}

}  // namespace Velmo::UI

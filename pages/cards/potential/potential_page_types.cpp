#include "pages/cards/potential/potential_page_types.h"
#include "pages/cards/potential/potential_controller.h"
#include "pages/cards/potential/potential_popups.h"

namespace Velmo::App {

void RegisterCardPotentialPageTypes() {
  Potential::PotentialController::RegisterLayoutType();
  Potential::RegisterPotentialPopupTypes();
}

}  // namespace Velmo::App

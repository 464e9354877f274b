/*
 * Registers the components of the board page and of its popups in one call for the layout system.
 */
#include "pages/cards/potential/potential_page_types.h"
#include "pages/cards/potential/potential_controller.h"
#include "pages/cards/potential/potential_popups.h"

namespace Velmo::Pages::Cards {

void RegisterCardPotentialPageTypes() {
  Pages::Cards::PotentialController::RegisterLayoutType();
  Pages::Cards::RegisterPotentialPopupTypes();
}

}  // namespace Velmo::Pages::Cards

/*
 * Registers the deck page's layout type by handing over to its controller.
 */
#include "pages/cards/deck/deck_page_types.h"
#include "pages/cards/deck/deck_controller.h"

namespace Velmo::Pages::Cards {

void RegisterDeckPageTypes() { Pages::Cards::DeckController::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Cards

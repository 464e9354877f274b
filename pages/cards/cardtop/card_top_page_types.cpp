/*
 * Registers the card top page's controller so that layouts can use it.
 */
#include "pages/cards/cardtop/card_top_page_types.h"

#include "pages/cards/cardtop/card_top_controller.h"

namespace Velmo::Pages::Cards {

void RegisterCardTopPageTypes() { Pages::Cards::CardTopController::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Cards

/*
 * Forwards to the controller's own registration, so callers need not include its header.
 */
#include "pages/cards/carddetail/card_detail_page_types.h"
#include "pages/cards/carddetail/card_detail_controller.h"

namespace Velmo::Pages::Cards {

void RegisterCardDetailPageTypes() { Pages::Cards::CardDetailController::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Cards

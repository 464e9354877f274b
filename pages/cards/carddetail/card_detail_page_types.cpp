#include "pages/cards/carddetail/card_detail_page_types.h"
#include "pages/cards/carddetail/card_detail_controller.h"

namespace Velmo::App {

void RegisterCardDetailPageTypes() { CardDetail::CardDetailController::RegisterLayoutType(); }

}  // namespace Velmo::App

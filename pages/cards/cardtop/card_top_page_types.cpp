#include "pages/cards/cardtop/card_top_page_types.h"

#include "pages/cards/cardtop/card_top_controller.h"

namespace Velmo::App {

void RegisterCardTopPageTypes() { Cards::CardTopController::RegisterLayoutType(); }

}  // namespace Velmo::App

#include "pages/cards/deck/deck_page_types.h"
#include "pages/cards/deck/deck_controller.h"

namespace Velmo::App {

void RegisterDeckPageTypes() { DeckPage::DeckController::RegisterLayoutType(); }

}  // namespace Velmo::App

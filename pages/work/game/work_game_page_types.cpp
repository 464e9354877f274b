/*
 * Registers the work game page's layout type by forwarding to WorkController.
 */
#include "pages/work/game/work_game_page_types.h"
#include "pages/work/game/work_controller.h"

namespace Velmo::Pages::Work {

void RegisterWorkGamePageTypes() { Pages::Work::WorkController::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Work

/*
 * Registers the summary page and both its block types, which must happen before a layout that
 * names them is read.
 */
#include "pages/home/summary_info/summary_page_types.h"
#include "pages/home/summary_info/summary_info_containers.h"
#include "pages/home/summary_info/summary_info_controller.h"

namespace Velmo::Pages::Home {

void RegisterSummaryPageTypes() {
  Pages::Home::SummaryInfoController::RegisterLayoutType();
  Pages::Home::SummaryInfoImageContainer::RegisterLayoutType();
  Pages::Home::SummaryInfoMovieContainer::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Home

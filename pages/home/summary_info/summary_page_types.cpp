#include "pages/home/summary_info/summary_page_types.h"
#include "pages/home/summary_info/summary_info_containers.h"
#include "pages/home/summary_info/summary_info_controller.h"

namespace Velmo::App {

void RegisterSummaryPageTypes() {
  Summary::SummaryInfoController::RegisterLayoutType();
  Summary::SummaryInfoImageContainer::RegisterLayoutType();
  Summary::SummaryInfoMovieContainer::RegisterLayoutType();
}

}  // namespace Velmo::App

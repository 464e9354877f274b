#include "pages/work/detail/work_detail_page_types.h"
#include "pages/work/detail/work_detail_scene.h"
#include "pages/work/shared/work_power_gauge.h"

namespace Velmo::Pages::Work {

void RegisterWorkDetailPageTypes() {
  Pages::Work::WorkPowerGauge::RegisterLayoutType();
  Pages::Work::WorkDetailBoostButton::RegisterLayoutType();
  Pages::Work::WorkDetailScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Work

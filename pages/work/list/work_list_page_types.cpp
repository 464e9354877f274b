/*
 * Registers the layout types of the work list page in one call: the item, the slide-in and the
 * scene.
 */
#include "pages/work/list/work_list_page_types.h"
#include "pages/work/list/work_list_scene.h"
#include "pages/work/shared/work_list_item.h"

namespace Velmo::Pages::Work {

void RegisterWorkListPageTypes() {
  Pages::Work::WorkListItem::RegisterLayoutType();
  Pages::Work::WorkListAnimation::RegisterLayoutType();
  Pages::Work::WorkListScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Work

/*
 * Registers the layout types of the result page in one call: the user, card and member views, then
 * the scene that shows them in turn.
 */
#include "pages/work/result/work_result_page_types.h"
#include "pages/work/result/work_result_scene.h"
#include "pages/work/result/work_result_views.h"

namespace Velmo::Pages::Work {

void RegisterWorkResultPageTypes() {
  Pages::Work::WorkResultUserComponent::RegisterLayoutType();
  Pages::Work::WorkResultCardComponent::RegisterLayoutType();
  Pages::Work::WorkResultMemberComponent::RegisterLayoutType();
  Pages::Work::WorkResultScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Work

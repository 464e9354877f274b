/*
 * Gathers the RegisterLayoutType calls of the slider and carousel widgets behind one function,
 * with a static flag that makes later calls return at once. A new widget of this family is added
 * here with its include and its call.
 */
#include "app/widgets/slider_widgets.h"

#include "app/widgets/lesson_deck_select_scroller.h"
#include "app/widgets/slidable_text_item.h"
#include "app/widgets/slider_dot.h"
#include "app/widgets/snap_controller.h"
#include "app/widgets/swipe_slider.h"
#include "app/widgets/velmo_param_slider.h"
#include "app/widgets/work_deck_select_scroller.h"

namespace Velmo::App {

void RegisterSliderWidgetTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  SliderDot::RegisterLayoutType();
  SnapController::RegisterLayoutType();
  LessonDeckSelectScrollerItem::RegisterLayoutType();
  LessonDeckSelectScroller::RegisterLayoutType();
  WorkDeckReleaseLockMaskItem::RegisterLayoutType();
  WorkDeckSelectScrollerItem::RegisterLayoutType();
  WorkDeckSelectScroller::RegisterLayoutType();
  VelmoBasicSlider::RegisterLayoutType();
  VelmoParamSlider::RegisterLayoutType();
  SlidableTextItem::RegisterLayoutType();
}

}  // namespace Velmo::App

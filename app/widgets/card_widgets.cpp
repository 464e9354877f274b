/*
 * Makes the card, deck, mission and result widgets known to the layout registry by calling each
 * type's own RegisterLayoutType in turn. A widget added to this set needs its header included here
 * and its own line in the function.
 */
#include "app/widgets/card_widgets.h"

#include "app/widgets/base_deck_item.h"
#include "app/widgets/base_deck_item_slot.h"
#include "app/widgets/character_concierge_view.h"
#include "app/widgets/circle_slider_accessory_image.h"
#include "app/widgets/count_down_time_text.h"
#include "app/widgets/deck_parts_scroller.h"
#include "app/widgets/large_card.h"
#include "app/widgets/lesson_deck_item_slot.h"
#include "app/widgets/lesson_result_user_level.h"
#include "app/widgets/memory_button.h"
#include "app/widgets/mission_list_item.h"
#include "app/widgets/touch_screen_image.h"

namespace Velmo::App {

void RegisterCardAndResultWidgetTypes() {
  static bool done = false;
  if (done) return;
  // Set before the registrations, so a nested call would return instead of registering twice. It
  // is a plain bool without a lock, so first calls must not overlap on two threads.
  done = true;
  LargeCard::RegisterLayoutType();
  CircleSliderAccessoryImage::RegisterLayoutType();
  LessonResultUserLevel::RegisterLayoutType();
  MissionIcon::RegisterLayoutType();
  MissionListItem::RegisterLayoutType();
  CountDownTimeText::RegisterLayoutType();
  MemoryButton::RegisterLayoutType();
  CharacterConciergeView::RegisterLayoutType();
  TouchScreenImage::RegisterLayoutType();
  BaseDeckItemSlot::RegisterLayoutType();
  LessonDeckItemSlot::RegisterLayoutType();
  BaseDeckItem::RegisterLayoutType();
  LessonDeckItem::RegisterLayoutType();
  WorkDeckItem::RegisterLayoutType();
  DeckPartsScroller::RegisterLayoutType();
}

}  // namespace Velmo::App

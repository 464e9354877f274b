/*
 * Gives each icon position of a page either the card of the matching slot or a dummy.
 */
#include "app/widgets/lesson_deck_select_scroller_item.h"

#include "engine/ui/component_registry.h"

namespace Velmo::App {

void LessonDeckSelectScrollerItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonDeckSelectScrollerItem>("LessonDeckSelectScrollerItem")
      .Field("_iconList", &LessonDeckSelectScrollerItem::_iconList);
}

void LessonDeckSelectScrollerItem::Initialize(const std::vector<const Player::Card*>& cards) {
  // Stops at the shorter list: with four cards and five icons, the fifth icon keeps what it
  // showed.
  for (size_t i = 0; i < cards.size() && i < _iconList.size(); ++i) {
    Icon* icon = _iconList[i].get();
    if (!icon) continue;
    // A card whose id is 0 or less counts as an empty slot too.
    if (cards[i] && cards[i]->id > 0) {
      icon->Create(*cards[i], false, false);
    } else {
      icon->CreateDummy();
    }
  }
}

}  // namespace Velmo::App

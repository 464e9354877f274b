// One page of the lesson deck carousel: the deck's card icons in slot
// order, an empty icon where a slot holds no card.
#pragma once

#include <vector>

#include "app/shell/icon.h"
#include "engine/ui/recycling_list_view.h"
#include "player/records/card.h"

namespace Velmo::App {

class LessonDeckSelectScrollerItem : public Engine::ComponentBase<LessonDeckSelectScrollerItem, Engine::ListViewCell> {
 public:
  // One entry per slot, none for an empty slot.
  void Initialize(const std::vector<const Player::Card*>& cards);

  const std::vector<Engine::Handle<Icon>>& iconList() const { return _iconList; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& icon : _iconList) icon.Remap(map);
  }
  static void RegisterLayoutType();

 private:
  std::vector<Engine::Handle<Icon>> _iconList;
};

}  // namespace Velmo::App

// The card sort popup: one toggle per sort key (exactly one on), one per
// attribute and one per member of the chara master, set from a saved card
// sort; `CardSort()` reads the toggles back as a new setting. The saved
// setting changes only when the list page stores what the popup read. A
// bundle popup ("initial/popup/card/cardsortpopup").
#pragma once

#include <cstdint>
#include <vector>

#include "app/settings/saved_play_records.h"
#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Cards {

// One toggle of the popup and what it stands for.
class CardSortPopupItem : public Engine::ComponentBase<CardSortPopupItem> {
 public:
  // Set by the layout (members get their id at set-up).
  Engine::Handle<Engine::Toggle> _toggle;
  Engine::Handle<Engine::Text> _name;
  App::CardSortType _sortType = App::CardSortType::None;
  Player::AttributeType _attribute = Player::AttributeType::Sub;
  std::int32_t _charaId = 0;

  static void RegisterLayoutType();

  void SetChecked(bool on);
  bool IsOn() const;
  // Keeps the id and shows the member's name.
  void SetCharaId(std::int32_t charaId);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _toggle.Remap(map);
    _name.Remap(map);
  }
};

class CardSortPopup : public Engine::ComponentBase<CardSortPopup, UI::PopupBase<App::CardSort>> {
 public:
  // Set by the layout.
  std::vector<Engine::Handle<CardSortPopupItem>> _sortItemList;
  std::vector<Engine::Handle<CardSortPopupItem>> _attributeItemList;
  Engine::Handle<Engine::GameObject> _charaItemContainer;
  Engine::Handle<CardSortPopupItem> _charaItemTemplate;

  static void RegisterLayoutType();

  void Initialize(App::CardSort sort) override;
  // The setting the toggles show now.
  App::CardSort CardSort() const;
  const std::vector<Engine::Handle<CardSortPopupItem>>& charaItems() const { return _charaItemList; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& item : _sortItemList) item.Remap(map);
    for (auto& item : _attributeItemList) item.Remap(map);
    _charaItemContainer.Remap(map);
    _charaItemTemplate.Remap(map);
  }

 private:
  std::vector<Engine::Handle<CardSortPopupItem>> _charaItemList;
};

}  // namespace Velmo::Pages::Cards

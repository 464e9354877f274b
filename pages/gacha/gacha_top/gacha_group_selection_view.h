// The gacha page's group view: while the carousel rests on a group, a
// panel with one button per member gacha (in the order the server sent
// them) opens by growing from nothing; a tap on a member tells the page
// which gacha to show and closes the panel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "masterdata/records/gacha.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Gacha {

// Group id, then the member's gacha id.
using GroupItemAction = std::function<void(std::int32_t, std::int32_t)>;

class GachaGroupSelectionViewItem : public Engine::ComponentBase<GachaGroupSelectionViewItem> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Image> _image;
  Engine::Handle<UI::ButtonBase> _button;

  static void RegisterLayoutType();

  // Keeps the ids and the action and loads the member's button picture (a
  // missing one leaves it empty).
  void Initialize(std::int32_t groupId, std::int32_t gachaId, GroupItemAction onClick);
  void OnClicked();

  std::int32_t gachaGroupId() const { return _gachaGroupId; }
  std::int32_t gachaId() const { return _gachaId; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _image.Remap(map);
    _button.Remap(map);
  }

 protected:
  void Awake() override;

 private:
  GroupItemAction _onClick;
  std::int32_t _gachaGroupId = 0;
  std::int32_t _gachaId = 0;
};

class GachaGroupSelectionView : public Engine::ComponentBase<GachaGroupSelectionView> {
 public:
  static constexpr float OPEN_ANIMATION_DURATION = 0.2f;
  static constexpr float CLOSE_ANIMATION_DURATION = 0.2f;

  // Set by the layout.
  Engine::Handle<Engine::Image> _bodyImage;
  Engine::Handle<Engine::GameObject> _itemContainer;
  Engine::Handle<GachaGroupSelectionViewItem> _itemTemplate;

  static void RegisterLayoutType();

  // Replaces the items by one per member and opens the panel.
  void Initialize(std::int32_t groupId, const std::vector<::DTO::DTOGacha>& members, GroupItemAction onClick);
  // The action first, then the panel closes.
  void OnClickedItem(std::int32_t groupId, std::int32_t gachaId);
  // At once, without the closing animation.
  void Hide();

  const std::vector<Engine::Handle<GachaGroupSelectionViewItem>>& items() const { return _items; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _bodyImage.Remap(map);
    _itemContainer.Remap(map);
    _itemTemplate.Remap(map);
  }

 protected:
  void Awake() override;

 private:
  void ClearItems();

  GroupItemAction _onClick;
  std::vector<Engine::Handle<GachaGroupSelectionViewItem>> _items;
};

}  // namespace Velmo::Pages::Gacha

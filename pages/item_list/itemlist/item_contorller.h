// The item list page "itemlist", opened from the menu with history: every
// ticket, normal item and running event's item the player holds, five to
// a row in a grid of icons, with a detail area for the chosen entry (name,
// count, description and, for an entry that expires, the time left). The
// page first refreshes the event items from the server, then builds its
// list once from the player state.
#pragma once

#include <memory>
#include <vector>

#include "app/shell/icon.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/toggle.h"
#include "framework/scene/scene_root.h"
#include "pages/item_list/itemlist/item_list_entries.h"
#include "ui/text_base.h"

namespace Velmo::Pages::ItemList {

// One icon of a row: the entry it shows, its selected look and the mark of
// an entry that expires. Its toggle shows the entry in the detail area.
class ItemCell : public Engine::ComponentBase<ItemCell> {
 public:
  static void RegisterLayoutType();

  // No entry hides the cell.
  void Create(UserItem* userItem);
  void SetSelected(bool selected);
  const UserItem* userItem() const { return _userItem; }
  Engine::Toggle* toggle() const;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    IconPref.Remap(map);
    Selected.Remap(map);
    _limitTimeImage.Remap(map);
  }

  Engine::Handle<App::Icon> IconPref;
  Engine::Handle<Engine::GameObject> Selected;
  Engine::Handle<Engine::GameObject> _limitTimeImage;

 private:
  // Owned by the page's list, which outlives its cells for the visit.
  UserItem* _userItem = nullptr;
};

// One row of the grid.
class ItemView : public Engine::ComponentBase<ItemView, Engine::ListViewCell> {
 public:
  static void RegisterLayoutType();

  // Fills the cells from entry `firstIndex` on; each cell's toggle joins
  // `group` and shows its entry through `show`.
  void Create(std::vector<UserItem>& entries, int firstIndex, Engine::ToggleGroup* group,
              const std::function<void(UserItem&)>& show);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& cell : rowCellViews) cell.Remap(map);
  }

  std::vector<Engine::Handle<ItemCell>> rowCellViews;
};

class ItemContorller : public Engine::ComponentBase<ItemContorller, Game::PageSceneRoot<>>,
                       public Engine::IListViewDataSource {
 public:
  static constexpr const char* kPageName = "itemlist";
  static constexpr float kCellSize = 100;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<>::Create;
  void Create() override;

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  // Shows the entry in the detail area and marks its cell alone selected.
  void ShowDetail(UserItem& entry);

  const std::vector<UserItem>& entries() const { return itemList; }
  int selectedCellId() const { return selectedCellId_; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  void BuildList();

  // Set by the layout.
  Engine::Handle<Engine::RecyclingListView> scroller;
  Engine::Handle<ItemView> icon;
  int numberOfCellsPerRow = 5;
  Engine::Handle<Engine::ToggleGroup> CheckControl;
  Engine::Handle<UI::TextBase> ItemTitle;
  Engine::Handle<UI::TextBase> itemNum;
  Engine::Handle<UI::TextBase> ItemContent;
  Engine::Handle<Engine::GameObject> _itemDeleteAt;
  Engine::Handle<UI::TextBase> _deleteTimeText;
  Engine::Handle<UI::TextBase> _deleteText;
  Engine::Handle<UI::TextBase> _emptyText;

  std::vector<UserItem> itemList;
  int selectedCellId_ = 0;
  bool _bound = false;
};

}  // namespace Velmo::Pages::ItemList

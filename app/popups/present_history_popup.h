// PresentHistoryPopup: the presents received before, newest as the server
// sends them, each with its arrival date and without counts on the icons;
// a note instead when there are none. Any button pops it. A bundle popup
// ("initial/popup/presentbox").
#pragma once

#include <vector>

#include "app/shell/icon.h"
#include "engine/core/component.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "player/records/progress.h"
#include "ui/popup_base.h"

namespace Velmo::App {

class PresentHistoryListItem : public Engine::ComponentBase<PresentHistoryListItem, Engine::ListViewCell> {
 public:
  static void RegisterLayoutType();

  void Create(const Logic::Present& present);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    iconItem.Remap(map);
    presentName.Remap(map);
    presentComment.Remap(map);
    presentRecieveDay.Remap(map);
  }

 private:
  void MakeItem(const Logic::Present& present);

  Engine::Handle<Icon> iconItem;
  Engine::Handle<Engine::Text> presentName;
  Engine::Handle<Engine::Text> presentComment;
  Engine::Handle<Engine::Text> presentRecieveDay;
};

class PresentHistoryPopup
    : public Engine::ComponentBase<PresentHistoryPopup, UI::PopupBase<std::vector<Logic::Present>>>,
      public Engine::IListViewDataSource {
 public:
  static constexpr float kRowSize = 110;

  static void RegisterLayoutType();

  void Initialize(std::vector<Logic::Present> list) override;
  // Removes the popup's object at once.
  void Close();

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scroller.Remap(map);
    _rowTemplate.Remap(map);
    _nothingView.Remap(map);
  }

 private:
  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<PresentHistoryListItem> _rowTemplate;
  Engine::Handle<Engine::GameObject> _nothingView;
  std::vector<Logic::Present> _histroyData;
};

}  // namespace Velmo::App

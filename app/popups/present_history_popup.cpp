/*
 * Shows presents already received as rows without any action, or a note in their place when there
 * are none. Initialize stores the list and, if it has entries and the layout has a scroller, makes
 * the popup the data source; the view then asks GetCellView for rows, which are filled through
 * Create. The list does not change afterwards, so a single reload is enough.
 */
#include "app/popups/present_history_popup.h"

#include "app/popups/present_texts.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "ui/icon_maker.h"

namespace Velmo::App {

void PresentHistoryListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PresentHistoryListItem>("PresentHistoryListItem")
      .Field("iconItem", &PresentHistoryListItem::iconItem)
      .Field("presentName", &PresentHistoryListItem::presentName)
      .Field("presentComment", &PresentHistoryListItem::presentComment)
      .Field("presentRecieveDay", &PresentHistoryListItem::presentRecieveDay);
}

void PresentHistoryListItem::Create(const Logic::Present& present) { MakeItem(present); }

// Works on recycled rows, so each text is overwritten on every fill. The handles are tested one by
// one, and a layout may leave any of them out.
void PresentHistoryListItem::MakeItem(const Logic::Present& present) {
  if (Engine::Text* t = presentName.get())
    t->text = UI::IconMaker::GetItemName(static_cast<::EnumList::RewardType>(present.rewardTypeId), present.masterId,
                                         present.eventId);
  if (Engine::Text* t = presentComment.get()) t->text = PresentTexts::ReasonText(present);
  if (Engine::Text* t = presentRecieveDay.get()) t->text = PresentTexts::DisplayDate(present.rewardAddedAt);
  if (Icon* icon = iconItem.get()) icon->Create(present.rewardTypeId, present.masterId, 0);
}

void PresentHistoryPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PresentHistoryPopup>("PresentHistoryPopup")
      .Field("scroller", &PresentHistoryPopup::_scroller)
      .Field("rowTemplate", &PresentHistoryPopup::_rowTemplate)
      .Field("nothingView", &PresentHistoryPopup::_nothingView);
}

void PresentHistoryPopup::Initialize(std::vector<Logic::Present> list) {
  _histroyData = std::move(list);
  const bool any = !_histroyData.empty();
  Engine::RecyclingListView* scroller = _scroller.get();
  // The scroller and the note are switched in opposite directions, so one of them shows at a time.
  if (scroller) scroller->gameObject()->SetActive(any);
  if (Engine::GameObject* nothing = _nothingView.get()) nothing->SetActive(!any);
  if (!any || !scroller) return;
  // The source has to be set before the reload, which takes its rows from it.
  scroller->SetDataSource(this);
  scroller->ReloadData(0);
}

// Destroys the object directly without telling the popup manager; the buttons set up by
// OpenPresentHistoryPopup use the manager's pop action instead.
void PresentHistoryPopup::Close() { Engine::Runtime::Current().Destroy(gameObject()); }

int PresentHistoryPopup::GetNumberOfCells(Engine::RecyclingListView&) { return static_cast<int>(_histroyData.size()); }

float PresentHistoryPopup::GetCellViewSize(Engine::RecyclingListView&, int) { return kRowSize; }

Engine::ListViewCell* PresentHistoryPopup::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  const PresentHistoryListItem* templateRow = _rowTemplate.get();
  // A missing template or an index outside the list gives no row; with 2 entries only 0 and 1
  // pass.
  if (!templateRow || dataIndex < 0 || dataIndex >= static_cast<int>(_histroyData.size())) return nullptr;
  auto* row = dynamic_cast<PresentHistoryListItem*>(list.GetCellView(*templateRow));
  // When the cell is of another type the cast gives null, which is returned unfilled.
  if (row) row->Create(_histroyData[static_cast<std::size_t>(dataIndex)]);
  return row;
}

}  // namespace Velmo::App

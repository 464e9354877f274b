/*
 * Fills the popup's texts and adds one copied row per reward. Scrolling is turned off at the end
 * of Initialize and comes back in OnOpened, so Initialize has to run before the popup opens.
 */
#include "ui/receive_rewards_result_popup.h"

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::UI {

void ReceiveRewardsResultPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ReceiveRewardsResultPopup>("ReceiveRewardsResultPopup")
      .Field("_scroller", &ReceiveRewardsResultPopup::_scroller)
      .Field("_alertText", &ReceiveRewardsResultPopup::_alertText)
      .Field("_title", &ReceiveRewardsResultPopup::_title)
      .Field("_description", &ReceiveRewardsResultPopup::_description)
      .Field("_itemTemplate", &ReceiveRewardsResultPopup::_itemTemplate)
      .Field("_itemList", &ReceiveRewardsResultPopup::_itemList);
}

void ReceiveRewardsResultPopup::Initialize(Param param) {
  // This return also skips turning the scroller off; OnOpened still enables it and moves it to the
  // top.
  if (param.rewardList.empty()) return;
  if (Engine::Text* text = _title.get()) text->text = param.title;
  if (Engine::Text* text = _alertText.get()) text->text = param.alert;
  if (Engine::Text* text = _description.get()) text->text = param.description;
  ReceiveRewardsResultListItem* templateRow = _itemTemplate.get();
  ItemListWithDottedLine* list = _itemList.get();
  if (templateRow && list) {
    for (const Logic::Reward& reward : param.rewardList) {
      // Each copy goes under the template's own parent; the template itself is neither filled nor
      // added to the list.
      Engine::GameObject* copy =
          Engine::Runtime::Current().Instantiate(*templateRow->gameObject(), templateRow->gameObject()->parent());
      auto* row = copy ? copy->GetComponent<ReceiveRewardsResultListItem>() : nullptr;
      if (!row) continue;
      // Activated explicitly, so the template row can stay inactive in the layout.
      copy->SetActive(true);
      row->Initialize(reward);
      list->AddItem(row);
    }
  }
  if (Engine::ScrollRect* scroller = _scroller.get()) scroller->SetEnabled(false);
}

void ReceiveRewardsResultPopup::OnOpened() {
  PopupBaseCore::OnOpened();
  if (Engine::ScrollRect* scroller = _scroller.get()) {
    scroller->SetEnabled(true);
    // Position 1 is the top, set once the rows from Initialize are in place.
    scroller->SetVerticalNormalizedPosition(1);
  }
}

}  // namespace Velmo::UI

/*
 * Collects reward rows under the scroll content and keeps their last-row state current. Every
 * accepted row triggers a pass over the whole list, since the row that was last no longer is.
 */
#include "ui/item_list_with_dotted_line.h"

#include <algorithm>

namespace Velmo::UI {

void ItemListWithDottedLine::AddItem(ReceiveRewardsResultListItem* item) {
  if (!item) return;
  const Engine::Handle<ReceiveRewardsResultListItem> handle(item);
  if (std::find(_items.begin(), _items.end(), handle) != _items.end()) return;
  Engine::ScrollRect* scroller = _scroller.get();
  Engine::RectTransform* content = scroller ? scroller->content.get() : nullptr;
  Engine::GameObject* row = item->gameObject();
  // Without content the row keeps its parent but still joins the list.
  if (content) row->SetParent(content->gameObject(), false);
  row->transform().localScale = {1, 1, 1};
  row->transform().localPosition = {0, 0, 0};
  _items.push_back(handle);
  UpdateLastItemIndex();
}

void ItemListWithDottedLine::UpdateLastItemIndex() {
  // Rows destroyed meanwhile drop out, so "last" is the last one alive.
  std::erase_if(_items, [](const auto& item) { return !item; });
  // After C joins A and B, only C is told it is last.
  for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->updateLastItemState(i + 1 == _items.size());
}

}  // namespace Velmo::UI

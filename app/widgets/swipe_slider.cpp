/*
 * Keeps a window of items around current_ on a row of holders and moves that window as the user
 * drags. The pool holds the items in order, and holder k carries item current_ + k -
 * prebuffersize. Initialize sets up pool, spacing and swap buffer, and StartDraw makes the
 * holders. OnDrag offsets the items; when the index changes, OnIndexChanged shifts them one holder
 * along and fills the emptied end. Code that reads _holders calls ResolveHolders first, because
 * the raw pointers hold only for the hierarchy version they were read at.
 */
#include "app/widgets/swipe_slider.h"

#include <cmath>

#include "app/widgets/slidable_item_base.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

// Can be called again: it first destroys the holders and swap buffer of the last run. Sizes passed
// in count only above 2; otherwise the present values stay, raised where needed. With
// additionalDisplayCount 3 and a postbuffersize of 2 the result is 5, so two holders still follow
// the extra shown items.
template <class Item>
void VelmoSliderBase<Item>::Initialize(bool asRingBuffer, bool moveOneItemAtSwipe, float /*itemDistance*/,
                                       int prebufferSize, int postbufferSize) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  for (auto& h : _itemPositions)
    if (SlideItemPositionHolder* holder = h.get()) runtime.Destroy(holder->gameObject());
  _itemPositions.clear();
  _holders.clear();
  _holdersVersion = kNoVersion;
  if (SlideItemPositionHolder* old = swapbuffer_.get()) runtime.Destroy(old->gameObject());
  if (prebufferSize > 2) prebuffersize = prebufferSize;
  if (postbufferSize > 2) postbuffersize = postbufferSize;
  prebuffersize = std::max(prebuffersize, 2);
  postbuffersize = std::max(postbuffersize, additionalDisplayCount + 2);
  _moveOneItemAtSwipe = moveOneItemAtSwipe;
  InitializeItemPool(asRingBuffer);
  Engine::GameObject* self = this->gameObject();
  // The boundary has to exist before the swap buffer, which is created under it.
  if (!_boundary) _boundary = self->GetComponent<Engine::RectTransform>();
  if (!_boundary) _boundary = self->AddComponent<Engine::RectTransform>();
  Engine::GameObject* buffer = Engine::GameObject::Create("_buffer", _boundary->gameObject());
  buffer->AddComponent<Engine::RectTransform>();
  swapbuffer_ = buffer->AddComponent<SlideItemPositionHolder>();
  swapbuffer_->AttachToBoundary(_boundary.get());
  buffer->SetActive(false);
  // The spacing is a whole number of at least 1: the index changes at half
  // of it, and a spacing of 0 would leave nothing to measure a drag by.
  distancePerItem = std::max(1.0f, std::trunc(distancePerItem));
  borderline = distancePerItem / 2;
}

template <class Item>
void VelmoSliderBase<Item>::InitializeItemPool(bool ring) {
  if (ring) {
    _displayItemPool.template Make<RingSlideItemPool<Item>>();
  } else {
    _displayItemPool.template Make<LinearSlideItemPool<Item>>();
  }
}

// Refreshes the raw pointers from the handles; a dead handle leaves a null. The sharing flag ends
// up true only if every holder resolves and shares the first one's shown boundary, so a single
// null makes ShiftItems use PassFrom.
template <class Item>
void VelmoSliderBase<Item>::ResolveHoldersNow() {
  _holdersVersion = Engine::HierarchyVersion::Current();
  _holders.resize(_itemPositions.size());
  bool shared = !_holders.empty();
  for (size_t i = 0; i < _holders.size(); ++i) {
    _holders[i] = _itemPositions[i].get();
    shared = shared && _holders[i] && _holders[i]->SharesShownBoundaryWith(*_holders[0]);
  }
  _holdersShareBoundary = shared;
}

// Before StartDraw there are no holders, so items go to the swap buffer. Afterwards an item inside
// the window is hung at once: with both buffer sizes 2 and current_ 0, the third item has after =
// 2 and goes on holder 4, while the fourth is parked.
template <class Item>
void VelmoSliderBase<Item>::AddInstantiateObj(Item item) {
  if (!_displayItemPool) return;
  ResolveHolders();
  // Looked up first, because the next statement moves the item away.
  Engine::RectTransform* rect = objToRectTrs(item);
  _displayItemPool->Add(std::move(item));
  const int after = _displayItemPool->size() - 1 - current_;
  if (_itemPositions.empty() || after > postbuffersize) {
    if (SlideItemPositionHolder* buffer = swapbuffer_.get()) buffer->Attach(rect);
  } else if (SlideItemPositionHolder* holder = HolderAt(prebuffersize + after)) {
    holder->Attach(rect);
    holder->Sync(true);
  }
  if (!rect) return;
  const float size = flickmode == FlickDirectionMode::Horizontal ? rect->sizeDelta.x : rect->sizeDelta.y;
  // The largest item sets the spacing, which only grows here. MakeHolder places holders by the
  // spacing reached when it runs.
  if (size > distancePerItem) {
    distancePerItem = size;
    borderline = size / 2;
  }
}

template <class Item>
SlideItemPositionHolder* VelmoSliderBase<Item>::MakeHolder(int i, float speedFactor) {
  Engine::GameObject* o = Engine::GameObject::Create("holder_" + std::to_string(i));
  o->AddComponent<Engine::RectTransform>();
  auto* holder = o->AddComponent<SlideItemPositionHolder>();
  holder->MultiplySpeed(speedFactor);
  holder->AttachToBoundary(_boundary.get());
  // With a spacing of 100, offset 2 lies at x 200, y -200 or y 200, depending on the mode.
  const float d = distancePerItem * static_cast<float>(i);
  switch (flickmode) {
    case FlickDirectionMode::Horizontal: o->transform().localPosition = {d, 0, 0}; break;
    case FlickDirectionMode::Vertical: o->transform().localPosition = {0, -d, 0}; break;
    case FlickDirectionMode::Vertical_Reverse: o->transform().localPosition = {0, d, 0}; break;
  }
  _itemPositions.emplace_back(holder);
  // Both lists grow together. Voiding the version makes the next ResolveHolders work out again
  // whether the boundary is shared.
  _holders.push_back(holder);
  _holdersShareBoundary = false;
  _holdersVersion = kNoVersion;
  return holder;
}

template <class Item>
int VelmoSliderBase<Item>::GetMoveIndex(int moveDelta, bool& movable) const {
  // The forward probe looks past the additionalDisplayCount items already on show. If nothing lies
  // beyond, movable is false and OnDrag leaves the row where it is.
  const bool forward = moveDelta > 0;
  const int probe = forward ? GetItemIndex(current_, additionalDisplayCount + 1) : GetItemIndex(current_, -1);
  movable = probe != -1;
  if (!movable) return current_;
  // borderline is at least half of a spacing of 1 (Initialize).
  const int steps = std::clamp(static_cast<int>(static_cast<float>(moveDelta) / borderline), -1, 1);
  // With a borderline of 50, a delta of 49 truncates to 0 and keeps the index, 50 gives 1, and 130
  // is clamped to 1.
  if (steps == 0) return current_;
  const int target = GetItemIndex(current_, steps);
  return target < 0 ? current_ : target;
}

template <class Item>
void VelmoSliderBase<Item>::OnDrag(Engine::PointerEventData& data) {
  if (!_dragNow || _itemPositions.empty()) return;
  ResolveHolders();
  const bool horizontal = flickmode == FlickDirectionMode::Horizontal;
  const float limit = borderline + 1;
  // One event moves the row by at most borderline + 1, however large its delta.
  const float move = std::clamp(horizontal ? data.delta.x : data.delta.y, -limit, limit);
  const Engine::Vector3 movement = horizontal ? Engine::Vector3{move, 0, 0} : Engine::Vector3{0, move, 0};
  const SlideItemPositionHolder* centre = HolderAt(prebuffersize);
  if (!centre) return;
  const Engine::Vector3 pos = centre->DistanceFromHolder() + movement;
  float delta = 0;
  // delta is positive towards the next item: a pos.x of -60 in horizontal mode gives 60.
  switch (flickmode) {
    case FlickDirectionMode::Horizontal: delta = -pos.x; break;
    case FlickDirectionMode::Vertical: delta = pos.y; break;
    case FlickDirectionMode::Vertical_Reverse: delta = -pos.y; break;
  }
  const int moveDelta = static_cast<int>(delta);
  bool movable = false;
  const int target = GetMoveIndex(moveDelta, movable);
  if (!movable) return;
  for (SlideItemPositionHolder* holder : _holders)
    if (holder) holder->SetDistance(pos);
  if (target == current_) return;
  // Set before OnIndexChanged, which works out the entering item from current_.
  current_ = target;
  // The direction of the drag, not the order of the indices: on a ring the
  // step back from the first item lands on the last one.
  OnIndexChanged(moveDelta < 0);
  // Ending the drag clears _dragNow, so further drag events are ignored until the next
  // OnBeginDrag.
  if (_moveOneItemAtSwipe) OnEndDrag(data);
}

template <class Item>
void VelmoSliderBase<Item>::OnEndDrag(Engine::PointerEventData&) {
  ResolveHolders();
  EndDragResolved();
}

// The member templates are defined in this source file, so another Item type needs its own
// instantiation here.
template class VelmoSliderBase<Engine::Handle<Engine::GameObject>>;
template class VelmoSliderBase<Engine::Handle<SlidableItemBase>>;

void VelmoBasicSlider::RegisterLayoutType() {
  RegisterSliderFields<VelmoBasicSlider>(Engine::ComponentRegistry::Register<VelmoBasicSlider>("VelmoBasicSlider"));
}

void VelmoBasicSlider::RemapReferences(const Engine::ReferenceMap& map) {
  VelmoSliderBase::RemapReferences(map);
  _touchMask.Remap(map);
}

Engine::RectTransform* VelmoBasicSlider::objToRectTrs(const Engine::Handle<Engine::GameObject>& item) const {
  Engine::GameObject* o = item.get();
  return o ? o->GetComponent<Engine::RectTransform>() : nullptr;
}

// Only the first draw makes holders and uses both arguments; a later one keeps current_ and the
// speeds already set.
void VelmoBasicSlider::StartDraw(int startEntry, float syncSpeedMultiplier) {
  if (!_displayItemPool || !swapbuffer_) return;
  ResolveHolders();
  if (!_itemPositions.empty()) {
    // A second draw hangs the items of the current window again.
    for (int i = -prebuffersize; i <= postbuffersize; ++i) {
      const Engine::Handle<Engine::GameObject>* item = _displayItemPool->Get(current_ + i);
      SlideItemPositionHolder* holder = HolderAt(i + prebuffersize);
      if (!holder || !item) continue;
      holder->Attach(objToRectTrs(*item));
      holder->Sync(true);
    }
    return;
  }
  swapbuffer_->MultiplySpeed(syncSpeedMultiplier);
  // With 4 items a startEntry of 10 becomes 3; an empty pool gives 0.
  current_ = std::clamp(startEntry, 0, std::max(0, _displayItemPool->size() - 1));
  for (int i = -prebuffersize; i <= postbuffersize; ++i) {
    SlideItemPositionHolder* holder = MakeHolder(i, syncSpeedMultiplier);
    if (_displayItemPool->Has(current_ + i)) {
      const Engine::Handle<Engine::GameObject>* item = _displayItemPool->Get(current_ + i);
      holder->Attach(objToRectTrs(*item));
      if (Engine::GameObject* o = item->get()) o->SetActive(true);
    }
    holder->Sync(true);
  }
  // The holders were just added under the boundary, so the mask is moved behind them in the child
  // order to stay last.
  if (Engine::RectTransform* mask = _touchMask.get())
    if (mask->gameObject()->parent() == _boundary->gameObject()) mask->gameObject()->SetAsLastSibling();
}

// Going forward from 4 to 5 with a postbuffersize of 2, item 7 enters on the last holder. Past the
// end of a list there is no such item and that holder stays empty.
void VelmoBasicSlider::OnIndexChanged(bool isBack) {
  SlideItemPositionHolder* end = ShiftItems(!isBack);
  if (!end || _itemPositions.size() < 2) return;
  const int entering = isBack ? current_ - prebuffersize : current_ + postbuffersize;
  const Engine::Handle<Engine::GameObject>* item = _displayItemPool->Get(entering);
  if (!item) return;
  SlideItemPositionHolder* neighbour = isBack ? Holder(1) : Holder(_itemPositions.size() - 2);
  end->Attach(objToRectTrs(*item));
  // The entering item takes its neighbour's offset, so it joins the row in mid-drag without a gap.
  end->SetDistance(neighbour->DistanceFromHolder());
  if (Engine::GameObject* o = item->get()) o->SetActive(true);
}

}  // namespace Velmo::App

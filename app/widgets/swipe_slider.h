// The swipe slider: a row (or column) of items dragged one item at a time,
// along a list with ends or around a ring. The items hang on a fixed set
// of invisible holders around the current one; a drag moves every item by
// the same offset, passing half an item changes the current index and
// hands the items one holder along (they keep their place on screen), and
// the release lets them glide back onto their holders on game time.
//
// `VelmoBasicSlider` slides ready-made scene objects; `VelmoParamSlider`
// slides data records through as many recycled views as there are holders.
// Calling order: `Initialize`, add the items (`AddInstantiateObj` or
// `AddParam`), `StartDraw`; then drags, `ToNext` and `ToPrev`.
#pragma once

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <memory>
#include <vector>

#include "app/widgets/slide_item_pool.h"
#include "app/widgets/slide_item_position_holder.h"
#include "engine/core/component.h"
#include "engine/core/hierarchy_version.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::App {

enum class FlickDirectionMode { Horizontal = 0, Vertical = 1, Vertical_Reverse = 2 };
BOOST_DESCRIBE_ENUM(FlickDirectionMode, Horizontal, Vertical, Vertical_Reverse)

template <class Item>
class VelmoSliderBase : public Engine::Component,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
 public:
  // Set by the layout.
  Engine::Handle<Engine::RectTransform> _boundary;  // the component's own rect when unset
  int prebuffersize = 2;
  int postbuffersize = 2;
  int additionalDisplayCount = 0;
  FlickDirectionMode flickmode = FlickDirectionMode::Horizontal;
  float borderline = 50;
  float distancePerItem = 100;

  int current() const { return current_; }
  void set_current(int value) { current_ = value; }
  const Item* currentInstance() const { return _displayItemPool ? _displayItemPool->Get(current_) : nullptr; }
  bool isDragging() const { return _dragNow; }
  const std::vector<Engine::Handle<SlideItemPositionHolder>>& itemPositions() const { return _itemPositions; }
  SlideItemPositionHolder* swapbuffer() const { return swapbuffer_.get(); }
  const ISlideItemPool<Item>* displayItemPool() const { return _displayItemPool.get(); }

  virtual void Initialize(bool asRingBuffer, bool moveOneItemAtSwipe, float itemDistance, int prebufferSize,
                          int postbufferSize);
  virtual void AddInstantiateObj(Item item);
  virtual void StartDraw(int /*startEntry*/, float /*syncSpeedMultiplier*/) {}

  void OnBeginDrag(Engine::PointerEventData&) override { _dragNow = true; }
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
  // By one item, as the buttons do.
  void ToNext() {
    const int next = GetItemIndex(current_, 1);
    if (next < 0 || GetItemIndex(next, additionalDisplayCount) <= 0 || next == current_) return;
    current_ = next;
    ResolveHolders();
    OnIndexChanged(false);
    EndDragResolved();
  }
  void ToPrev() {
    const int prev = GetItemIndex(current_, -1);
    if (prev < 0 || prev == current_) return;
    current_ = prev;
    ResolveHolders();
    OnIndexChanged(true);
    EndDragResolved();
  }

  void RemapReferences(const Engine::ReferenceMap& map) override { _boundary.Remap(map); }

 protected:
  static constexpr uint64_t kNoVersion = ~uint64_t{0};

  virtual Engine::RectTransform* objToRectTrs(const Item&) const { return nullptr; }
  virtual void OnIndexChanged(bool /*isBack*/) {}
  virtual int GetItemIndex(int offset, int add) const {
    return _displayItemPool ? _displayItemPool->Index(offset, add) : -1;
  }
  virtual void InitializeItemPool(bool ring);
  int GetMoveIndex(int moveDelta, bool& movable) const;

  // The holders of `_itemPositions` are held directly across steps and
  // resolved again only after the hierarchy changed (an object destroyed,
  // moved, shown or hidden); `ResolveHolders` first, then `Holder` and
  // `HolderAt` read them.
  void ResolveHolders() {
    if (_holdersVersion != Engine::HierarchyVersion::Current() || _holders.size() != _itemPositions.size())
      ResolveHoldersNow();
  }
  void ResolveHoldersNow();
  SlideItemPositionHolder* Holder(size_t i) const { return _holders[i]; }
  // The holder at a list index, none outside the list.
  SlideItemPositionHolder* HolderAt(int i) const {
    return i >= 0 && static_cast<size_t>(i) < _holders.size() ? _holders[static_cast<size_t>(i)] : nullptr;
  }
  // A new holder under the boundary at offset `i` from the current one.
  SlideItemPositionHolder* MakeHolder(int i, float speedFactor);
  // Shifts every item one holder towards the front (forward) or the back;
  // the emptied end holder is returned. The item pushed off the other end
  // is parked on the swap buffer, or, without `park`, only let go (the
  // caller hangs it on again at once).
  [[gnu::always_inline]] SlideItemPositionHolder* ShiftItems(bool forward, bool park = true) {
    const size_t n = _holders.size();
    if (n == 0) return nullptr;
    SlideItemPositionHolder* buffer = park ? swapbuffer_.get() : nullptr;
    if (!park) Holder(forward ? 0 : n - 1)->Detach();
    // Between holders shown under one boundary only the hanging moves.
    const auto pass = [shared = _holdersShareBoundary](SlideItemPositionHolder& to, SlideItemPositionHolder& from) {
      if (shared) {
        to.TakeFrom(from);
      } else {
        to.PassFrom(from);
      }
    };
    if (forward) {
      if (buffer) buffer->PassFrom(*Holder(0));
      for (size_t i = 0; i + 1 < n; ++i) pass(*Holder(i), *Holder(i + 1));
      return Holder(n - 1);
    }
    if (buffer) buffer->PassFrom(*Holder(n - 1));
    for (size_t i = n - 1; i > 0; --i) pass(*Holder(i), *Holder(i - 1));
    return Holder(0);
  }
  // The end of a drag on resolved holders: the end ones jump, the others glide.
  void EndDragResolved() {
    _dragNow = false;
    const size_t n = _holders.size();
    for (size_t i = 0; i < n; ++i)
      if (SlideItemPositionHolder* holder = _holders[i]) holder->Sync(i == 0 || i + 1 == n);
  }

  SlideItemPoolPtr<Item> _displayItemPool;
  std::vector<Engine::Handle<SlideItemPositionHolder>> _itemPositions;
  // The holders of `_itemPositions` as last resolved, and whether all of
  // them are shown under one boundary (then items move between them by
  // their hanging alone).
  std::vector<SlideItemPositionHolder*> _holders;
  bool _holdersShareBoundary = false;
  uint64_t _holdersVersion = kNoVersion;
  Engine::HeldHandle<SlideItemPositionHolder> swapbuffer_;
  int current_ = 0;
  bool _dragNow = false;
  bool _moveOneItemAtSwipe = false;
};

// The layout fields both sliders share.
template <class T, class Builder>
void RegisterSliderFields(Builder&& builder) {
  builder.Field("_boundary", &T::_boundary)
      .Field("_touchMask", &T::_touchMask)
      .Field("prebuffersize", &T::prebuffersize)
      .Field("postbuffersize", &T::postbuffersize)
      .Field("additionalDisplayCount", &T::additionalDisplayCount)
      .Field("distancePerItem", &T::distancePerItem)
      .Field("flickmode", &T::flickmode);
}

// Slides scene objects.
class VelmoBasicSlider
    : public Engine::ComponentBase<VelmoBasicSlider, VelmoSliderBase<Engine::Handle<Engine::GameObject>>> {
 public:
  Engine::Handle<Engine::RectTransform> _touchMask;  // may be absent

  void StartDraw(int startEntry, float syncSpeedMultiplier) override;
  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  Engine::RectTransform* objToRectTrs(const Engine::Handle<Engine::GameObject>& item) const override;
  void OnIndexChanged(bool isBack) override;
};

}  // namespace Velmo::App

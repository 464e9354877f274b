// The record slider: slides a list of data records through a ring of
// recycled views, never more views than holders however many records it
// holds. Records of another type than the view template's are dropped.
#pragma once

#include <any>
#include <vector>

#include "app/widgets/slidable_item_base.h"
#include "app/widgets/swipe_slider.h"

namespace Velmo::App {

class VelmoParamSliderBase : public VelmoSliderBase<Engine::Handle<SlidableItemBase>> {
 public:
  Engine::Handle<SlidableItemBase> _itemTemplate;
  Engine::Handle<Engine::RectTransform> _touchMask;  // may be absent

  void AddParam(std::any record);
  void StartDraw(int startEntry, float syncSpeedMultiplier) override;
  const std::any* currentParam() const { return _paramPool ? _paramPool->Get(current_) : nullptr; }
  const ISlideItemPool<std::any>* paramPool() const { return _paramPool.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  Engine::RectTransform* objToRectTrs(const Engine::Handle<SlidableItemBase>& item) const override;
  void OnIndexChanged(bool isBack) override;
  int GetItemIndex(int offset, int add) const override { return _paramPool ? _paramPool->Index(offset, add) : -1; }
  void InitializeItemPool(bool ring) override;

 private:
  // Hangs the view of record `index` on the holder, re-bound to it; `at`
  // is the view's place in the ring.
  void Show(SlideItemPositionHolder& holder, int index, int offset) { Show(holder, index, offset, ViewIndex(index)); }
  void Show(SlideItemPositionHolder& holder, int index, int offset, int at);
  int viewCount() const { return prebuffersize + postbuffersize + 1; }
  // Whether record `index` exists, as the record pool's `Has` says.
  bool HasRecord(int index) const {
    const int n = _paramPool->size();
    return _recordsRing ? n > 0 : index >= 0 && index < n;
  }
  // Record `index`, which exists (HasRecord).
  const std::any& RecordAt(int index) const {
    const auto& records = _paramPool->slideItems();
    const int n = static_cast<int>(records.size());
    int i = index;
    if (i < 0 || i >= n) {
      i %= n;
      if (i < 0) i += n;
    }
    return records[static_cast<size_t>(i)];
  }
  // The place in the view ring of the view that shows record `index`.
  int ViewIndex(int index) const {
    const int n = _displayItemPool->size();
    if (n == 0) return -1;
    const int i = index % n;
    return i < 0 ? i + n : i;
  }
  // The same for record `current` + `offset`, from the current record's
  // place `at` (ViewIndex of `current`): the step asks it of every holder,
  // and a few additions cost less than a division each.
  int ViewIndexFrom(int at, int offset) const {
    const int n = _displayItemPool->size();
    if (n == 0) return -1;
    int i = at + offset;
    while (i < 0) i += n;
    while (i >= n) i -= n;
    return i;
  }
  // The view at a place in the ring, among the resolved views.
  SlidableItemBase* ViewAt(int at) const {
    return at >= 0 && static_cast<size_t>(at) < _views.size() ? _views[static_cast<size_t>(at)] : nullptr;
  }
  // The views and their rects are held directly across steps and resolved
  // again only after the hierarchy changed.
  void ResolveViews() {
    if (_viewsVersion != Engine::HierarchyVersion::Current() || _views.size() != _viewRects.size()) ResolveViewsNow();
  }
  void ResolveViewsNow();

  SlideItemPoolPtr<std::any> _paramPool;
  bool _recordsRing = false;
  // The views of the view ring and their rects, as last resolved.
  std::vector<SlidableItemBase*> _views;
  std::vector<Engine::RectTransform*> _rects;
  uint64_t _viewsVersion = kNoVersion;
  // The rects of the views, in the order of the display ring.
  std::vector<Engine::Handle<Engine::RectTransform>> _viewRects;
};

class VelmoParamSlider : public Engine::ComponentBase<VelmoParamSlider, VelmoParamSliderBase> {
 public:
  static void RegisterLayoutType();
};

}  // namespace Velmo::App

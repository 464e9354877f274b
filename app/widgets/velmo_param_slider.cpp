#include "app/widgets/velmo_param_slider.h"

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void VelmoParamSlider::RegisterLayoutType() {
  auto builder = Engine::ComponentRegistry::Register<VelmoParamSlider>("VelmoParamSlider");
  builder.Field("_itemTemplate", &VelmoParamSlider::_itemTemplate);
  RegisterSliderFields<VelmoParamSlider>(builder);
}

void VelmoParamSliderBase::RemapReferences(const Engine::ReferenceMap& map) {
  VelmoSliderBase::RemapReferences(map);
  _itemTemplate.Remap(map);
  _touchMask.Remap(map);
  for (auto& rect : _viewRects) rect.Remap(map);
}

void VelmoParamSliderBase::InitializeItemPool(bool ring) {
  // The views always go round a ring; the records follow the asked kind.
  VelmoSliderBase::InitializeItemPool(true);
  _recordsRing = ring;
  if (ring) {
    _paramPool.Make<RingSlideItemPool<std::any>>();
  } else {
    _paramPool.Make<LinearSlideItemPool<std::any>>();
  }
}

Engine::RectTransform* VelmoParamSliderBase::objToRectTrs(const Engine::Handle<SlidableItemBase>& item) const {
  SlidableItemBase* view = item.get();
  return view ? view->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

void VelmoParamSliderBase::AddParam(std::any record) {
  SlidableItemBase* templateView = _itemTemplate.get();
  if (!_paramPool || !templateView || record.type() != templateView->ParamType()) return;
  _paramPool->Add(std::move(record));
  while (_displayItemPool->size() < viewCount()) {
    Engine::GameObject* copy =
        Engine::Runtime::Current().Instantiate(*templateView->gameObject(), _boundary->gameObject());
    _viewRects.emplace_back(copy->GetComponent<Engine::RectTransform>());
    AddInstantiateObj(copy->GetComponent<SlidableItemBase>());
  }
}

void VelmoParamSliderBase::ResolveViewsNow() {
  _viewsVersion = Engine::HierarchyVersion::Current();
  // The views and their rects were added side by side, so the view's place
  // in the pool is also its rect's.
  const auto& items = _displayItemPool->slideItems();
  _views.resize(_viewRects.size());
  _rects.resize(_viewRects.size());
  for (size_t v = 0; v < _viewRects.size(); ++v) {
    _views[v] = v < items.size() ? items[v].get() : nullptr;
    _rects[v] = _viewRects[v].get();
  }
}

// Called per step: kept in this file, where the step inlines it.
[[gnu::always_inline]] inline void VelmoParamSliderBase::Show(SlideItemPositionHolder& holder, int index, int offset,
                                                              int at) {
  ResolveViews();
  if (at < 0 || static_cast<size_t>(at) >= _views.size()) return;
  SlidableItemBase* view = _views[static_cast<size_t>(at)];
  if (!view) return;
  holder.Attach(_rects[static_cast<size_t>(at)]);
  Engine::GameObject* o = view->gameObject();
  if (!o->activeSelf()) o->SetActive(true);
  view->initializeWith(RecordAt(index), offset);
}

void VelmoParamSliderBase::StartDraw(int startEntry, float syncSpeedMultiplier) {
  if (!_paramPool || !swapbuffer_) return;
  ResolveHolders();
  ResolveViews();
  const bool first = _itemPositions.empty();
  if (first) {
    swapbuffer_->MultiplySpeed(syncSpeedMultiplier);
    current_ = std::clamp(startEntry, 0, std::max(0, _paramPool->size() - 1));
  }
  for (int i = -prebuffersize; i <= postbuffersize; ++i) {
    SlideItemPositionHolder* holder = first ? MakeHolder(i, syncSpeedMultiplier) : HolderAt(i + prebuffersize);
    if (!holder) continue;
    if (HasRecord(current_ + i)) {
      Show(*holder, current_ + i, i);
    } else if (!first) {
      swapbuffer_->PassFrom(*holder);
    }
    holder->Sync(true);
  }
  if (Engine::RectTransform* mask = _touchMask.get())
    if (mask->gameObject()->parent() == _boundary->gameObject()) mask->gameObject()->SetAsLastSibling();
}

void VelmoParamSliderBase::OnIndexChanged(bool isBack) {
  const size_t n = _itemPositions.size();
  if (n < 2) return;
  ResolveViews();
  const int leaving = isBack ? current_ + postbuffersize + 1 : current_ - prebuffersize - 1;
  const int entering = isBack ? current_ - prebuffersize : current_ + postbuffersize;
  const int at = ViewIndex(current_);
  if (HasRecord(leaving))
    if (SlidableItemBase* view = ViewAt(ViewIndexFrom(at, leaving - current_))) view->dispose();
  // The view that scrolls off one end is normally the one the entering
  // record takes at the other: it moves across without being parked.
  const Engine::RectTransform* off = Holder(isBack ? n - 1 : 0)->Get();
  const int enteringView = HasRecord(entering) ? ViewIndexFrom(at, entering - current_) : -1;
  const bool reused = off && enteringView >= 0 && static_cast<size_t>(enteringView) < _viewRects.size() &&
                      _viewRects[static_cast<size_t>(enteringView)].id() == off->Id();
  SlideItemPositionHolder* end = ShiftItems(!isBack, !reused);
  if (enteringView >= 0) {
    SlideItemPositionHolder* neighbour = isBack ? Holder(1) : Holder(n - 2);
    Show(*end, entering, isBack ? -prebuffersize : postbuffersize, enteringView);
    end->SetDistance(neighbour->DistanceFromHolder());
  }
  // Every view learns its place from the centre, the end ones included:
  // the holder at offset i holds the view of record current + i.
  // On a list the offsets whose records exist are one run; on a ring all.
  const int records = _paramPool->size();
  const int first = _recordsRing ? -prebuffersize : std::max(-prebuffersize, -current_);
  const int last = _recordsRing ? postbuffersize : std::min(postbuffersize, records - 1 - current_);
  const int ring = _displayItemPool->size();
  const int views = static_cast<int>(_views.size());
  if (records == 0 || ring == 0) return;
  for (int i = first, v = ViewIndexFrom(at, first); i <= last; ++i) {
    if (v < views)
      if (SlidableItemBase* view = _views[static_cast<size_t>(v)]) view->set_itemPositionOffset(i);
    if (++v == ring) v = 0;
  }
}

}  // namespace Velmo::App

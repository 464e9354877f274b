/*
 * Turns a raw scroll position into the set of cells in sight and gives each of them a view.
 * ReloadData reads the count and sizes into offsets_; drags, flings, tweens and jumps then move
 * the list through MoveTo, which refreshes the cells before it raises `scrolled`. Cells in sight
 * are tracked by virtual index, which on a looping list runs on past the last cell and below 0, so
 * the same data cell one lap later is a separate entry. Update advances a tween in preference to a
 * fling, and a new drag cancels both.
 */
#include "engine/ui/recycling_list_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Engine {

namespace {

// The fling's speed is read from the finger's last tenth of a second.
constexpr double kVelocityWindow = 0.1;
// Below this speed (units per second) a fling has come to rest.
constexpr float kRestSpeed = 1;

// Maps the elapsed part of a tween to the part of the way covered. Clamping `t` makes a last frame
// that overshoots the duration end at the target. Halfway in time, EaseOutCubic gives 1 - 0.5^3 =
// 0.875 and Linear gives 0.5.
float TweenValue(ListViewTween kind, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (kind) {
    case ListViewTween::Immediate: return 1;
    case ListViewTween::Linear: return t;
    case ListViewTween::EaseInSine: return 1 - std::cos(t * pi / 2);
    case ListViewTween::EaseOutSine: return std::sin(t * pi / 2);
    case ListViewTween::EaseInOutSine: return -(std::cos(pi * t) - 1) / 2;
    case ListViewTween::EaseOutCubic: return 1 - std::pow(1 - t, 3.0f);
  }
  return t;
}

// Without a runtime each sample gets time 0, so ReleaseVelocity finds no elapsed time and a drag
// ends without a fling.
double Now() { return Runtime::HasCurrent() ? Time::time() : 0; }

// Rounds towards minus infinity, where plain division rounds towards 0. With 4 cells, index -1
// must be in lap -1, but -1 / 4 is 0.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

void RecyclingListView::RegisterLayoutType() {
  ComponentRegistry::Register<RecyclingListView>("RecyclingListView")
      .Field("content", &RecyclingListView::content)
      .Field("horizontal", &RecyclingListView::horizontal)
      .Field("loop", &RecyclingListView::loop)
      .Field("spacing", &RecyclingListView::spacing)
      .Field("decelerationRate", &RecyclingListView::decelerationRate)
      .Field("snapping", &RecyclingListView::snapping)
      .Field("snapVelocityThreshold", &RecyclingListView::snapVelocityThreshold)
      .Field("snapTweenTime", &RecyclingListView::snapTweenTime)
      .Field("snapTweenType", &RecyclingListView::snapTweenType);
  ComponentRegistry::Register<ListViewCell>("ListViewCell");
}

// Only stores the source. The count and sizes in use stay as they are until ReloadData.
void RecyclingListView::SetDataSource(Component* source) { source_ = source; }

// Null also when the component does not implement the interface; callers treat that as having no
// source.
IListViewDataSource* RecyclingListView::dataSource() const { return dynamic_cast<IListViewDataSource*>(source_.get()); }

GameObject* RecyclingListView::contentObject() {
  GameObject* c = content.get();
  return c ? c : gameObject();
}

float RecyclingListView::ScrollRectSize() const {
  const RectTransform* rect = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!rect) return 0;
  return std::max(0.0f, horizontal ? rect->sizeDelta.x : rect->sizeDelta.y);
}

float RecyclingListView::scrollSize() const { return std::max(0.0f, contentSize_ - ScrollRectSize()); }

// The position within one lap. fmod keeps the sign of its input, so at length 170 a raw -20 stays
// -20 and needs 170 added to read as 150.
float RecyclingListView::scrollPosition() const {
  if (!loop || contentSize_ <= 0) return position_;
  const float wrapped = std::fmod(position_, contentSize_);
  return wrapped < 0 ? wrapped + contentSize_ : wrapped;
}

float RecyclingListView::normalizedScrollPosition() const {
  // A list that fits its view has nowhere to scroll: it reads as the start.
  const float span = loop ? contentSize_ : scrollSize();
  // On a loop the span is the whole length, so the result stays below 1; otherwise 1 means
  // scrolled to the end.
  return span > 0 ? scrollPosition() / span : 0;
}

// Cancels a tween without running its `done`. The list still counts as scrolling afterwards if a
// drag is in progress.
void RecyclingListView::SetScrollPosition(float position) {
  tween_.active = false;
  velocity_ = 0;
  MoveTo(position);
  SetScrolling(dragging_);
}

// Measured from the raw position, not from the start of the current cell. With cells starting at 0
// and 110 and the position at 60, `cells` 0 gives -60 and 1 gives 50, provided the list can scroll
// as far as 110.
float RecyclingListView::DistanceToCell(int cells) const {
  const auto n = static_cast<long long>(sizes_.size());
  if (n == 0 || contentSize_ <= 0) return 0;
  long long target = VirtualIndexAt(position_) + cells;
  if (!loop) target = std::clamp<long long>(target, 0, n - 1);
  const float to = loop ? Offset(target) : std::min(Offset(target), scrollSize());
  return to - position_;
}

// Sets the position directly, so `scrolled` is not raised. A running tween is dropped and its
// `done` does not run.
void RecyclingListView::ReloadData(float scrollPositionFactor) {
  IListViewDataSource* source = dataSource();
  const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
  sizes_.assign(static_cast<size_t>(count), 0);
  offsets_.assign(static_cast<size_t>(count), 0);
  float offset = 0;
  for (int i = 0; i < count; ++i) {
    const float size = source->GetCellViewSize(*this, i);
    offsets_[i] = offset;
    // Negative and non-finite sizes count as 0, so a bad size cannot make the offsets fall;
    // VirtualIndexAt searches them as a sorted list.
    sizes_[i] = std::isfinite(size) && size > 0 ? size : 0;
    // A loop also needs the gap between its last cell and the first. Sizes 100 and 50 with spacing
    // 10 give offsets 0 and 110, and a length of 160, or 170 when looping.
    offset += sizes_[i] + (i + 1 < count || loop ? spacing : 0);
  }
  contentSize_ = count > 0 ? offset : 0;
  // Every view goes back to the pool: the data behind them may differ.
  while (!activeViews_.empty()) {
    if (ListViewCell* v = activeViews_.back().get()) Recycle(v);
    activeViews_.pop_back();
  }
  activeIndices_.clear();
  tween_.active = false;
  velocity_ = 0;
  const float span = loop ? contentSize_ : scrollSize();
  // On a loop a factor of 1 is one full lap, which shows the first cell at the start again.
  position_ = std::clamp(scrollPositionFactor, 0.0f, 1.0f) * span;
  RefreshCells();
  SetScrolling(dragging_);
}

// Searches the pool from the back, so the view recycled last is reused first and erasing an entry
// does not shift those still to be checked. Handles whose view is gone are removed on the way. A
// reused view keeps what it showed before, so the data source has to fill it again.
ListViewCell* RecyclingListView::GetCellView(const ListViewCell& cellTemplate) {
  const ObjectId key = cellTemplate.Id();
  for (size_t i = pool_.size(); i-- > 0;) {
    ListViewCell* view = pool_[i].get();
    if (!view) {
      pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (view->template_ != key) continue;
    pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(i));
    view->gameObject()->SetActive(true);
    return view;
  }
  if (!cellTemplate.gameObject() || !Runtime::HasCurrent()) return nullptr;
  GameObject* copy = Runtime::Current().Instantiate(*cellTemplate.gameObject(), contentObject());
  auto* view = copy ? copy->GetComponent<ListViewCell>() : nullptr;
  if (!view) return nullptr;
  // Recorded so that, once recycled, the view is handed out only for this same template.
  view->template_ = key;
  copy->SetActive(true);
  return view;
}

// Hides the view and keeps its template key for the next search. Taking it out of activeViews_ is
// left to the caller.
void RecyclingListView::Recycle(ListViewCell* view) {
  view->gameObject()->SetActive(false);
  view->dataIndex = -1;
  pool_.push_back(view);
}

// Start of a virtual cell on the raw axis; needs at least one cell. With offsets 0 and 110 and a
// looped length of 170, index -1 is in lap -1: -170 + 110 = -60.
float RecyclingListView::Offset(long long virtualIndex) const {
  const auto n = static_cast<long long>(sizes_.size());
  const long long lap = FloorDiv(virtualIndex, n);
  return static_cast<float>(lap) * contentSize_ + offsets_[static_cast<size_t>(virtualIndex - lap * n)];
}

int RecyclingListView::DataIndexOf(long long virtualIndex) const {
  const auto n = static_cast<long long>(sizes_.size());
  return static_cast<int>(virtualIndex - FloorDiv(virtualIndex, n) * n);
}

long long RecyclingListView::VirtualIndexAt(float position) const {
  // Only called with cells and a length above 0.
  const auto n = static_cast<long long>(sizes_.size());
  const long long lap = loop ? static_cast<long long>(std::floor(position / contentSize_)) : 0;
  const float within = position - static_cast<float>(lap) * contentSize_;
  // Finds the last cell starting at or before the position, so the gap after a cell still belongs
  // to that cell. Where empty cells share an offset, the last of them wins.
  const auto it = std::upper_bound(offsets_.begin(), offsets_.end(), within);
  const long long i = std::max<long long>(0, (it - offsets_.begin()) - 1);
  return lap * n + i;
}

void RecyclingListView::MoveTo(float position) {
  // Infinity is clamped to an end here, while NaN passes through and is caught by the next check.
  if (!loop) position = std::clamp(position, 0.0f, scrollSize());
  // With no length there is nowhere to go, looping or not.
  if (!std::isfinite(position) || contentSize_ <= 0) position = 0;
  const bool moved = position != position_;
  position_ = position;
  RefreshCells();
  // Raised after the refresh, so listeners find the cells already in place.
  if (moved) scrolled.Invoke(position_);
}

void RecyclingListView::RefreshCells() {
  std::vector<long long> wanted;
  const auto n = static_cast<long long>(sizes_.size());
  // Cells of no length at all have nothing to show (and nothing to divide
  // the position by on a loop).
  if (n > 0 && contentSize_ > 0) {
    const float start = position_, end = position_ + ScrollRectSize();
    long long k = VirtualIndexAt(start);
    // A loop has no last cell. The walk ends at the far edge of the view, which it reaches because
    // each lap adds contentSize_, known to be above 0 here.
    const long long last = loop ? std::numeric_limits<long long>::max() : n - 1;
    while (k <= last) {
      const float from = Offset(k);
      // A cell that starts exactly on the far edge is out of sight, but it is taken if it would be
      // the only one, as in a view of size 0.
      if (from > end || (from == end && !wanted.empty())) break;
      if (from + sizes_[static_cast<size_t>(DataIndexOf(k))] >= start || wanted.empty()) wanted.push_back(k);
      ++k;
    }
  }
  // Views that left the view go back to the pool first, so the new ones
  // can reuse them.
  std::vector<Handle<ListViewCell>> keptViews;
  std::vector<long long> keptIndices;
  for (size_t i = 0; i < activeViews_.size(); ++i) {
    ListViewCell* v = activeViews_[i].get();
    if (!v) continue;
    if (std::find(wanted.begin(), wanted.end(), activeIndices_[i]) == wanted.end()) {
      Recycle(v);
    } else {
      keptViews.push_back(activeViews_[i]);
      keptIndices.push_back(activeIndices_[i]);
    }
  }
  activeViews_.clear();
  activeIndices_.clear();
  IListViewDataSource* source = dataSource();
  for (size_t w = 0; w < wanted.size(); ++w) {
    const long long k = wanted[w];
    ListViewCell* view = nullptr;
    const auto kept = std::find(keptIndices.begin(), keptIndices.end(), k);
    // A cell that stays in sight keeps its view and the source is not asked again, so changed data
    // shows up only after ReloadData or once the cell has left and returned.
    if (kept != keptIndices.end()) {
      view = keptViews[static_cast<size_t>(kept - keptIndices.begin())].get();
    } else if (source) {
      const int dataIndex = DataIndexOf(k);
      view = source->GetCellView(*this, dataIndex, static_cast<int>(w));
      if (view) view->dataIndex = dataIndex;
    }
    if (!view) continue;
    view->cellIndex = static_cast<int>(w);
    const float at = Offset(k) - position_;
    // A vertical list runs downwards, towards negative y: a cell 30 units into the view is placed
    // at y -30.
    view->gameObject()->transform().localPosition = horizontal ? Vector3{at, 0, 0} : Vector3{0, -at, 0};
    activeViews_.push_back(view);
    activeIndices_.push_back(k);
  }
}

void RecyclingListView::SetScrolling(bool scrolling) {
  // Listeners hear changes only, so callers may pass the current state freely.
  if (scrolling == scrolling_) return;
  scrolling_ = scrolling;
  scrollingChanged.Invoke(scrolling);
}

void RecyclingListView::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  tween_.active = false;
  velocity_ = 0;
  samples_[0] = {Now(), position_};
  sampleCount_ = 1;
  SetScrolling(true);
}

void RecyclingListView::OnDrag(PointerEventData& data) {
  if (!dragging_) return;
  // The content follows the finger: a drag to the left or upwards shows
  // what lies further on.
  MoveTo(position_ + (horizontal ? -data.delta.x : data.delta.y));
  const double now = Now();
  // Several drag events within one frame share a time. They update one sample, so a single busy
  // frame cannot push the older ones out of the ring.
  if (sampleCount_ > 0 && samples_[(sampleCount_ - 1) % samples_.size()].time == now) {
    samples_[(sampleCount_ - 1) % samples_.size()].position = position_;
  } else {
    samples_[sampleCount_ % samples_.size()] = {now, position_};
    ++sampleCount_;
  }
}

float RecyclingListView::ReleaseVelocity(double now) const {
  if (sampleCount_ == 0) return 0;
  const size_t n = std::min(sampleCount_, samples_.size());
  // The newest sample older than the window, else the oldest kept: the
  // speed is the distance from there over the time since.
  Sample from = samples_[(sampleCount_ - n) % samples_.size()];
  for (size_t i = 0; i < n; ++i) {
    const Sample& s = samples_[(sampleCount_ - 1 - i) % samples_.size()];
    if (s.time <= now - kVelocityWindow) {
      from = s;
      break;
    }
  }
  const double elapsed = now - from.time;
  // A drag that took no game time at all has no speed to carry on with.
  if (elapsed <= 0) return 0;
  return static_cast<float>((position_ - from.position) / elapsed);
}

void RecyclingListView::OnEndDrag(PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  velocity_ = ReleaseVelocity(Now());
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  if (snapping && std::abs(velocity_) <= snapVelocityThreshold) {
    velocity_ = 0;
    // Comes before Snap, which without a tween time raises `snapped` at once; listeners hear the
    // stop first.
    SetScrolling(false);
    Snap();
    return;
  }
  SetScrolling(velocity_ != 0);
}

// `to` is a raw position and may lie past the end of a list that does not loop. MoveTo then holds
// the list at the end, while a tween still runs its full time before `done`. A fling in progress
// is ended, so it cannot resume afterwards.
void RecyclingListView::StartTween(float to, ListViewTween kind, float duration, std::function<void()> done) {
  velocity_ = 0;
  // Written as a negation so that a NaN duration also moves at once.
  if (kind == ListViewTween::Immediate || !(duration > 0)) {
    tween_.active = false;
    MoveTo(to);
    WrapPosition();
    SetScrolling(dragging_);
    if (done) done();
    return;
  }
  tween_ = Tween{true, kind, position_, to, duration, 0, std::move(done)};
  SetScrolling(dragging_);
}

void RecyclingListView::StepTween(float dt) {
  tween_.elapsed += dt;
  const float t = tween_.elapsed / tween_.duration;  // duration is above 0
  MoveTo(tween_.from + (tween_.to - tween_.from) * TweenValue(tween_.kind, t));
  // A `scrolled` listener may have stopped the tween during MoveTo; its `done` must not run then.
  if (t < 1 || !tween_.active) return;
  tween_.active = false;
  WrapPosition();
  // Moved out first, because the callback may start another tween, which overwrites tween_.
  std::function<void()> done = std::move(tween_.done);
  if (done) done();
}

void RecyclingListView::StepFling(float dt) {
  const float before = position_;
  MoveTo(position_ + velocity_ * dt);
  // Raising the rate to the frame time makes the slowdown independent of the frame rate: at 0.135,
  // two steps of half a second multiply the speed by about 0.367 each, the same as one step of a
  // second.
  velocity_ *= std::pow(std::max(0.0f, decelerationRate), dt);
  // A fling that slowed down, or that ran into an end of a list that does
  // not loop, has come to rest.
  const bool stopped = std::abs(velocity_) < kRestSpeed || (!loop && position_ == before);
  if (!stopped && !(snapping && std::abs(velocity_) <= snapVelocityThreshold)) return;
  velocity_ = 0;
  SetScrolling(false);
  if (snapping) Snap();
}

// Brings the raw position back into the first lap after a tween or an immediate jump: at length
// 170, 350 becomes 10. The same cells stay in sight, so `scrolled` is not raised, but their
// virtual indices change and the refresh has to match them again.
void RecyclingListView::WrapPosition() {
  if (!loop || contentSize_ <= 0) return;
  const float wrapped = scrollPosition();
  if (wrapped == position_) return;
  position_ = wrapped;
  RefreshCells();
}

void RecyclingListView::Update() {
  if (!Runtime::HasCurrent()) return;
  const auto dt = static_cast<float>(Time::deltaTime());
  // While game time stands still, tweens and flings hold their place.
  if (dt <= 0) return;
  if (tween_.active) {
    StepTween(dt);
  } else if (!dragging_ && velocity_ != 0) {
    StepFling(dt);
  }
}

void RecyclingListView::Snap() {
  const auto n = static_cast<long long>(sizes_.size());
  if (n == 0 || contentSize_ <= 0) return;
  long long best = VirtualIndexAt(position_);
  if (best + 1 < n || loop) {
    const long long next = best + 1;
    // With starts at 0 and 110, position 60 picks the second cell, 50 away against 60. A tie stays
    // with the earlier cell.
    if (std::abs(Offset(next) - position_) < std::abs(Offset(best) - position_)) best = next;
  }
  const int dataIndex = DataIndexOf(best);
  // The callback goes through a handle, so it does nothing if the list is gone by the time it
  // runs.
  Handle<RecyclingListView> self(this);
  StartTween(Offset(best), snapTweenType, snapTweenTime, [self, dataIndex] {
    if (auto* list = self.get()) list->snapped.Invoke(dataIndex);
  });
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        ListViewTween tween, float tweenTime, std::function<void()> done) {
  const auto n = static_cast<long long>(sizes_.size());
  if (n == 0 || contentSize_ <= 0) {
    // Nothing to move over: the jump is over at once, so a caller waiting
    // for it goes on.
    if (done) done();
    return;
  }
  dataIndex = std::clamp(dataIndex, 0, static_cast<int>(n) - 1);
  // Distance from the view's start to the cell's start. In a view of 300, offsets of 0.5 and 0.5
  // with a cell of 100 give 150 - 50 = 100, which centres the cell; `useSpacing` adds the spacing
  // to that.
  const float shift = scrollerOffset * ScrollRectSize() - cellOffset * sizes_[static_cast<size_t>(dataIndex)] +
                      (useSpacing ? spacing : 0);
  long long k = dataIndex;
  if (loop) {
    // The copy of the cell nearest to where the view is now.
    const long long lap = static_cast<long long>(std::floor(position_ / contentSize_));
    k = lap * n + dataIndex;
    // Both candidates are computed before the loop runs, so changing `k` inside does not shift
    // them. With 10 cells of 100 and the position at 950, cell 0 is 950 back, but its copy at
    // index 10 is only 50 ahead and wins.
    for (const long long other : {k - n, k + n})
      if (std::abs(Offset(other) - shift - position_) < std::abs(Offset(k) - shift - position_)) k = other;
  }
  StartTween(Offset(k) - shift, tween, tweenTime, std::move(done));
}

}  // namespace Velmo::Engine

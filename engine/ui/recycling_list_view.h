// A list view for long lists: it asks a data source for the number of
// cells, their sizes along the scroll axis and a view for each cell that
// comes into sight, and keeps only the views in sight. A view that leaves
// the visible area goes back to the pool of its template and is handed out
// again, so a list of a thousand entries costs the few views that fit the
// viewport. It scrolls by drags with a fling after the release, can loop
// (the last cell is followed by the first again), jumps to a cell with or
// without a tween, and snaps to the nearest cell start on request. Every
// movement runs on game time.
//
// Positions are distances from the start of the first cell; on a looping
// list they are not wrapped while the list moves, so that distances across
// the seam stay true (`scrollPosition` reads them wrapped).
#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace Velmo::Engine {

class RecyclingListView;

// The root component of a cell view. Cell classes derive from it
// (ComponentBase<MyCell, ListViewCell>).
class ListViewCell : public ComponentBase<ListViewCell> {
 public:
  int dataIndex = -1;
  int cellIndex = -1;

 private:
  friend class RecyclingListView;
  ObjectId template_{};  // the template the view was made from
};

class IListViewDataSource {
 public:
  virtual ~IListViewDataSource() = default;
  virtual int GetNumberOfCells(RecyclingListView& list) = 0;
  virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
  // A view for the cell, normally from `list.GetCellView(template)`.
  virtual ListViewCell* GetCellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

// The movement curves of jumps and snaps.
enum class ListViewTween { Immediate, Linear, EaseInSine, EaseOutSine, EaseInOutSine, EaseOutCubic };
BOOST_DESCRIBE_ENUM(ListViewTween, Immediate, Linear, EaseInSine, EaseOutSine, EaseInOutSine, EaseOutCubic)

class RecyclingListView : public ComponentBase<RecyclingListView>,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
 public:
  // Set by the layout.
  Handle<GameObject> content;  // where the cell views hang; the list's own object when unset
  bool horizontal = true;
  bool loop = false;
  float spacing = 0;
  // The fling's speed is multiplied by this each second (below 1 it slows).
  float decelerationRate = 0.135f;
  // Automatic snapping when a fling slows to the threshold.
  bool snapping = false;
  float snapVelocityThreshold = 100;
  ListViewTween snapTweenType = ListViewTween::EaseOutSine;
  float snapTweenTime = 0.2f;

  // Raised with the raw scroll position whenever it moves.
  UIEvent<float> scrolled;
  // Raised when the list starts or stops moving by drag or fling.
  UIEvent<bool> scrollingChanged;
  // Raised with the data index a snap came to rest on.
  UIEvent<int> snapped;

  // The data source is a live component implementing IListViewDataSource.
  void SetDataSource(Component* source);
  IListViewDataSource* dataSource() const;

  // Reads the counts and sizes again and shows the list at a position
  // given as a part of the scrollable length (0 the start, 1 the end).
  void ReloadData(float scrollPositionFactor = 0);
  // A view made from `cellTemplate` (its object is copied under the
  // content on first use), shown; recycled views are reused first.
  ListViewCell* GetCellView(const ListViewCell& cellTemplate);

  // Scrolls so the start of the cell lies `scrollerOffset` of the visible
  // size (plus `cellOffset` of the cell) from the view's start. On a
  // looping list it goes the shorter way round. `done` runs when it is
  // there, at once without a tween.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       ListViewTween tween = ListViewTween::Immediate, float tweenTime = 0,
                       std::function<void()> done = nullptr);
  // Moves to the nearest cell start and raises `snapped` there.
  void Snap();

  int numberOfCells() const { return static_cast<int>(sizes_.size()); }
  float ScrollRectSize() const;
  float scrollSize() const;  // the scrollable length (0 when all fits)
  float rawPosition() const { return position_; }
  float scrollPosition() const;
  float normalizedScrollPosition() const;
  void SetScrollPosition(float position);
  // How far the list moves to bring the start of the cell `cells` after
  // the one at the current position (before it, when negative) to the
  // view's start; a list that does not loop stops at its first and last
  // cells. 0 for an empty list.
  float DistanceToCell(int cells) const;
  float velocity() const { return velocity_; }
  bool isScrolling() const { return scrolling_; }
  bool isTweening() const { return tween_.active; }
  bool isDragging() const { return dragging_; }
  // The views in sight, in order along the axis.
  const std::vector<Handle<ListViewCell>>& activeCells() const { return activeViews_; }
  size_t pooledCount() const { return pool_.size(); }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  void RemapReferences(const ReferenceMap& map) override { content.Remap(map); }
  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  struct Sample {
    double time = 0;
    float position = 0;
  };
  struct Tween {
    bool active = false;
    ListViewTween kind = ListViewTween::Linear;
    float from = 0, to = 0, duration = 0, elapsed = 0;
    std::function<void()> done;
  };

  GameObject* contentObject();
  float contentSize() const { return contentSize_; }
  float Offset(long long virtualIndex) const;
  int DataIndexOf(long long virtualIndex) const;
  long long VirtualIndexAt(float position) const;
  void MoveTo(float position);
  void RefreshCells();
  void Recycle(ListViewCell* view);
  void SetScrolling(bool scrolling);
  void StartTween(float to, ListViewTween kind, float duration, std::function<void()> done);
  void StepTween(float dt);
  void StepFling(float dt);
  float ReleaseVelocity(double now) const;
  void WrapPosition();

  Handle<Component> source_;
  std::vector<float> sizes_;
  std::vector<float> offsets_;
  float contentSize_ = 0;
  float position_ = 0;
  float velocity_ = 0;
  bool dragging_ = false;
  bool scrolling_ = false;
  Tween tween_;
  std::array<Sample, 8> samples_{};
  size_t sampleCount_ = 0;
  std::vector<Handle<ListViewCell>> activeViews_;
  std::vector<long long> activeIndices_;
  std::vector<Handle<ListViewCell>> pool_;
};

}  // namespace Velmo::Engine

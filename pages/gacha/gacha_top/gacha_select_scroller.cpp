/*
 * Feeds a recycling list with one logo cell per gacha row and keeps one selected index in step
 * with the place where the list rests. A tap on a cell or an arrow starts a tweened jump that ends
 * in Select, and a snap reported by the list ends there too; Select drops a repeat of the current
 * index, so listeners hear only of real changes. The snap controller sits on the list's own
 * object, takes over the decision when to snap, and holds off while a finger drags or a tween
 * runs.
 */
#include "pages/gacha/gacha_top/gacha_select_scroller.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/shell/path_utils.h"
#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "masterdata/lookups/gacha_lookups.h"
#include "pages/gacha/shared/gacha_pictures.h"

namespace Velmo::Pages::Gacha {

void GachaSelectCellView::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaSelectCellView>("GachaSelectCellView")
      .Field("_logoImage", &GachaSelectCellView::_logoImage)
      .Field("_button", &GachaSelectCellView::_button);
}

void GachaSelectCellView::Awake() {
  if (!_logoImage || !_button) throw std::logic_error("gacha carousel cell: the layout lacks the logo or the button");
  const Engine::Handle<GachaSelectCellView> self(this);
  _button->onClick.AddListener([self] {
    if (GachaSelectCellView* cell = self.get()) cell->OnClick();
  });
}

void GachaSelectCellView::SetData(const ::DTO::DTOGacha& row, std::function<void()> onTap) {
  _gachaId = row.id;
  _onTap = std::move(onTap);
  // Cells are recycled, so the sprite of the row shown before must go, or it would stay under the
  // new row when that row's logo is missing.
  _logoImage->sprite.clear();
  SetListedPicture(::DTO::IsGroup(row) ? App::PathUtils::GetGroupGachaGroupLogoAssetBundlePath(row.groupId)
                                       : App::PathUtils::GetGachaLogoAssetBundlePath(row.id),
                   _logoImage.get());
}

void GachaSelectCellView::OnClick() {
  if (_onTap) _onTap();
}

void GachaSelectScroller::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaSelectScroller>("GachaSelectScroller")
      .Field("_scroller", &GachaSelectScroller::_scroller)
      .Field("_cellTemplate", &GachaSelectScroller::_cellTemplate)
      .Field("_nextButton", &GachaSelectScroller::_nextButton)
      .Field("_prevButton", &GachaSelectScroller::_prevButton)
      .Field("_cellViewSize", &GachaSelectScroller::_cellViewSize)
      .Field("_jumpTweenTime", &GachaSelectScroller::_jumpTweenTime)
      .Field("_jumpTweenType", &GachaSelectScroller::_jumpTweenType);
}

void GachaSelectScroller::Awake() {
  if (!_scroller || !_cellTemplate) throw std::logic_error("gacha carousel: the layout lacks the list view or cell");
  _scroller->SetDataSource(this);
  const Engine::Handle<GachaSelectScroller> self(this);
  _snappedId = _scroller->snapped.AddListener([self](int dataIndex) {
    if (GachaSelectScroller* s = self.get()) s->ScrollerSnapped(dataIndex);
  });
  // The arrows are optional: a missing one gets the id 0 and no listener. The ids are kept so that
  // OnDestroy can take off exactly the listeners added here.
  const auto connect = [&self](UI::ButtonBase* button, void (GachaSelectScroller::*action)()) {
    if (!button) return Engine::UIEvent<>::ListenerId{0};
    return button->onClick.AddListener([self, action] {
      if (GachaSelectScroller* s = self.get()) (s->*action)();
    });
  };
  _nextId = connect(_nextButton.get(), &GachaSelectScroller::OnClickNextButton);
  _prevId = connect(_prevButton.get(), &GachaSelectScroller::OnClickPrevButton);
}

void GachaSelectScroller::OnDestroy() {
  // The list and the arrows are objects of their own and may already be gone, so each is looked up
  // before its listener is removed.
  if (Engine::RecyclingListView* list = _scroller.get()) list->snapped.RemoveListener(_snappedId);
  if (UI::ButtonBase* next = _nextButton.get()) next->onClick.RemoveListener(_nextId);
  if (UI::ButtonBase* prev = _prevButton.get()) prev->onClick.RemoveListener(_prevId);
}

void GachaSelectScroller::SetData(const std::vector<::DTO::DTOGacha>& list, int index) {
  _gachaList = list;
  // Assigned directly and not through Select, which would raise the event. With three rows, an
  // index of 3 or -1 becomes 0.
  _selectedIndex = index >= 0 && index < static_cast<int>(list.size()) ? index : 0;
  _isJumping = false;
  _scroller->ReloadData(0);
  if (_selectedIndex > 0) JumpCentred(_selectedIndex);
}

void GachaSelectScroller::Update() {
  const float size = _scroller->ScrollRectSize();
  // The stored size starts at -1, so the first Update reloads and centres the selection with the
  // size the list really has. Later this runs only when the size changes, for example after a
  // resize of the view.
  if (size != _lastScrollerHeight) {
    _lastScrollerHeight = size;
    // A reload ends a jump in progress; it must not keep the arrows shut.
    _isJumping = false;
    _scroller->ReloadData(0);
    JumpCentred(_selectedIndex);
  }
  // A drag that takes over from a jump ends the jump's tween without its
  // completion: the next tap must be taken again.
  if (_isJumping && !_scroller->isTweening()) _isJumping = false;
}

void GachaSelectScroller::JumpCentred(int index) {
  if (_gachaList.empty()) return;
  // The offsets are the same 0.5 pair the tweened jump uses, so a cell rests at the same place
  // whichever way it was reached.
  _scroller->JumpToDataIndex(index, 0.5f, 0.5f, true);
}

void GachaSelectScroller::OnClickNextButton() {
  // The size is cast before the subtraction: an empty list gives -2 and the test fails, where an
  // unsigned size would wrap to a huge number. With three rows the limit is 1, so position 1 can
  // still move to 2 and position 2 stays.
  if (_selectedIndex <= static_cast<int>(_gachaList.size()) - 2) JumpToDataIndexByButtonClick(_selectedIndex + 1);
}

void GachaSelectScroller::OnClickPrevButton() {
  if (_selectedIndex > 0) JumpToDataIndexByButtonClick(_selectedIndex - 1);
}

void GachaSelectScroller::JumpToDataIndexByButtonClick(int index) {
  if (_isJumping || index < 0 || index >= static_cast<int>(_gachaList.size())) return;
  // Set before the jump is started, so that a completion arriving at once clears the flag and is
  // not overwritten by it.
  _isJumping = true;
  const Engine::Handle<GachaSelectScroller> self(this);
  _scroller->JumpToDataIndex(index, 0.5f, 0.5f, true, _jumpTweenType, _jumpTweenTime, [self, index] {
    GachaSelectScroller* s = self.get();
    if (!s) return;
    // Cleared before Select, so that a listener reacting to the new position finds the carousel
    // ready for another jump.
    s->_isJumping = false;
    s->Select(index);
  });
}

void GachaSelectScroller::ScrollerSnapped(int dataIndex) { Select(dataIndex); }

void GachaSelectScroller::Select(int index) {
  if (index == _selectedIndex || index < 0 || index >= static_cast<int>(_gachaList.size())) return;
  // Stored before the event is raised, so listeners that read selectedIndex() get the new
  // position.
  _selectedIndex = index;
  OnChangedSelectedIndex.Invoke(index);
}

int GachaSelectScroller::GetNumberOfCells(Engine::RecyclingListView&) { return static_cast<int>(_gachaList.size()); }

float GachaSelectScroller::GetCellViewSize(Engine::RecyclingListView&, int) { return _cellViewSize; }

Engine::ListViewCell* GachaSelectScroller::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  // The list hands out a cell made from the template, possibly one used before, so its name, row
  // and tap action are all set again below. The action captures the position the cell stands for
  // now; a stale one would jump to the wrong row.
  auto* cell = dynamic_cast<GachaSelectCellView*>(list.GetCellView(*_cellTemplate));
  if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_gachaList.size())) return cell;
  cell->gameObject()->SetName("Cell" + std::to_string(dataIndex));
  const Engine::Handle<GachaSelectScroller> self(this);
  cell->SetData(_gachaList[static_cast<std::size_t>(dataIndex)], [self, dataIndex] {
    if (GachaSelectScroller* s = self.get()) s->JumpToDataIndexByButtonClick(dataIndex);
  });
  return cell;
}

void GachaSelectSnapController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaSelectSnapController>("GachaSelectSnapController");
}

void GachaSelectSnapController::Awake() {
  Engine::RecyclingListView* list = gameObject()->GetComponent<Engine::RecyclingListView>();
  if (!list) throw std::logic_error("gacha carousel snap: no list view on its object");
  _scroller = list;
  // This controller decides when the list snaps.
  list->snapping = false;
  const Engine::Handle<GachaSelectSnapController> self(this);
  _scrolledId = list->scrolled.AddListener([self](float position) {
    if (GachaSelectSnapController* s = self.get()) s->ScrollerScrolled(position);
  });
  _scrollingId = list->scrollingChanged.AddListener([self](bool scrolling) {
    if (GachaSelectSnapController* s = self.get()) s->ScrollerScrollingChanged(scrolling);
  });
}

void GachaSelectSnapController::OnDestroy() {
  if (Engine::RecyclingListView* list = _scroller.get()) {
    list->scrolled.RemoveListener(_scrolledId);
    list->scrollingChanged.RemoveListener(_scrollingId);
  }
}

void GachaSelectSnapController::OnBeginDrag(Engine::PointerEventData&) { _touched = true; }

void GachaSelectSnapController::OnEndDrag(Engine::PointerEventData&) {
  _touched = false;
  Engine::RecyclingListView* list = _scroller.get();
  // The velocity is signed by direction, hence the absolute value. A faster release is left to
  // ScrollerScrolled, which waits for the fling to slow down.
  if (list && std::abs(list->velocity()) <= list->snapVelocityThreshold) SnapNow();
}

void GachaSelectSnapController::ScrollerScrolled(float position) {
  Engine::RecyclingListView* list = _scroller.get();
  if (!list || !_scrolling || _touched || list->isTweening()) return;
  const float speed = std::abs(list->velocity());
  // A speed of zero is left to ScrollerScrollingChanged, which handles a list that has stopped.
  // The last unit before the end is left out as well: with a scroll size of 500, position 499 can
  // snap here and 499.5 cannot.
  if (speed > 0 && speed <= list->snapVelocityThreshold && position <= list->scrollSize() - 1) SnapNow();
}

void GachaSelectSnapController::ScrollerScrollingChanged(bool scrolling) {
  _scrolling = scrolling;
  Engine::RecyclingListView* list = _scroller.get();
  // A fling that ran into an end of the list rests there without having
  // slowed through the snap speed: it snaps, so the selection follows.
  if (list && !scrolling && !_touched && !list->isDragging() && !list->isTweening()) SnapNow();
}

void GachaSelectSnapController::SnapNow() {
  Engine::RecyclingListView* list = _scroller.get();
  // OnEndDrag does not look for a running tween itself, so the test is needed here; without it a
  // snap could cut into a jump. An empty list has no cell to snap to.
  if (!list || list->isTweening() || list->numberOfCells() == 0) return;
  list->Snap();
}

}  // namespace Velmo::Pages::Gacha

// The gacha page's carousel: a vertical recycling list with one cell per
// carousel position, showing the gacha's logo (a group's logo for a group
// position). A tap on a cell, or the next and previous arrows, jump to a
// position with a short tween; a drag released slowly, or a fling that has
// slowed down, snaps to the nearest cell. Whenever the position that rests
// in the middle changes, `OnChangedSelectedIndex` is raised with it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_event.h"
#include "masterdata/records/gacha.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Gacha {

class GachaSelectCellView : public Engine::ComponentBase<GachaSelectCellView, Engine::ListViewCell> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Image> _logoImage;
  Engine::Handle<UI::ButtonBase> _button;

  static void RegisterLayoutType();

  // Shows the row's logo (the group's for a group row; a missing picture
  // leaves the logo empty) and keeps the tap action.
  void SetData(const ::DTO::DTOGacha& row, std::function<void()> onTap);
  void OnClick();

  std::int32_t gachaId() const { return _gachaId; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _logoImage.Remap(map);
    _button.Remap(map);
  }

 protected:
  void Awake() override;

 private:
  std::function<void()> _onTap;
  std::int32_t _gachaId = 0;
};

class GachaSelectScroller : public Engine::ComponentBase<GachaSelectScroller>, public Engine::IListViewDataSource {
 public:
  // Set by the layout.
  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<GachaSelectCellView> _cellTemplate;
  Engine::Handle<UI::ButtonBase> _nextButton;
  Engine::Handle<UI::ButtonBase> _prevButton;
  float _cellViewSize = 100;
  Engine::ListViewTween _jumpTweenType = Engine::ListViewTween::EaseOutSine;
  float _jumpTweenTime = 0.2f;

  // Raised with the position that became the selected one.
  Engine::UIEvent<int> OnChangedSelectedIndex;

  static void RegisterLayoutType();

  // Shows the list and rests on `index` (the first position when it is
  // outside the list). Raises nothing: the caller knows the position.
  void SetData(const std::vector<::DTO::DTOGacha>& list, int index);
  // The arrows: one position on, or back; neither wraps.
  void OnClickNextButton();
  void OnClickPrevButton();
  // A tweened jump to the position; ignored while another jump runs.
  void JumpToDataIndexByButtonClick(int index);
  // The list came to rest on a cell.
  void ScrollerSnapped(int dataIndex);

  int selectedIndex() const { return _selectedIndex; }
  bool isJumping() const { return _isJumping; }
  const std::vector<::DTO::DTOGacha>& gachaList() const { return _gachaList; }

  // The list view's data source.
  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scroller.Remap(map);
    _cellTemplate.Remap(map);
    _nextButton.Remap(map);
    _prevButton.Remap(map);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void JumpCentred(int index);
  void Select(int index);

  std::vector<::DTO::DTOGacha> _gachaList;
  int _selectedIndex = 0;
  bool _isJumping = false;
  float _lastScrollerHeight = -1;
  Engine::UIEvent<int>::ListenerId _snappedId = 0;
  Engine::UIEvent<>::ListenerId _nextId = 0;
  Engine::UIEvent<>::ListenerId _prevId = 0;
};

// Sits beside the carousel's list view and makes it come to rest on whole
// cells: a drag released at or below the list's snap speed snaps at once,
// and so does a fling once it has slowed to that speed (short of the very
// end of the list). A fling that stops by running into an end snaps too,
// so the selection always follows what the list shows.
class GachaSelectSnapController : public Engine::ComponentBase<GachaSelectSnapController>,
                                  public Engine::IBeginDragHandler,
                                  public Engine::IEndDragHandler {
 public:
  static void RegisterLayoutType();

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;
  void ScrollerScrolled(float position);
  void ScrollerScrollingChanged(bool scrolling);

  bool touched() const { return _touched; }
  bool scrolling() const { return _scrolling; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SnapNow();

  Engine::Handle<Engine::RecyclingListView> _scroller;
  bool _scrolling = false;
  bool _touched = false;
  Engine::UIEvent<float>::ListenerId _scrolledId = 0;
  Engine::UIEvent<bool>::ListenerId _scrollingId = 0;
};

}  // namespace Velmo::Pages::Gacha

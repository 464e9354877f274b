// The album top's month strip: a vertical column of month rows that wraps
// round endlessly; the row in the centre is the month shown. Rows are made
// once (each shown month twice) and only moved afterwards. A drag moves the
// rows with the finger and snaps the nearest row into the centre on
// release; the next and back buttons move the strip one row in a short
// glide of `_jumpTime` seconds, during which drags and buttons are ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Album {

class AlbumTopScrollerItem : public Engine::ComponentBase<AlbumTopScrollerItem> {
 public:
  static constexpr const char* BG_PATH_FORMAT = "initial/textures/page/zemra/memories/universal/memories_base_{0:D2}";

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _titleText.Remap(map);
    _bgImage.Remap(map);
  }

  void Initialize(std::int32_t scheduleId);
  void OnEnteredCenter();
  void OnExitedCenter();

  std::int32_t ScheduleId() const { return _scheduleId; }
  std::int32_t Year() const { return _year; }
  std::int32_t Month() const { return _month; }
  // The month's full name, first letter upper-cased ("March").
  std::string MonthName() const;

 private:
  Engine::Handle<UI::TextBase> _titleText;
  Engine::Handle<Engine::Image> _bgImage;
  std::int32_t _scheduleId = 0;
  std::int32_t _year = 0;
  std::int32_t _month = 0;
};

class AlbumTopScroller : public Engine::ComponentBase<AlbumTopScroller>,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
 public:
  // The new centred month, and whether the strip moved up to it.
  using ChangedItem = std::function<void(std::int32_t scheduleId, bool movedUp)>;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(std::int32_t scheduleId);
  void SetChangedItemCallback(ChangedItem callback) { _onChangedItem = std::move(callback); }

  void OnScrolled(float delta);
  void Snap();
  // Glides the strip by `scrollValue` over `_jumpTime`, then snaps; a
  // second call while one runs does nothing.
  Engine::Routine Scroll(float scrollValue);
  void OnBeganScroll();
  void OnEndedScroll();
  void OnClickedNext();
  void OnClickedBack();

  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;

  std::int32_t CurrentScheduleId() const { return _currentScheduleId; }
  float ScrollingValue() const { return _scrollingValue; }
  bool autoScrolling() const { return _autoScrolling; }
  float itemSize() const { return _itemSize; }
  const std::vector<std::int32_t>& scheduleIdList() const { return _scheduleIdList; }
  // The rows' vertical positions, in `_itemList` order.
  std::vector<float> RowPositions() const;

 private:
  void ConnectButtons();
  void ScaleFrame(float scale);
  void OnChangedItem();

  Engine::Handle<AlbumTopScrollerItem> _itemTemplate;
  Engine::Handle<Engine::RectTransform> _frameImage;
  Engine::Handle<Engine::RectTransform> _itemContainer;
  Engine::Handle<UI::ButtonBase> _nextButton;
  Engine::Handle<UI::ButtonBase> _backButton;
  float _scrollingFrameScale = 1.2f;
  float _frameScalingTime = 0.1f;
  float _jumpTime = 0.1f;

  float _itemSize = 0;
  float _containerSize = 0;
  std::int32_t _currentScheduleId = 0;
  std::vector<std::int32_t> _scheduleIdList;
  std::vector<Engine::Handle<AlbumTopScrollerItem>> _itemList;
  ChangedItem _onChangedItem;
  float _scrollingValue = 0;
  bool _autoScrolling = false;
  bool _connected = false;
  Engine::RoutineHandle _frameTween;
};

}  // namespace Velmo::Pages::Album

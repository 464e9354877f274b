/*
 * Runs a looping vertical strip of month rows in which the centred row is the chosen month.
 * Initialize copies a template row for each schedule id. Drags and button glides both move the
 * rows through OnScrolled and end in Snap, which picks a row, brings it to y 0 and reports a
 * changed month. _autoScrolling keeps drags and further taps out while a glide runs.
 */
#include "pages/album/top/album_top_scroller.h"

#include <algorithm>
#include <cctype>

#include "app/shell/date_time_util.h"
#include "app/shell/sprite_utils.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/composite_format.h"
#include "masterdata/master_data_accessor.h"
#include "pages/album/shared/album_rules.h"

namespace Velmo::Pages::Album {

namespace {

Engine::RectTransform* RectOf(Engine::Component* component) {
  return component ? component->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

// Does not limit t, so callers hold it at 1 themselves.
float Lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

void AlbumTopScrollerItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumTopScrollerItem>("AlbumTopScrollerItem")
      .Field("_titleText", &AlbumTopScrollerItem::_titleText)
      .Field("_bgImage", &AlbumTopScrollerItem::_bgImage);
}

void AlbumTopScrollerItem::Initialize(std::int32_t scheduleId) {
  const ::DTO::DTOMemorySchedule row = Game::MasterDataAccessor::memorySchedule().Find(scheduleId);
  _scheduleId = scheduleId;
  _year = row.year;
  _month = row.month;
  // The row pictures come with the initial download; a missing one leaves
  // the row as laid out.
  if (Engine::Image* image = _bgImage.get())
    App::SpriteUtils::SetSprite(Velmo::MasterData::CompositeFormat::Format(BG_PATH_FORMAT, {row.type}), image, nullptr);
  // A new row starts with the month alone; Snap adds the year to the row it centres.
  OnExitedCenter();
}

std::string AlbumTopScrollerItem::MonthName() const {
  if (_month < 1 || _month > 12) return "";
  // Builds the first day of the month as text, such as "2021-03-01 00:00:00" for year 2021 and
  // month 3, and lets the date helper name it.
  std::string name = App::DateTimeUtil::GetMonthName(
      Velmo::MasterData::CompositeFormat::Format("{0:D4}-{1:D2}-01 00:00:00", {_year, _month}));
  // The cast is needed because toupper is undefined for negative char values. Only the first byte
  // changes, so a name that starts with a multi-byte letter is not capitalized here.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

void AlbumTopScrollerItem::OnEnteredCenter() {
  if (UI::TextBase* title = _titleText.get())
    title->SetText(Velmo::MasterData::CompositeFormat::Format("{0} {1}", {MonthName(), _year}));
}

void AlbumTopScrollerItem::OnExitedCenter() {
  if (UI::TextBase* title = _titleText.get()) title->SetText(MonthName());
}

void AlbumTopScroller::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumTopScroller>("AlbumTopScroller")
      .Field("_itemTemplate", &AlbumTopScroller::_itemTemplate)
      .Field("_frameImage", &AlbumTopScroller::_frameImage)
      .Field("_itemContainer", &AlbumTopScroller::_itemContainer)
      .Field("_nextButton", &AlbumTopScroller::_nextButton)
      .Field("_backButton", &AlbumTopScroller::_backButton)
      .Field("_scrollingFrameScale", &AlbumTopScroller::_scrollingFrameScale)
      .Field("_frameScalingTime", &AlbumTopScroller::_frameScalingTime)
      .Field("_jumpTime", &AlbumTopScroller::_jumpTime);
}

void AlbumTopScroller::RemapReferences(const Engine::ReferenceMap& map) {
  _itemTemplate.Remap(map);
  _frameImage.Remap(map);
  _itemContainer.Remap(map);
  _nextButton.Remap(map);
  _backButton.Remap(map);
}

void AlbumTopScroller::ConnectButtons() {
  // Initialize may run again to rebuild the strip; the flag keeps one tap from starting two calls.
  if (_connected) return;
  _connected = true;
  const Engine::Handle<AlbumTopScroller> self(this);
  if (UI::ButtonBase* next = _nextButton.get())
    next->onClick.AddListener([self] {
      if (AlbumTopScroller* strip = self.get()) strip->OnClickedNext();
    });
  if (UI::ButtonBase* back = _backButton.get())
    back->onClick.AddListener([self] {
      if (AlbumTopScroller* strip = self.get()) strip->OnClickedBack();
    });
}

void AlbumTopScroller::Initialize(std::int32_t scheduleId) {
  ConnectButtons();
  _scheduleIdList.clear();
  // The old rows are destroyed before the list is cleared, since the list is what leads to them.
  for (const auto& row : _itemList)
    if (AlbumTopScrollerItem* item = row.get()) Engine::Runtime::Current().Destroy(item->gameObject());
  _itemList.clear();
  // With no current month, the Snap at the end treats the row it centres as a change, even if the
  // same month was centred before.
  _currentScheduleId = 0;
  _scrollingValue = 0;
  // Paired with OnEndedScroll at the end, which turns the frame's scale back to 1 and makes the
  // first Snap.
  OnBeganScroll();
  _scheduleIdList = StripScheduleIds(scheduleId);
  AlbumTopScrollerItem* prototype = _itemTemplate.get();
  Engine::RectTransform* templateRect = RectOf(prototype);
  _itemSize = templateRect ? templateRect->sizeDelta.y : 0;
  // The length of one full loop, used for wrapping: 12 rows of height 60 make 720.
  _containerSize = _itemSize * static_cast<float>(_scheduleIdList.size());
  Engine::RectTransform* container = _itemContainer.get();
  if (container) container->sizeDelta = {0, _containerSize};
  if (prototype && container) {
    // The template only serves for copying, so it is hidden and each copy is switched on by
    // itself.
    prototype->gameObject()->SetActive(false);
    const Engine::Vector2 origin = templateRect->anchoredPosition;
    for (std::size_t i = 0; i < _scheduleIdList.size(); ++i) {
      Engine::GameObject* copy =
          Engine::Runtime::Current().Instantiate(*prototype->gameObject(), container->gameObject());
      copy->SetActive(true);
      auto* item = copy->GetComponent<AlbumTopScrollerItem>();
      item->Initialize(_scheduleIdList[i]);
      // Rows go downwards from the template's place: with height 60 and a start at 0, they stand
      // at 0, -60 and -120.
      if (Engine::RectTransform* rect = copy->GetComponent<Engine::RectTransform>())
        rect->anchoredPosition = {origin.x, origin.y - _itemSize * static_cast<float>(i)};
      _itemList.emplace_back(item);
    }
  }
  OnEndedScroll();
}

std::vector<float> AlbumTopScroller::RowPositions() const {
  std::vector<float> positions;
  for (const auto& row : _itemList) {
    const Engine::RectTransform* rect = RectOf(row.get());
    // A missing row still adds an entry, so that an index into the positions is also the index
    // into _itemList, as Snap needs.
    positions.push_back(rect ? rect->anchoredPosition.y : 0);
  }
  return positions;
}

void AlbumTopScroller::OnScrolled(float delta) {
  // Unlike the row positions this sum is not wrapped; its sign tells OnChangedItem which way the
  // strip went.
  _scrollingValue += delta;
  for (const auto& row : _itemList) {
    Engine::RectTransform* rect = RectOf(row.get());
    if (!rect) continue;
    rect->anchoredPosition.y = WrapRowPosition(rect->anchoredPosition.y + delta, _containerSize, _itemSize);
  }
}

void AlbumTopScroller::Snap() {
  // Takes the year off all rows first, so that only the new centre row carries it.
  for (const auto& row : _itemList)
    if (AlbumTopScrollerItem* item = row.get()) item->OnExitedCenter();
  const std::vector<float> positions = RowPositions();
  const int centre = SnapRowIndex(positions, _itemSize);
  // A negative index means there is no row to centre.
  if (centre < 0) return;
  AlbumTopScrollerItem* item = _itemList[static_cast<std::size_t>(centre)].get();
  if (!item) return;
  item->OnEnteredCenter();
  const std::int32_t previous = _currentScheduleId;
  _currentScheduleId = item->ScheduleId();
  // Moves all rows by the same amount, so their spacing holds: a centre row at 14 shifts the strip
  // by -14, and its neighbour at -46 lands on -60.
  const float shift = -positions[static_cast<std::size_t>(centre)];
  for (const auto& row : _itemList)
    if (Engine::RectTransform* rect = RectOf(row.get())) rect->anchoredPosition.y += shift;
  // Must come before the distance is reset, because OnChangedItem reads its sign. A return to the
  // same month reports nothing.
  if (_currentScheduleId != previous) OnChangedItem();
  _scrollingValue = 0;
}

void AlbumTopScroller::OnChangedItem() {
  // A distance of exactly 0 counts as not moved up.
  if (_onChangedItem) _onChangedItem(_currentScheduleId, _scrollingValue > 0);
}

Engine::Routine AlbumTopScroller::Scroll(float scrollValue) {
  if (_autoScrolling) co_return;
  _autoScrolling = true;
  // The first frame's time is the fixed step of the whole glide, so the
  // moves add up to the value whatever the later frames take.
  const double frame = Engine::Time::deltaTime();
  // A first frame without any elapsed time falls back to a thirtieth of a second, as a step of 0
  // would keep the loop from ending.
  const float step = frame > 0 ? static_cast<float>(frame) : 1.0f / 30.0f;
  // Without a jump time the glide is as long as one step, so the first move covers the whole
  // distance.
  const float jump = _jumpTime > 0 ? _jumpTime : step;
  // Each frame's end is the next frame's start, so the moves telescope.
  const auto at = [&](int frames) {
    return Lerp(0, scrollValue, std::min(1.0f, static_cast<float>(frames) * step / jump));
  };
  // Runs until the share has reached 1. With a step of 0.25, a jump of 1 and a value of 100, the
  // moves are 25, 25, 25, 25 and 0.
  for (int i = 0; static_cast<float>(i) * step <= jump; ++i) {
    OnScrolled(at(i + 1) - at(i));
    co_await Engine::NextFrame();
  }
  _autoScrolling = false;
  // Calls Snap and not OnEndedScroll, so a glide leaves the frame's scale alone.
  Snap();
}

void AlbumTopScroller::OnClickedNext() {
  // A negative value moves the rows down by one height, so the month change is reported with
  // movedUp false.
  if (!_autoScrolling) StartRoutine(Scroll(-_itemSize));
}

void AlbumTopScroller::OnClickedBack() {
  if (!_autoScrolling) StartRoutine(Scroll(_itemSize));
}

void AlbumTopScroller::ScaleFrame(float scale) {
  Engine::RectTransform* frame = _frameImage.get();
  if (!frame) return;
  // Only one tween may write the scale. The new one starts from the scale reached so far, so the
  // frame does not jump.
  if (_frameTween.IsRunning()) StopRoutine(_frameTween);
  _frameTween =
      StartRoutine([](Engine::Handle<Engine::RectTransform> target, float to, float seconds) -> Engine::Routine {
        const float from = target ? target->gameObject()->transform().localScale.x : to;
        // With a time of 0 the loop is skipped, which also avoids the division by zero, and the
        // final scale is set at once below.
        for (double t = 0; t < seconds;) {
          co_await Engine::NextFrame();
          t += Engine::Time::deltaTime();
          Engine::RectTransform* rect = target.get();
          // The frame may be gone after a wait, so it is fetched again each time.
          if (!rect) co_return;
          const float s = Lerp(from, to, static_cast<float>(std::min(1.0, t / seconds)));
          rect->gameObject()->transform().localScale = {s, s, 1};
        }
        if (Engine::RectTransform* rect = target.get()) rect->gameObject()->transform().localScale = {to, to, 1};
      }(Engine::Handle<Engine::RectTransform>(frame), scale, _frameScalingTime));
}

void AlbumTopScroller::OnBeganScroll() { ScaleFrame(_scrollingFrameScale); }

void AlbumTopScroller::OnEndedScroll() {
  ScaleFrame(1.0f);
  Snap();
}

void AlbumTopScroller::OnBeginDrag(Engine::PointerEventData&) {
  // During a glide all three drag handlers do nothing, so a drag cannot add to the distance the
  // glide is covering.
  if (!_autoScrolling) OnBeganScroll();
}

void AlbumTopScroller::OnDrag(Engine::PointerEventData& data) {
  if (!_autoScrolling) OnScrolled(data.delta.y);
}

void AlbumTopScroller::OnEndDrag(Engine::PointerEventData&) {
  if (!_autoScrolling) OnEndedScroll();
}

}  // namespace Velmo::Pages::Album

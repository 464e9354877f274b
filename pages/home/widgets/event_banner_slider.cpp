/*
 * Runs the banner list: Initialize stores the banners, connects the events on its first call and
 * reloads the list view, which asks back through GetCellView for filled cells. The arrows and the
 * timer in Update both move by JumpToDataIndex, and a finished jump or a snap by hand ends in
 * UpdateView, which keeps _selectedIndex and the dots in step. Indices refer to _bannerList, which
 * can be longer than the number of banners given.
 */
#include "pages/home/widgets/event_banner_slider.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Home {

void EventBannerSlider::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventBannerSlider>("EventBannerSlider")
      .Field("_scroller", &EventBannerSlider::_scroller)
      .Field("_cellTemplate", &EventBannerSlider::_cellTemplate)
      .Field("_nextButton", &EventBannerSlider::_nextButton)
      .Field("_prevButton", &EventBannerSlider::_prevButton)
      .Field("_sliderDot", &EventBannerSlider::_sliderDot)
      .Field("autoSlideTime", &EventBannerSlider::autoSlideTime);
}

void EventBannerSlider::RemapReferences(const Engine::ReferenceMap& map) {
  _scroller.Remap(map);
  _cellTemplate.Remap(map);
  _nextButton.Remap(map);
  _prevButton.Remap(map);
  _sliderDot.Remap(map);
}

void EventBannerSlider::Awake() {
  if (!_scroller || !_cellTemplate || !_nextButton || !_prevButton || !_sliderDot)
    throw std::logic_error("banner slider: the layout lacks the list view, cell, arrows or dots");
}

void EventBannerSlider::OnDestroy() {
  if (Engine::RecyclingListView* list = _scroller.get()) list->snapped.RemoveListener(_snappedId);
  if (UI::ButtonBase* next = _nextButton.get()) next->onClick.RemoveListener(_nextId);
  if (UI::ButtonBase* prev = _prevButton.get()) prev->onClick.RemoveListener(_prevId);
}

// The data source, the snaps and the arrows are connected once, however
// often the slider is initialised (an event page may fill it again).
void EventBannerSlider::Connect() {
  if (_connected) return;
  _connected = true;
  _scroller->SetDataSource(this);
  Engine::Handle<EventBannerSlider> self(this);
  _snappedId = _scroller->snapped.AddListener([self](int dataIndex) {
    if (auto* slider = self.get()) slider->UpdateView(dataIndex);
  });
  // Returns the listener id, which OnDestroy needs to remove the listener again.
  const auto connect = [&self](UI::ButtonBase& button, void (EventBannerSlider::*action)()) {
    return button.onClick.AddListener([self, action] {
      if (auto* slider = self.get()) (slider->*action)();
    });
  };
  _nextId = connect(*_nextButton, &EventBannerSlider::OnClickNextButton);
  _prevId = connect(*_prevButton, &EventBannerSlider::OnClickPrevButton);
}

void EventBannerSlider::Initialize(const std::vector<Banner>& banners) {
  _originalBannerNum = static_cast<int>(banners.size());
  _bannerList = banners;
  // Banners A and B become A, B, A, B, while _originalBannerNum stays 2 so that only two dots are
  // made.
  if (banners.size() == 2) _bannerList.insert(_bannerList.end(), banners.begin(), banners.end());
  // The list needs its data source before ReloadData below asks it for cells.
  Connect();
  const bool slides = _bannerList.size() >= 2;
  _scroller->loop = slides;
  _sliderDot->gameObject()->SetActive(slides);
  _nextButton->gameObject()->SetActive(slides);
  _prevButton->gameObject()->SetActive(slides);
  if (slides) _sliderDot->Initialize(_originalBannerNum);
  _scroller->ReloadData(0);
  _selectedIndex = 0;
  _prevSnappedIndex = 0;
  _autoSlideTimeCounter = 0;
}

Engine::ListViewCell* EventBannerSlider::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  auto* cell = dynamic_cast<EventBannerCell*>(list.GetCellView(*_cellTemplate));
  // An index outside the list gets the cell back without a name or data; a template of another
  // type gives null.
  if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_bannerList.size())) return cell;
  cell->gameObject()->SetName("Cell " + std::to_string(dataIndex));
  cell->gameObject()->SetActive(true);
  cell->SetData(_bannerList[static_cast<size_t>(dataIndex)]);
  return cell;
}

bool EventBannerSlider::Scrolling() const {
  // _jumping covers the whole time from the jump request to its completion callback, whatever the
  // list view itself reports.
  return _jumping || _scroller->isScrolling() || _scroller->isDragging() || _scroller->isTweening();
}

void EventBannerSlider::Update() {
  if (Scrolling()) {
    // Movement restarts the wait instead of pausing it: after a drag the full autoSlideTime passes
    // before the next slide.
    _autoSlideTimeCounter = 0;
    return;
  }
  _autoSlideTimeCounter += static_cast<float>(Engine::Time::deltaTime());
  if (_autoSlideTimeCounter > autoSlideTime) {
    _autoSlideTimeCounter = 0;
    NextSlide();
  }
}

void EventBannerSlider::NextSlide() {
  const int count = static_cast<int>(_bannerList.size());
  if (count == 0) return;
  // Wraps at the end of the doubled list, not of the original one: two banners run 0, 1, 2, 3, 0.
  const int target = _selectedIndex >= count - 1 ? 0 : _selectedIndex + 1;
  JumpToDataIndex(target, true);
  _autoSlideTimeCounter = 0;
}

void EventBannerSlider::OnClickNextButton() { NextSlide(); }

void EventBannerSlider::OnClickPrevButton() {
  const int count = static_cast<int>(_bannerList.size());
  if (count == 0) return;
  // The same wrap backwards: from 0 in a list of four the target is 3.
  const int target = _selectedIndex <= 0 ? count - 1 : _selectedIndex - 1;
  JumpToDataIndex(target, true);
  _autoSlideTimeCounter = 0;
}

void EventBannerSlider::JumpToDataIndex(int index, bool animated) {
  // Set before the call, so that a completion running inside it still leaves the flag cleared.
  _jumping = true;
  Engine::Handle<EventBannerSlider> self(this);
  _scroller->JumpToDataIndex(index, 0, 0, false,
                             animated ? Engine::ListViewTween::EaseInSine : Engine::ListViewTween::Immediate,
                             animated ? kJumpSeconds : 0, [self, index] {
                               if (auto* slider = self.get()) {
                                 slider->_jumping = false;
                                 slider->UpdateView(index);
                               }
                             });
}

void EventBannerSlider::UpdateView(int index) {
  // A jump can report its index both by snap and by completion, and the repeat is dropped. Index 0
  // always passes, because Initialize already sets _selectedIndex to 0 and the first dot would
  // otherwise not be marked.
  if (index != 0 && index == _selectedIndex) return;
  _selectedIndex = index;
  _prevSnappedIndex = index;
  const bool doubled = _originalBannerNum == 2 && _bannerList.size() == 4;
  // Maps the second copy of a doubled pair onto the first: indices 0, 1, 2, 3 light dots 0, 1, 0,
  // 1.
  const int dot = doubled && index >= _originalBannerNum ? index - _originalBannerNum : index;
  _sliderDot->Active(dot);
}

}  // namespace Velmo::Pages::Home

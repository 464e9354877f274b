// EventBannerSlider: a looping list of home banners, one per page, that
// slides on by itself every `autoSlideTime` seconds of game time while the
// player leaves it alone, with arrow buttons and page dots. Two banners are
// listed twice, so that the looping list has enough cells; one banner (or
// none) does not loop and shows no arrows and no dots. Event top pages use
// it with their own banners.
#pragma once

#include <vector>

#include "app/widgets/slider_dot.h"
#include "engine/core/component.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_event.h"
#include "pages/home/widgets/event_banner_cell.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Home {

class EventBannerSlider : public Engine::ComponentBase<EventBannerSlider>, public Engine::IListViewDataSource {
 public:
  using Banner = EventBannerCell::Banner;

  static constexpr float kCellSize = 492;
  static constexpr float kJumpSeconds = 0.3f;

  static void RegisterLayoutType();

  void Initialize(const std::vector<Banner>& banners);
  // The right arrow: the next banner, the first after the last.
  void OnClickNextButton();
  // The left arrow: the previous banner, the last before the first.
  void OnClickPrevButton();

  int selectedIndex() const { return _selectedIndex; }
  int originalBannerNum() const { return _originalBannerNum; }
  const std::vector<Banner>& bannerList() const { return _bannerList; }
  float autoSlideTimeCounter() const { return _autoSlideTimeCounter; }
  float autoSlideTime = 5.0f;

  // The list view's data source.
  int GetNumberOfCells(Engine::RecyclingListView&) override { return static_cast<int>(_bannerList.size()); }
  float GetCellViewSize(Engine::RecyclingListView&, int) override { return kCellSize; }
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Connect();
  void NextSlide();
  void JumpToDataIndex(int index, bool animated);
  void UpdateView(int index);
  bool Scrolling() const;

  // Set by the layout.
  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<EventBannerCell> _cellTemplate;
  Engine::Handle<UI::ButtonBase> _nextButton;
  Engine::Handle<UI::ButtonBase> _prevButton;
  Engine::Handle<App::SliderDot> _sliderDot;

  std::vector<Banner> _bannerList;
  int _selectedIndex = 0;
  int _originalBannerNum = 0;
  int _prevSnappedIndex = 0;
  float _autoSlideTimeCounter = 0;
  bool _jumping = false;
  bool _connected = false;
  Engine::UIEvent<int>::ListenerId _snappedId = 0;
  Engine::UIEvent<>::ListenerId _nextId = 0;
  Engine::UIEvent<>::ListenerId _prevId = 0;
};

}  // namespace Velmo::Pages::Home

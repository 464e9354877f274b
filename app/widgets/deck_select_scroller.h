// What the lesson and the work deck carousels share: one deck per page of
// a recycling list view (the carousel is its data source), next and
// previous buttons, page dots and a snap controller. `SetData` reads the
// decks and jumps to the one to show first; a jump, a snap or a button
// selects a deck, and a change of the selected deck is announced. The
// derived carousel reads its decks and fills its cells.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/widgets/slider_dot.h"
#include "app/widgets/snap_controller.h"
#include "engine/core/component.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/ui_event.h"
#include "ui/button_base.h"

namespace Velmo::App {

template <class Derived, class DeckEntry, class Cell>
class DeckSelectScrollerBase : public Engine::Component, public Engine::IListViewDataSource {
 public:
  // Raised with the newly selected deck.
  Engine::UIEvent<const DeckEntry&> OnChangeSelectedDeck;

  // Reads decks 1 to the number listed and jumps, without animation, to
  // deck `initialDeckNo` (1-based; a number outside the list shows the
  // nearest listed deck). The selection is reset first, so the jump always
  // announces its deck.
  void SetData(int initialDeckNo) {
    _deckList.clear();
    _currentDeckListIndex = -1;
    for (int no = 1; no <= _maxDeckNum; ++no) _deckList.push_back(static_cast<Derived*>(this)->LoadDeck(no));
    _scroller->ReloadData(0);
    if (_deckList.empty()) return;
    JumpToDataIndex(std::clamp(initialDeckNo - 1, 0, static_cast<int>(_deckList.size()) - 1), false, false);
  }
  void JumpToDataIndex(int dataIndex, bool isAnimation, bool /*callCompleteCallback*/) {
    _scrolling = true;
    Engine::Handle<Derived> self(static_cast<Derived*>(this));
    _scroller->JumpToDataIndex(dataIndex, 0, 0, false,
                               isAnimation ? Engine::ListViewTween::EaseInSine : Engine::ListViewTween::Immediate,
                               isAnimation ? kJumpSeconds : 0, [self, dataIndex] {
                                 if (Derived* s = self.get()) {
                                   s->_scrolling = false;
                                   s->Select(dataIndex);
                                 }
                               });
  }

  // A jump of the carousel's own, or the snap controller's movement, runs.
  bool Scrolling() const { return _scrolling || (_snapController && _snapController->Scrolling()); }
  int maxDeckNum() const { return _maxDeckNum; }
  const std::vector<DeckEntry>& deckList() const { return _deckList; }

  // The list view's data source.
  int GetNumberOfCells(Engine::RecyclingListView&) override { return static_cast<int>(_deckList.size()); }
  float GetCellViewSize(Engine::RecyclingListView&, int) override { return _scrollerItemWidth; }
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int) override {
    auto* cell = dynamic_cast<Cell*>(list.GetCellView(*_scrollerItemTemplate));
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_deckList.size())) return cell;
    cell->gameObject()->SetActive(true);
    static_cast<Derived*>(this)->FillCell(*cell, _deckList[static_cast<size_t>(dataIndex)]);
    return cell;
  }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scroller.Remap(map);
    _scrollerItemTemplate.Remap(map);
    _nextButton.Remap(map);
    _prevButton.Remap(map);
    _sliderDot.Remap(map);
    _snapController.Remap(map);
  }

 protected:
  static constexpr float kJumpSeconds = 0.3f;

  template <class Builder>
  static Builder& RegisterCommonFields(Builder&& builder) {
    return builder.Field("_scroller", &Derived::_scroller)
        .Field("_scrollerItemTemplate", &Derived::_scrollerItemTemplate)
        .Field("_scrollerItemWidth", &Derived::_scrollerItemWidth)
        .Field("_nextButton", &Derived::_nextButton)
        .Field("_prevButton", &Derived::_prevButton)
        .Field("_sliderDot", &Derived::_sliderDot)
        .Field("_snapController", &Derived::_snapController);
  }

  // The handles the carousel cannot work without, checked once.
  void CheckLayout() const {
    if (!_scroller || !_scrollerItemTemplate || !_sliderDot || !_nextButton || !_prevButton)
      throw std::logic_error("deck carousel: the layout lacks the list view, cell, dots or buttons");
  }

  // Becomes the list view's data source, takes its snaps and the two
  // buttons' clicks; once, however often the carousel is initialised.
  void Connect() {
    if (_connected) return;
    _connected = true;
    _scroller->SetDataSource(this);
    Engine::Handle<Derived> self(static_cast<Derived*>(this));
    _snappedId = _scroller->snapped.AddListener([self](int dataIndex) {
      if (Derived* s = self.get()) s->Select(dataIndex);
    });
    const auto connect = [&self](UI::ButtonBase& button, void (DeckSelectScrollerBase::*action)()) {
      return button.onClick.AddListener([self, action] {
        if (Derived* s = self.get()) (s->*action)();
      });
    };
    _nextId = connect(*_nextButton, &DeckSelectScrollerBase::OnClickNext);
    _prevId = connect(*_prevButton, &DeckSelectScrollerBase::OnClickPrev);
  }

  void OnDestroy() override {
    if (Engine::RecyclingListView* list = _scroller.get()) list->snapped.RemoveListener(_snappedId);
    if (UI::ButtonBase* next = _nextButton.get()) next->onClick.RemoveListener(_nextId);
    if (UI::ButtonBase* prev = _prevButton.get()) prev->onClick.RemoveListener(_prevId);
  }

  void OnClickNext() {
    const int count = static_cast<int>(_deckList.size());
    int next = _currentDeckListIndex + 1;
    if (next >= count) {
      if (!_scroller->loop || count == 0) return;
      next = 0;
    }
    JumpToDataIndex(next, true, false);
  }
  void OnClickPrev() {
    const int count = static_cast<int>(_deckList.size());
    int prev = _currentDeckListIndex - 1;
    if (prev < 0) {
      if (!_scroller->loop || count == 0) return;
      prev = count - 1;
    }
    JumpToDataIndex(prev, true, false);
  }

  void Select(int index) {
    if (index == _currentDeckListIndex) return;
    if (index < 0 || index >= static_cast<int>(_deckList.size())) return;
    _currentDeckListIndex = index;
    _sliderDot->Active(index);
    OnChangeSelectedDeck.Invoke(_deckList[static_cast<size_t>(index)]);
  }

  Engine::Handle<Engine::RecyclingListView> _scroller;
  Engine::Handle<Cell> _scrollerItemTemplate;
  float _scrollerItemWidth = 0;
  Engine::Handle<UI::ButtonBase> _nextButton;
  Engine::Handle<UI::ButtonBase> _prevButton;
  Engine::Handle<SliderDot> _sliderDot;
  Engine::Handle<SnapController> _snapController;  // may be absent
  bool _scrolling = false;
  std::vector<DeckEntry> _deckList;
  int _currentDeckListIndex = 0;
  int _maxDeckNum = 0;

 private:
  bool _connected = false;
  Engine::UIEvent<int>::ListenerId _snappedId = 0;
  Engine::UIEvent<>::ListenerId _nextId = 0;
  Engine::UIEvent<>::ListenerId _prevId = 0;
};

}  // namespace Velmo::App

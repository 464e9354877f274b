/*
 * Turns drags, button presses and a timer into page changes between two display objects. All three
 * end in OnSwapEnd, which picks the object to show, exchanges the roles if needed, starts the
 * settling tweens in Move and reports to the owner. `_isDragProcessing` marks a gesture in
 * progress and `_isScrolling` a settle in progress; the end of the current object's tween clears
 * both. Initialize has to run first, because it measures the resting positions and connects the
 * drag delegates.
 */
#include "ui/swap_object_constroller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_screen.h"
#include "engine/ui/component_registry.h"
#include "framework/game/timer_manager.h"
#include "ui/ui_settings.h"

namespace Velmo::UI {

using Engine::GameObject;
using Engine::Handle;
using Engine::PointerEventData;
using Engine::Vector2;
using Engine::Vector3;

void SwapObjectConstroller::RegisterLayoutType() {
  using C = SwapObjectConstroller;
  Engine::ComponentRegistry::Register<C>("SwapObjectConstroller")
      .Field("_startSwapTime", &C::_startSwapTime)
      .Field("_startSwapDistance", &C::_startSwapDistance)
      .Field("_moveAnimationTime", &C::_moveAnimationTime)
      .Field("_startMoveSwapping", &C::_startMoveSwapping)
      .Field("_scrollObject0", &C::_scrollObject0)
      .Field("_scrollObject1", &C::_scrollObject1)
      .Field("_centerPos", &C::_centerPos)
      .Field("_leftPos", &C::_leftPos)
      .Field("_parentSceneObject", &C::_parentSceneObject)
      .Field("_recycleParentSceneObject", &C::_recycleParentSceneObject)
      .Field("_scrollObjects", &C::_scrollObjects)
      .Field("_swapObjectDelegate", &C::_swapObjectDelegate)
      .Field("isLoop", &C::isLoop)
      .Field("autoMove", &C::autoMove)
      .Field("autoMoveDirection", &C::autoMoveDirection)
      .Field("autoMoveTime", &C::autoMoveTime);
}

// A new handle member has to be added here too, or it is left out of the remapping.
void SwapObjectConstroller::RemapReferences(const Engine::ReferenceMap& map) {
  _scrollObject0.Remap(map);
  _scrollObject1.Remap(map);
  _centerPos.Remap(map);
  _leftPos.Remap(map);
  _parentSceneObject.Remap(map);
  _recycleParentSceneObject.Remap(map);
  for (auto& o : _scrollObjects) o.Remap(map);
  for (auto& d : _swapObjectDelegate) d.Remap(map);
  _currentScrollObj.Remap(map);
  _sideScrollObj.Remap(map);
}

// Set `initMembers` before this call, as it is invoked from inside. The switch sound goes back to
// 0 here, so set it afterwards.
void SwapObjectConstroller::Initialize(std::vector<int> ids, int initialIndex) {
  _enable = true;
  _ids = std::move(ids);
  _leftPosX = _leftPos ? _leftPos->transform().localPosition.x : 0;
  _centerPosX = _centerPos ? _centerPos->transform().localPosition.x : 0;
  // One page is the distance between the two markers: with left at -800 and centre at 0, the right
  // position becomes 800.
  _scrollDiffPosX = std::fabs(_centerPosX - _leftPosX);
  _rightPosX = _centerPosX + _scrollDiffPosX;
  _playSwitchSEId = 0;
  // Both objects take their y and z from the first one; PlaceX and Move write these values back
  // with every x.
  if (GameObject* first = _scrollObject0.get()) {
    _fixedLocalPositionY = first->transform().localPosition.y;
    _fixedLocalPositionZ = first->transform().localPosition.z;
  }
  PlaceX(_scrollObject0.get(), _centerPosX);
  PlaceX(_scrollObject1.get(), _rightPosX);

  Handle<SwapObjectConstroller> self(this);
  for (const auto& handle : _swapObjectDelegate) {
    SwapObjectDelegate* d = handle.get();
    if (!d) continue;
    d->swapBegin = [self](PointerEventData& data) {
      if (auto* c = self.get()) c->OnSwapBegin(data);
    };
    d->swapping = [self](PointerEventData& data) {
      if (auto* c = self.get()) c->OnSwapping(data);
    };
    d->swapEnd = [self](PointerEventData& data, float dx) {
      if (auto* c = self.get()) c->OnSwapEnd(data, dx);
    };
  }
  // With no ids the delegates are connected, but `initMembers` is not called and no timer is
  // started.
  if (_ids.empty()) return;

  // An index outside the list starts at the first id.
  const int count = static_cast<int>(_ids.size());
  if (initialIndex < 0 || initialIndex >= count) initialIndex = 0;
  _currentScrollObj = _scrollObject0;
  _sideScrollObj = _scrollObject1;
  _isMove = count > 1;
  _currentId = _ids[initialIndex];
  // The side starts with the previous id, or the next one when starting at index 0: for ids 5, 6,
  // 7, both index 0 and index 2 give 6. A single id is its own side, and `_isMove` then blocks
  // gestures.
  int sideIndex = initialIndex;
  if (count > 1) sideIndex = initialIndex == 0 ? 1 : initialIndex - 1;
  _sideId = _ids[sideIndex];
  if (initMembers) initMembers(_currentId, _sideId, _currentScrollObj.get(), _sideScrollObj.get());
  StartAutoMove();
  _isInitialize = true;
}

// The object can be enabled before Initialize has chosen a current id, hence the check.
void SwapObjectConstroller::OnEnable() {
  if (_isInitialize && updateEnabled) updateEnabled(_currentId, _currentScrollObj.get());
}

// Tells whether a move in `_currentMoveDirection` may turn the page, not just whether the list
// wraps. With ids 1, 2, 3 and no wrapping, id 1 refuses RIGHT and accepts LEFT. Callers must set
// the direction first.
bool SwapObjectConstroller::IsLoop() const {
  if (isLoop) return true;
  if (_ids.empty()) return false;
  if (_currentId == _ids.front() && _currentMoveDirection == Direction::RIGHT) return false;
  if (_currentId == _ids.back() && _currentMoveDirection == Direction::LEFT) return false;
  return true;
}

// The timer stops even when the gesture itself is refused below. UpdateCurrentMember starts it
// again.
void SwapObjectConstroller::OnSwapBegin(PointerEventData& data) {
  StopAutoMove();
  if (!_isMove || !_enable || _isDragProcessing) return;
  _isDragProcessing = true;
  _swapStartPos = ToLocal(data.position);
  _startDragTime = Engine::Time::realtimeSinceStartup();
  _isDrag = true;
}

void SwapObjectConstroller::OnSwapping(PointerEventData& data) {
  if (!_isDragProcessing || !_enable || !_isMove || _isScrolling) return;
  GameObject* current = _currentScrollObj.get();
  if (!current) return;
  const float diff = ToLocal(data.position).x - _swapStartPos.x;
  if (std::fabs(diff) < _startMoveSwapping) return;
  // The current object rests at 0, so the drag distance serves directly as its x. The clamp holds
  // it within one page: with edges at -800 and 800, a drag of -1000 stops at -800.
  PlaceX(current, std::clamp(diff, std::min(_leftPosX, _rightPosX), std::max(_leftPosX, _rightPosX)));
  _currentMoveDirection = diff <= 0 ? Direction::LEFT : Direction::RIGHT;
  if (updateSwapping) updateSwapping(data.delta);
  // At an end of a list that does not wrap, the current object moves alone and the side is not
  // brought in.
  if (IsLoop()) SwappingSideMember(true);
}

// Keeps the side exactly one page from the current object, on the side being uncovered: with a
// page of 800 and the current at -100, it stands at 700. The owner is asked to refill it only when
// it changes sides, not on every drag event.
void SwapObjectConstroller::SwappingSideMember(bool withSideUpdate) {
  GameObject* current = _currentScrollObj.get();
  if (!current) return;
  const bool left = _currentMoveDirection == Direction::LEFT;
  PlaceX(_sideScrollObj.get(), current->transform().localPosition.x + (left ? _scrollDiffPosX : -_scrollDiffPosX));
  const SideType wanted = left ? SideType::RIGHT : SideType::LEFT;
  bool changed = false;
  if (_currentSideType != wanted) {
    _currentSideType = wanted;
    changed = true;
  }
  if (withSideUpdate) UpdateSideMember(changed);
}

// Takes the neighbour of the current id, wrapping at the ends: for ids 1, 2, 3 with 1 current,
// LEFT gives 3 and RIGHT gives 2. A current id missing from the list counts as index 0.
void SwapObjectConstroller::UpdateSideMember(bool sideChanged) {
  if (_ids.empty()) return;
  const int last = static_cast<int>(_ids.size()) - 1;
  int i = GetIdIndex(_currentId);
  if (i < 0) i = 0;
  if (_currentSideType == SideType::LEFT) {
    _sideId = _ids[i == 0 ? last : i - 1];
  } else {
    _sideId = _ids[i == last ? 0 : i + 1];
  }
  if (!sideChanged) return;
  // Unused objects are recycled before the callback, so the owner can attach the one for `_sideId`
  // there without it being taken away again.
  for (int id : _ids)
    if (id != _currentId && id != _sideId) RecycleScrollObject(id);
  if (updateSideMember) updateSideMember(_sideId, _sideScrollObj.get());
}

void SwapObjectConstroller::OnSwapEnd(PointerEventData& data, float /*deltaX*/) {
  if (!_isDragProcessing || !_enable || !_isMove || _isScrolling) return;
  _isScrolling = true;
  // No page to turn to: the current object slides back to the centre and both ids stay.
  if (!IsLoop()) {
    Move(false);
    return;
  }
  const Direction direction = GetIsSwapDirection(ToLocal(data.position));
  if (_playSwitchSEId != 0) UISettings::PlaySE(_playSwitchSEId);

  GameObject* current = _currentScrollObj.get();
  GameObject* side = _sideScrollObj.get();
  if (current && side) {
    const float cx = current->transform().localPosition.x;
    const float sx = side->transform().localPosition.x;
    Handle<GameObject> chosen = _currentScrollObj;
    // A flick to the right brings in whatever stands on the left. With the current at 30 and the
    // side at -770, the side is chosen. Without a flick the object nearer to 0 wins: current at
    // -500 and side at 300 also switches.
    if (direction == Direction::RIGHT) {
      chosen = sx < cx ? _sideScrollObj : _currentScrollObj;
    } else if (direction == Direction::LEFT) {
      chosen = sx > cx ? _sideScrollObj : _currentScrollObj;
    } else {
      chosen = std::fabs(sx) < std::fabs(cx) ? _sideScrollObj : _currentScrollObj;
    }
    SetCurrentObject(chosen);
  }
  // Must follow the exchange of roles: a new current object at -770 has the other one to its
  // right.
  if (GameObject* now = _currentScrollObj.get())
    _currentSideType = now->transform().localPosition.x < 0 ? SideType::RIGHT : SideType::LEFT;
  Move(true);
  _isDrag = false;
  UpdateCurrentMember();
}

// Handles and ids are exchanged together, so each id stays with the object that shows it.
void SwapObjectConstroller::SetCurrentObject(const Handle<GameObject>& object) {
  if (object.get() == _currentScrollObj.get()) return;
  std::swap(_currentScrollObj, _sideScrollObj);
  std::swap(_currentId, _sideId);
}

// NONE does not cancel the gesture; it means no flick, and OnSwapEnd then decides by distance.
// With the defaults, -30 units in 0.2 s is LEFT, while the same in 0.5 s is NONE.
SwapObjectConstroller::Direction SwapObjectConstroller::GetIsSwapDirection(Vector2 endPosition) const {
  const float dx = endPosition.x - _swapStartPos.x;
  if (Engine::Time::realtimeSinceStartup() - _startDragTime > _startSwapTime) return Direction::NONE;
  if (std::fabs(dx) < _startSwapDistance) return Direction::NONE;
  if (dx > 0) return Direction::RIGHT;
  if (dx < 0) return Direction::LEFT;
  return Direction::NONE;
}

void SwapObjectConstroller::Move(bool withSide) {
  Handle<SwapObjectConstroller> self(this);
  const auto done = [self] {
    if (auto* c = self.get()) {
      c->_isScrolling = false;
      c->_isDragProcessing = false;
    }
  };
  GameObject* current = _currentScrollObj.get();
  // The flags are cleared here too, since no tween will do it and later gestures would stay
  // blocked.
  if (!current) {
    done();
    return;
  }
  if (withSide) {
    if (GameObject* side = _sideScrollObj.get()) {
      // The side leaves by the edge it is already nearer to, so it does not cross the view.
      const float to = side->transform().localPosition.x > 0 ? _rightPosX : _leftPosX;
      Engine::Tweens::Move(side, {to, _fixedLocalPositionY, _fixedLocalPositionZ}, _moveAnimationTime)
          .SetEase(Engine::Ease::OutCubic);
    }
  }
  // Both moves take the same time; the current one's end ends the settle.
  Engine::Tweens::Move(current, {0, _fixedLocalPositionY, _fixedLocalPositionZ}, _moveAnimationTime)
      .SetEase(Engine::Ease::OutCubic)
      .OnComplete(done);
}

void SwapObjectConstroller::UpdateCurrentMember() {
  StartAutoMove();
  if (updateCurrentMember) updateCurrentMember(_currentId, _currentScrollObj.get());
}

// Plays a flick in code: it nudges the current object, places the side and hands the new position
// to OnSwapEnd. The auto-move timer uses the same path.
void SwapObjectConstroller::OnClickButtonMove(Direction direction) {
  if (!_isMove || !_enable || _isScrolling) return;
  _currentMoveDirection = direction;
  if (!IsLoop()) return;
  GameObject* current = _currentScrollObj.get();
  if (!current) return;
  _startDragTime = Engine::Time::realtimeSinceStartup();
  _swapStartPos = ToLocal(ToScreen(current));
  // Ten units beyond the flick distance, 20 with the default, so the nudge counts as a flick and
  // not as a short drag.
  const float shift = _startSwapDistance + 10;
  PlaceX(current, current->transform().localPosition.x + (direction == Direction::LEFT ? -shift : shift));
  PointerEventData data;
  data.position = ToScreen(current);
  // OnSwapEnd ignores calls without this flag.
  _isDragProcessing = true;
  SwappingSideMember(true);
  OnSwapEnd(data, 0);
}

// Jumps without animation and does not check `id` against the list. Passing true makes the side
// refill even though it has not changed sides.
void SwapObjectConstroller::SelectId(int id) {
  _currentId = id;
  UpdateCurrentMember();
  UpdateSideMember(true);
}

// The timeout is armed for one move at a time, and UpdateCurrentMember arms the next after a page
// change. Stopping first keeps two timers from running together. Without wrapping, the chain ends
// at the last id in the direction of travel.
void SwapObjectConstroller::StartAutoMove() {
  if (!autoMove || !_enable) return;
  StopAutoMove();
  Handle<SwapObjectConstroller> self(this);
  _actionCtrl = TimerManager::SetTimeout(
      [self] {
        if (auto* c = self.get()) c->OnClickButtonMove(c->autoMoveDirection);
      },
      autoMoveTime);
}

void SwapObjectConstroller::StopAutoMove() {
  TimerManager::ClearTimeout(_actionCtrl);
  _actionCtrl = {};
}

// `_scrollObjects` runs parallel to the ids: the object at index 2 belongs to the third id. An
// unknown id, or one beyond the end of the shorter list, gives null.
GameObject* SwapObjectConstroller::AttachScrollObject(int id, GameObject* parent) {
  const int i = GetIdIndex(id);
  if (_scrollObjects.empty() || i < 0 || i >= static_cast<int>(_scrollObjects.size())) return nullptr;
  GameObject* object = _scrollObjects[i].get();
  if (object) object->SetParent(parent, false);
  return object;
}

void SwapObjectConstroller::RecycleScrollObject(int id) {
  const int i = GetIdIndex(id);
  if (_scrollObjects.empty() || i < 0 || i >= static_cast<int>(_scrollObjects.size())) return;
  if (GameObject* object = _scrollObjects[i].get()) object->SetParent(_recycleParentSceneObject.get(), false);
}

// Finds the first match, so a repeated id would always resolve to its earlier place; ids should be
// unique.
int SwapObjectConstroller::GetIdIndex(int id) const {
  const auto it = std::find(_ids.begin(), _ids.end(), id);
  return it == _ids.end() ? -1 : static_cast<int>(it - _ids.begin());
}

void SwapObjectConstroller::PlaceX(GameObject* object, float x) const {
  if (object) object->transform().localPosition = {x, _fixedLocalPositionY, _fixedLocalPositionZ};
}

Vector2 SwapObjectConstroller::ToScreen(const GameObject* object) const {
  return Engine::WorldToScreenPoint(Engine::RootCanvasOf(object), object->position());
}

// Finds how many pixels one local unit covers by projecting the origin and a point one world unit
// to its right. If these land at 400 and 402 and the scale is 0.5, a unit is 1 pixel and screen x
// 430 becomes 30. The horizontal measure serves both axes. With no parent object set, the screen
// point is returned unchanged.
Vector2 SwapObjectConstroller::ToLocal(Vector2 screen) const {
  const GameObject* space = _parentSceneObject.get();
  if (!space) return screen;
  const Engine::Canvas* canvas = Engine::RootCanvasOf(space);
  const Vector3 origin = space->position();
  const Vector2 at = Engine::WorldToScreenPoint(canvas, origin);
  const Vector2 unit = Engine::WorldToScreenPoint(canvas, origin + Vector3{1, 0, 0});
  const Vector3 scale = space->lossyScale();
  // A collapsed canvas or rectangle maps every point onto its origin.
  const float pxPerUnitX = (unit.x - at.x) * scale.x;
  const float pxPerUnitY = (unit.x - at.x) * scale.y;
  return {pxPerUnitX == 0 ? 0 : (screen.x - at.x) / pxPerUnitX, pxPerUnitY == 0 ? 0 : (screen.y - at.y) / pxPerUnitY};
}

}  // namespace Velmo::UI

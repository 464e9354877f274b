// SwapObjectConstroller (the name is spelt so): a horizontal carousel that
// pages through a list of ids with two display objects. The current object
// rests at x 0, the side object waits just outside on the left or the right
// and is filled with the neighbouring id when needed. A drag, a flick or an
// arrow press moves the current object; at the end of the gesture the
// carousel decides whether it switches, settles both objects into place,
// swaps their roles and tells the owner which id each object now shows.
//
// A gesture switches when it is a flick (at most `_startSwapTime` seconds of
// real time and at least `_startSwapDistance` units sideways) or, when
// slower, when the other object ends nearer to the centre. It can wrap
// around (`isLoop`), advance by itself (`autoMove`, on the timer host, so
// in game time) and play a sound on each switch (`playSwitchSEId`).
//
//   carousel->initMembers = [](int cur, int side, GameObject* c, GameObject* s) { ... };
//   carousel->updateCurrentMember = ...; carousel->updateSideMember = ...;
//   carousel->Initialize(ids, 0);
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/event_system.h"
#include "ui/swap_object_delegate.h"

namespace Velmo::UI {

class SwapObjectConstroller : public Engine::ComponentBase<SwapObjectConstroller> {
 public:
  enum class Direction { NONE = 0, LEFT = 1, RIGHT = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(Direction, NONE, LEFT, RIGHT)
  enum class SideType { LEFT = 0, RIGHT = 1 };

  using MemberAction = std::function<void(int id, Engine::GameObject* object)>;
  using InitAction =
      std::function<void(int currentId, int sideId, Engine::GameObject* current, Engine::GameObject* side)>;

  static void RegisterLayoutType();

  void Initialize(std::vector<int> ids, int initialIndex);
  void OnClickButtonMove(Direction direction);
  void SelectId(int id);
  void SelectScrollObject(int id) { SelectId(id); }
  void SetEnable(bool enable) { _enable = enable; }
  void StartAutoMove();
  void StopAutoMove();
  Engine::GameObject* AttachScrollObject(int id, Engine::GameObject* parent);
  void RecycleScrollObject(int id);
  int GetIdIndex(int id) const;

  // The gesture entry points the delegates are wired to.
  void OnSwapBegin(Engine::PointerEventData& data);
  void OnSwapping(Engine::PointerEventData& data);
  void OnSwapEnd(Engine::PointerEventData& data, float deltaX);

  const std::vector<Engine::Handle<Engine::GameObject>>& scrollObjects() const { return _scrollObjects; }
  Engine::GameObject* currentScrollObj() const { return _currentScrollObj.get(); }
  Engine::GameObject* sideScrollObj() const { return _sideScrollObj.get(); }
  int playSwitchSEId() const { return _playSwitchSEId; }
  void set_playSwitchSEId(int se) { _playSwitchSEId = se; }
  int currentId() const { return _currentId; }
  int sideId() const { return _sideId; }
  bool isInitialize() const { return _isInitialize; }
  bool isScrolling() const { return _isScrolling; }
  bool isMove() const { return _isMove; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

  // Layout settings.
  float _startSwapTime = 0.3f;
  float _startSwapDistance = 10;
  float _moveAnimationTime = 0.3f;
  float _startMoveSwapping = 0.01f;
  Engine::Handle<Engine::GameObject> _scrollObject0;
  Engine::Handle<Engine::GameObject> _scrollObject1;
  Engine::Handle<Engine::GameObject> _centerPos;
  Engine::Handle<Engine::GameObject> _leftPos;
  Engine::Handle<Engine::GameObject> _parentSceneObject;
  Engine::Handle<Engine::GameObject> _recycleParentSceneObject;
  std::vector<Engine::Handle<Engine::GameObject>> _scrollObjects;
  std::vector<Engine::Handle<SwapObjectDelegate>> _swapObjectDelegate;
  bool isLoop = false;
  bool autoMove = false;
  Direction autoMoveDirection = Direction::LEFT;
  float autoMoveTime = 0;

  // The owner's callbacks.
  MemberAction updateSideMember;
  MemberAction updateCurrentMember;
  std::function<void(Engine::Vector2 delta)> updateSwapping;
  MemberAction updateEnabled;
  InitAction initMembers;

 protected:
  void OnEnable() override;
  void OnDestroy() override { StopAutoMove(); }

 private:
  bool IsLoop() const;
  void SwappingSideMember(bool withSideUpdate);
  void UpdateSideMember(bool sideChanged);
  void UpdateCurrentMember();
  Direction GetIsSwapDirection(Engine::Vector2 endPosition) const;
  void Move(bool withSide);
  void SetCurrentObject(const Engine::Handle<Engine::GameObject>& object);
  void PlaceX(Engine::GameObject* object, float x) const;
  // A screen point in the local space of `_parentSceneObject`.
  Engine::Vector2 ToLocal(Engine::Vector2 screen) const;
  Engine::Vector2 ToScreen(const Engine::GameObject* object) const;

  std::vector<int> _ids;
  Engine::Handle<Engine::GameObject> _currentScrollObj;
  Engine::Handle<Engine::GameObject> _sideScrollObj;
  float _leftPosX = 0;
  float _centerPosX = 0;
  float _rightPosX = 0;
  float _scrollDiffPosX = 0;
  double _startDragTime = 0;
  float _fixedLocalPositionY = 0;
  float _fixedLocalPositionZ = 0;
  Engine::Vector2 _swapStartPos{};
  bool _isInitialize = false;
  bool _isScrolling = false;
  bool _isDrag = false;
  bool _isMove = false;
  Direction _currentMoveDirection = Direction::LEFT;
  Engine::RoutineHandle _actionCtrl;
  bool _enable = true;
  bool _isDragProcessing = false;
  int _playSwitchSEId = 0;
  SideType _currentSideType = SideType::RIGHT;
  int _sideId = 0;
  int _currentId = 0;
};

}  // namespace Velmo::UI

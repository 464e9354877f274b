// An enum-keyed state machine driven from outside, one Update per step.
// States change only through ChangeState: exit of the old state, then enter
// of the new one, with Current already giving the new state inside enter.
#pragma once

#include <functional>
#include <map>
#include <memory>

namespace Velmo::Util {

class StateFunction {
 public:
  using Method = std::function<void()>;

  StateFunction(Method executeMethod = {}, Method enterMethod = {}, Method exitMethod = {})
      : _updateMethod(std::move(executeMethod)),
        _enterMethod(std::move(enterMethod)),
        _exitMethod(std::move(exitMethod)) {}

  void Update() const {
    if (_updateMethod) _updateMethod();
  }
  void Enter() const {
    if (_enterMethod) _enterMethod();
  }
  void Exit() const {
    if (_exitMethod) _exitMethod();
  }

 private:
  Method _updateMethod;
  Method _enterMethod;
  Method _exitMethod;
};

template <class T>
class StateMachine {
 public:
  explicit StateMachine(const std::map<T, StateFunction>& stateMachineTable) {
    for (const auto& [key, func] : stateMachineTable) AddState(key, func);
  }
  StateMachine(const std::map<T, StateFunction>& stateMachineTable, T defaultState) : StateMachine(stateMachineTable) {
    auto it = _stateTable.find(defaultState);
    if (it == _stateTable.end()) return;
    _currentState = defaultState;
    _currentFunction = it->second;
    _currentFunction->Enter();
  }

  T Current() const { return _currentState; }

  void Update() {
    if (auto f = _currentFunction) f->Update();
  }

  // A state outside the table is ignored. Without a current state there is
  // no exit callback to run.
  void ChangeState(T state) {
    auto it = _stateTable.find(state);
    if (it == _stateTable.end()) return;
    std::shared_ptr<const StateFunction> next = it->second;
    if (auto f = _currentFunction) f->Exit();
    _currentState = state;
    _currentFunction = next;
    next->Enter();
  }

  void AddState(T key, StateFunction func) {
    _stateTable.try_emplace(key, std::make_shared<const StateFunction>(std::move(func)));
  }
  void RemoveState(T key) { _stateTable.erase(key); }
  int Count() const { return static_cast<int>(_stateTable.size()); }
  bool IsExistState(T state) const { return _stateTable.count(state) != 0; }

 private:
  T _currentState{};
  // Shared so that a state removed while current can still finish its calls.
  std::shared_ptr<const StateFunction> _currentFunction;
  std::map<T, std::shared_ptr<const StateFunction>> _stateTable;
};

}  // namespace Velmo::Util

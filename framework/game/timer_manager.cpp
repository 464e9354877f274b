#include "framework/game/timer_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

using namespace Velmo::Engine;

Handle<TimerManager>& TimerManager::timer() {
  static Handle<TimerManager> held;
  return held;
}

TimerManager* TimerManager::GetTimer() {
  if (TimerManager* t = timer().get()) return t;
  GameObject* object = GameObject::Create("TimerManager");
  TimerManager* t = object->AddComponent<TimerManager>();
  Runtime::Current().DontDestroyOnLoad(object);
  timer() = t;
  return t;
}

RoutineHandle TimerManager::SetTimeout(std::function<void()> action, float waitTime) {
  return GetTimer()->_SetTimeout(std::move(action), waitTime);
}

void TimerManager::ClearTimeout(const RoutineHandle& handle) {
  if (!handle) return;
  if (TimerManager* t = timer().get()) t->_ClearTimeout(handle);
}

void TimerManager::WaitFrame(std::function<void()> callback) { GetTimer()->_WaitFrame(std::move(callback)); }

RoutineHandle TimerManager::_SetTimeout(std::function<void()> action, float waitTime) {
  return StartRoutine(DelayMethod(Handle<TimerManager>(this), waitTime, std::move(action)));
}

void TimerManager::_ClearTimeout(const RoutineHandle& handle) {
  if (handle) StopRoutine(handle);
}

void TimerManager::_WaitFrame(std::function<void()> callback) { StartRoutine(EndOfFrame(std::move(callback))); }

Routine TimerManager::DelayMethod(Handle<TimerManager> self, float waitTime, std::function<void()> action) {
  if (waitTime <= 0) {
    if (action) action();
    co_return;
  }
  float elapsed = 0;
  while (elapsed < waitTime) {
    TimerManager* t = self.get();
    if (t && !t->_isPause) elapsed += static_cast<float>(Time::deltaTime());
    co_await NextFrame();
  }
  if (action) action();
}

Routine TimerManager::EndOfFrame(std::function<void()> callback) {
  co_await WaitForEndOfFrame();
  if (callback) callback();
}

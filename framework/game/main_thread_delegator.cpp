/*
 * Runs registered callbacks once per Update, grouped by identifier. Plain add and remove requests
 * wait in a queue that the next Update carries out before its walk, while the "Immediately" forms
 * edit the table at once. During a walk, additions are parked in the entry and removed callbacks
 * are kept alive until EndWalk. Routines for other classes are started and stopped here too.
 */
#include "framework/game/main_thread_delegator.h"

#include "engine/core/runtime.h"
#include "engine/crypto/guid.h"

namespace Velmo::Game {

std::string MainThreadDelegator::AddUpdateEvent(MainThreadDelegatorUpdate update) {
  std::string id = CreateGUID();
  AddUpdateEvent(id, std::move(update));
  return id;
}

// Shares one queue with removals, so requests are carried out in the order they were made.
void MainThreadDelegator::AddUpdateEvent(const std::string& identifier, MainThreadDelegatorUpdate update) {
  _controllers.push_back(std::make_unique<AddController>(identifier, std::move(update)));
}

void MainThreadDelegator::RemoveUpdateEvent(const std::string& identifier) {
  _controllers.push_back(std::make_unique<RemoveController>(identifier));
}

// An identifier can hold several callbacks, which run in the order added. Those added during a
// walk first run in the next Update.
void MainThreadDelegator::AddUpdateEventImmediately(const std::string& identifier, MainThreadDelegatorUpdate update) {
  if (auto it = _index.find(identifier); it != _index.end()) {
    Entry& e = _updateEvents[it->second];
    if (_walking) {
      if (e.added.empty()) _addedInWalk.push_back(it->second);
      e.added.push_back(std::move(update));
    } else {
      e.updates.push_back(std::move(update));
    }
    return;
  }
  size_t slot;
  if (!_freeSlots.empty()) {
    // Callbacks run in slot order, not by age: with A, B and C in slots 0 to 2, removing A and
    // adding D puts D in slot 0, ahead of B.
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    slot = _updateEvents.size();
    _updateEvents.emplace_back();
  }
  Entry& e = _updateEvents[slot];
  e.identifier = identifier;
  e.updates.clear();
  e.added.clear();
  if (_walking) {
    e.added.push_back(std::move(update));
    _addedInWalk.push_back(slot);
  } else {
    e.updates.push_back(std::move(update));
  }
  e.used = true;
  _index[identifier] = slot;
}

void MainThreadDelegator::RemoveUpdateEventImmediately(const std::string& identifier) {
  auto it = _index.find(identifier);
  if (it == _index.end()) return;
  Entry& e = _updateEvents[it->second];
  e.used = false;
  if (_walking) {
    // The walk may be inside one of these callbacks.
    _removedInWalk.push_back(std::move(e.updates));
    // Moving the vector hands over its buffer, so the running callback stays at its address. The
    // entry must be left empty here, so that the walk finds no more callbacks under it.
    e.updates = {};
  } else {
    e.updates.clear();
  }
  e.added.clear();
  e.identifier.clear();
  _freeSlots.push_back(it->second);
  _index.erase(it);
}

// Lists identifiers in slot order; requests still in the queue do not show.
std::vector<std::string> MainThreadDelegator::UpdateEventIdentifiers() const {
  std::vector<std::string> out;
  for (const Entry& e : _updateEvents)
    if (e.used) out.push_back(e.identifier);
  return out;
}

bool MainThreadDelegator::ContainsIdentifier(const std::string& identifier) const {
  return _index.count(identifier) != 0;
}

std::string MainThreadDelegator::CreateGUID() const {
  std::string id;
  do {
    // The random source failing is not recoverable here; an empty id would
    // collide, so fall back to a counter that cannot.
    auto guid = Engine::NewGuidString(Engine::GuidFormat::D);
    id = guid ? *guid : "fallback-" + std::to_string(++_fallbackIds);
  } while (ContainsIdentifier(id));
  return id;
}

void MainThreadDelegator::Update() {
  if (!_controllers.empty()) {
    // The queue is taken out first, so a request made while these are carried out lands in the
    // emptied member and waits for the next Update.
    auto pending = std::move(_controllers);
    _controllers.clear();
    for (auto& op : pending) op->Controll(*this);
  }
  // The entry is looked up again after every call: an immediate edit from
  // inside a callback may move the table (the callbacks themselves stay
  // where they are, see `_walking`).
  _walking = true;
  for (size_t i = 0; i < _updateEvents.size(); ++i) {  // NOLINT(modernize-loop-convert): a callback may move the table
    for (size_t k = 0; k < _updateEvents[i].updates.size(); ++k) {  // NOLINT(modernize-loop-convert): as above
      const auto& fn = _updateEvents[i].updates[k];
      if (fn) Engine::Runtime::Guard(fn);
    }
  }
  EndWalk();
}

void MainThreadDelegator::EndWalk() {
  _walking = false;
  for (size_t slot : _addedInWalk) {
    Entry& e = _updateEvents[slot];
    for (auto& update : e.added) e.updates.push_back(std::move(update));
    // A slot can be listed twice, when an entry added in the walk is removed and its slot reused
    // in the same walk. Clearing here makes the second pass find nothing.
    e.added.clear();
  }
  _addedInWalk.clear();
  // The removed callbacks are destroyed only now, when none of them can still be running in the
  // walk.
  _removedInWalk.clear();
}

Engine::RoutineHandle MainThreadDelegator::StartRoutine(Engine::Routine routine) {
  // The Component:: qualifier is needed; without it this method would call itself.
  return Component::StartRoutine(std::move(routine));
}

void MainThreadDelegator::StopRoutine(const Engine::RoutineHandle& handle) { Component::StopRoutine(handle); }

// A wait of 0 or less runs the action in the routine's first step, with no suspension.
Engine::Routine MainThreadDelegator::DelayMethod(std::function<void()> action, float waitTime) {
  if (waitTime <= 0) {
    if (action) action();
    co_return;
  }
  co_await Engine::WaitForSeconds(waitTime);
  if (action) action();
}

}  // namespace Velmo::Game

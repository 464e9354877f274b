// The per-frame callback host: plain objects register callbacks under string
// identifiers and get called once per frame from the host's Update. Adds and
// removals are queued and applied at the start of the host's next step, so
// callbacks may register and unregister freely; an object can therefore be
// gone while its callback is still registered or still waiting to be, so a
// callback reaches its object through a liveness watch, handle or weak
// pointer. The immediate forms may also run during the walk: a removal
// stops what it removes from running further in that walk, an addition runs
// from the next step, and the callback that is running stays whole until it
// returns. The host also runs routines that must survive page changes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"
#include "framework/util/singleton_component.h"

namespace Velmo::Game {

// One per-frame callback. Several registered under one identifier are
// combined and run in the order in which they were registered.
using MainThreadDelegatorUpdate = std::function<void()>;

class MainThreadDelegator : public Util::SingletonComponent<MainThreadDelegator> {
 public:
  // One queued operation on the callback table.
  class IEventListController {
   public:
    virtual ~IEventListController() = default;
    virtual void Controll(MainThreadDelegator& delegtor) = 0;
  };
  class AddController : public IEventListController {
   public:
    AddController(std::string identifier, MainThreadDelegatorUpdate update)
        : _identifier(std::move(identifier)), _update(std::move(update)) {}
    void Controll(MainThreadDelegator& delegtor) override { delegtor.AddUpdateEventImmediately(_identifier, _update); }

   private:
    std::string _identifier;
    MainThreadDelegatorUpdate _update;
  };
  class RemoveController : public IEventListController {
   public:
    explicit RemoveController(std::string identifier) : _identifier(std::move(identifier)) {}
    void Controll(MainThreadDelegator& delegtor) override { delegtor.RemoveUpdateEventImmediately(_identifier); }

   private:
    std::string _identifier;
  };

  // Queued forms: take effect at the start of the next step.
  std::string AddUpdateEvent(MainThreadDelegatorUpdate update);
  void AddUpdateEvent(const std::string& identifier, MainThreadDelegatorUpdate update);
  void RemoveUpdateEvent(const std::string& identifier);
  // Immediate forms, used by the queued operations.
  void AddUpdateEventImmediately(const std::string& identifier, MainThreadDelegatorUpdate update);
  void RemoveUpdateEventImmediately(const std::string& identifier);

  std::vector<std::string> UpdateEventIdentifiers() const;
  bool ContainsIdentifier(const std::string& identifier) const;
  std::string CreateGUID() const;

  // Routines on the host's object, which lives for the whole run.
  Engine::RoutineHandle StartRoutine(Engine::Routine routine);
  void StopRoutine(const Engine::RoutineHandle& handle);
  // Not started: calls `action` at once when started with a wait of 0 or
  // less, otherwise after `waitTime` seconds of game time.
  static Engine::Routine DelayMethod(std::function<void()> action, float waitTime);

 protected:
  void Update() override;

 private:
  struct Entry {
    std::string identifier;
    std::vector<MainThreadDelegatorUpdate> updates;  // combined callbacks
    // Added during the walk under way; joins `updates` after it.
    std::vector<MainThreadDelegatorUpdate> added;
    bool used = false;
  };

  // Folds what was added during the walk into the table and frees what was
  // removed during it.
  void EndWalk();

  // The table keeps the order of registration; a slot freed by a removal is
  // taken by the next registration.
  std::vector<Entry> _updateEvents;
  std::unordered_map<std::string, size_t> _index;
  std::vector<size_t> _freeSlots;
  // While the walk runs, nothing it may be calling is moved or freed: an
  // addition waits in its entry's `added`, a removal hands the callbacks
  // it drops to `_removedInWalk`.
  bool _walking = false;
  std::vector<size_t> _addedInWalk;
  std::vector<std::vector<MainThreadDelegatorUpdate>> _removedInWalk;
  std::vector<std::unique_ptr<IEventListController>> _controllers;
  mutable uint64_t _fallbackIds = 0;
};

}  // namespace Velmo::Game

// Runs asynchronous steps strictly one after another, each telling the
// scheduler when it is done, then a final callback. The login bonus page
// builds its sequence of presentations with it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "framework/util/liveness.h"

namespace Common::Queue {

class IQueueObject {
 public:
  virtual ~IQueueObject() = default;
  // Starts the step; `callback` is called once when it has finished.
  virtual void Execute(std::function<void()> callback) = 0;
};

class QueueScheduler {
 public:
  void AddQueue(std::shared_ptr<IQueueObject> queue) { _queueList.push_back(std::move(queue)); }
  void AddQueue(const std::vector<std::shared_ptr<IQueueObject>>& queues) {
    for (const auto& q : queues) _queueList.push_back(q);
  }
  int Count() const { return static_cast<int>(_queueList.size()); }

  // Starts the next step with a completion that goes on with the one after.
  void Run(std::function<void()> callback = {}) { StartNext(std::move(callback), true); }

  // Starts exactly one step; the sequence does not go on by itself.
  void Next(std::function<void()> callback = {}) { StartNext(std::move(callback), false); }

 private:
  void StartNext(std::function<void()> callback, bool goOn) {
    if (callback) _callback = std::move(callback);
    if (_queueList.empty()) {
      // A copy: the final callback may drop this scheduler.
      if (auto onDone = _callback) onDone();
      return;
    }
    auto step = std::move(_queueList.front());
    _queueList.pop_front();
    if (goOn) {
      // The owner may drop the scheduler while the step is out; the step
      // finishing later then goes on with nothing.
      step->Execute([this, alive = _liveness.watch()] {
        if (alive) Run();
      });
    } else {
      step->Execute([] {});
    }
  }

  std::deque<std::shared_ptr<IQueueObject>> _queueList;
  std::function<void()> _callback;
  Velmo::Util::Liveness _liveness;
};

}  // namespace Common::Queue

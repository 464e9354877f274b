#include "framework/util/order_update_executer.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "framework/game/main_thread_delegator.h"

namespace Velmo::Util {

// The host applies the registration at the start of its next step, and the
// removal the same way: an executer dropped before that step (or during a
// walk that has still to reach it) leaves a callback behind for one step, so
// the callback asks whether the executer is still there before stepping it.
OrderUpdateExecuter::OrderUpdateExecuter() {
  _identifier = Game::MainThreadDelegator::instance().AddUpdateEvent([this, alive = _liveness.watch()] {
    if (alive) OnUpdate();
  });
}

OrderUpdateExecuter::~OrderUpdateExecuter() {
  if (Engine::Runtime::HasCurrent() && Game::MainThreadDelegator::exists())
    Game::MainThreadDelegator::instance().RemoveUpdateEvent(_identifier);
}

void OrderUpdateExecuter::AddRequest(std::shared_ptr<OrderUpdateRequest> request) {
  if (!request) return;
  const int priority = request->priority;
  _waitingRequests.push_back(std::move(request));
  if (priority != 0) {
    std::stable_sort(_waitingRequests.begin(), _waitingRequests.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
  }
}

void OrderUpdateExecuter::ClearUpdateRequest() {
  _updatingRequests.clear();
  ++_clears;
}

void OrderUpdateExecuter::ClearAll() {
  _waitingRequests.clear();
  _updatingRequests.clear();
  ++_clears;
}

void OrderUpdateExecuter::OnUpdate() {
  if (_walking) return;
  const Liveness::Watch alive = _liveness.watch();
  _walking = true;
  if (ExecuteUpdate() && !_isStopUpdateRequest) UpdateRequest();
  if (alive) _walking = false;
}

void OrderUpdateExecuter::PollNow() {
  if (_walking) return;
  const Liveness::Watch alive = _liveness.watch();
  _walking = true;
  ExecuteUpdate();
  if (alive) _walking = false;
}

void OrderUpdateExecuter::StartWaitingNow() {
  if (_walking || _isStopUpdateRequest) return;
  const Liveness::Watch alive = _liveness.watch();
  _walking = true;
  UpdateRequest();
  if (alive) _walking = false;
}

// A poll or an enter action may drop the executer (its owner's work ends):
// after every call out, the step looks whether there is still an executer
// to go on with.
bool OrderUpdateExecuter::ExecuteUpdate() {
  const Liveness::Watch alive = _liveness.watch();
  const uint64_t clears = _clears;
  for (size_t i = _updatingRequests.size(); i-- > 0;) {
    if (i >= _updatingRequests.size()) continue;
    std::shared_ptr<OrderUpdateRequest> request = _updatingRequests[i];
    bool keep = false;
    if (request->action) {
      Engine::Runtime::Guard([&] { keep = request->action(request->param); });
      if (!alive) return false;
    }
    // A poll that cleared the queue ends this walk: nothing of the old
    // active list is touched again.
    if (_clears != clears) return true;
    if (!keep) {
      auto it = std::find(_updatingRequests.begin(), _updatingRequests.end(), request);
      if (it != _updatingRequests.end()) _updatingRequests.erase(it);
    }
  }
  return true;
}

void OrderUpdateExecuter::UpdateRequest() {
  if (_waitingRequests.empty()) return;
  const int active = static_cast<int>(_updatingRequests.size());
  if (active >= _maxUpdate) return;
  const Liveness::Watch alive = _liveness.watch();
  const int free = _maxUpdate - active;
  for (int slot = 0; slot < free && !_waitingRequests.empty(); ++slot) {
    std::shared_ptr<OrderUpdateRequest> request = _waitingRequests.front();
    _waitingRequests.erase(_waitingRequests.begin());
    _updatingRequests.push_back(request);
    if (request->enterAction) {
      Engine::Runtime::Guard([&] { request->enterAction(request->param); });
      if (!alive) return;
    }
  }
}

}  // namespace Velmo::Util

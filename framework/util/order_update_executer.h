// A queue of requests stepped once per frame by the frame-callback host:
// waiting requests by ascending priority, at most `maxUpdate` active, each
// active one polled every frame until its poll says it is done. The API
// request queue (one active) and the download queue (several) are both one.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/util/liveness.h"

namespace Velmo::Util {

class OrderUpdateRequest {
 public:
  int priority = 0;  // lower values start first
  // Called once when the request becomes active; may be empty.
  std::function<void(std::any&)> enterAction;
  // The per-frame poll: true keeps the request active. A request without a
  // poll ends at its first poll.
  std::function<bool(std::any&)> action;
  std::any param;
};

class OrderUpdateExecuter {
 public:
  // Registers the executer's step with the frame-callback host.
  OrderUpdateExecuter();
  ~OrderUpdateExecuter();
  OrderUpdateExecuter(const OrderUpdateExecuter&) = delete;
  OrderUpdateExecuter& operator=(const OrderUpdateExecuter&) = delete;

  // Appends the request; a non-zero priority re-sorts the waiting list.
  void AddRequest(std::shared_ptr<OrderUpdateRequest> request);

  int maxUpdate() const { return _maxUpdate; }
  void set_maxUpdate(int value) { _maxUpdate = value; }
  bool isStopUpdateRequest() const { return _isStopUpdateRequest; }
  void set_isStopUpdateRequest(bool value) { _isStopUpdateRequest = value; }

  void ClearUpdateRequest();
  void ClearAll();

  const std::vector<std::shared_ptr<OrderUpdateRequest>>& waitingRequests() const { return _waitingRequests; }
  const std::vector<std::shared_ptr<OrderUpdateRequest>>& updatingRequests() const { return _updatingRequests; }
  const std::string& identifier() const { return _identifier; }

  // One step; the host calls it once per frame.
  void OnUpdate();

  // The step's two halves on demand, for an owner that learns between
  // frames that an active request has ended: PollNow drops the active
  // requests whose poll says they are done, StartWaitingNow fills the free
  // slots (unless stopped). Both do nothing while a step or one of them is
  // under way (a call from a poll or an enter action): that walk is left to
  // finish its own work.
  void PollNow();
  void StartWaitingNow();

 private:
  // False when a poll dropped the executer itself.
  bool ExecuteUpdate();
  void UpdateRequest();

  int _maxUpdate = 5;
  bool _isStopUpdateRequest = false;
  std::vector<std::shared_ptr<OrderUpdateRequest>> _waitingRequests;
  std::vector<std::shared_ptr<OrderUpdateRequest>> _updatingRequests;
  std::string _identifier;
  // Bumped by every clear, so a step notices a clear made by its own polls.
  uint64_t _clears = 0;
  // A step or one of its halves is walking the lists.
  bool _walking = false;
  Liveness _liveness;
};

}  // namespace Velmo::Util

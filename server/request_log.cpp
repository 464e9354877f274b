/*
 * Keeps the exchange records in one deque behind one mutex: Add appends at the back and trims from
 * the front, and readers get copies made under the lock.
 */
#include "server/request_log.h"

namespace Velmo::Server {

void RequestLog::SetCapacity(std::size_t capacity) {
  std::lock_guard lock(mutex_);
  capacity_ = capacity;
  TrimLocked();
}

std::size_t RequestLog::Capacity() const {
  std::lock_guard lock(mutex_);
  return capacity_;
}

void RequestLog::Add(RequestRecord record) {
  {
    std::lock_guard lock(mutex_);
    records_.push_back(std::move(record));
    TrimLocked();
  }
  // Sent after the inner scope has freed the mutex, so a woken waiter can take it at once.
  added_.notify_all();
}

bool RequestLog::WaitForSize(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  // A count above the capacity can't be reached; the call then waits out the limit and returns
  // false.
  return added_.wait_for(lock, limit, [&] { return records_.size() >= count; });
}

// The caller must hold the mutex. A capacity of 0 empties the deque.
void RequestLog::TrimLocked() {
  while (records_.size() > capacity_) records_.pop_front();
}

std::vector<RequestRecord> RequestLog::Entries() const {
  std::lock_guard lock(mutex_);
  return {records_.begin(), records_.end()};
}

std::size_t RequestLog::Size() const {
  std::lock_guard lock(mutex_);
  return records_.size();
}

RequestRecord RequestLog::Last() const {
  std::lock_guard lock(mutex_);
  return records_.empty() ? RequestRecord{} : records_.back();
}

void RequestLog::Clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

}  // namespace Velmo::Server

// The latest records a server answered, in arrival order, for tests to read.
// Only the last `Capacity()` are kept, so a long-running server does not
// grow without bound. Written by the worker threads, read from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace Velmo::Server {

template <class Record>
class BoundedLog {
 public:
  static constexpr std::size_t kDefaultCapacity = 1000;

  explicit BoundedLog(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  // Drops the oldest records beyond the new capacity.
  void SetCapacity(std::size_t capacity) {
    std::lock_guard lock(mutex_);
    capacity_ = capacity;
    TrimLocked();
  }
  std::size_t Capacity() const {
    std::lock_guard lock(mutex_);
    return capacity_;
  }

  void Add(Record record) {
    {
      std::lock_guard lock(mutex_);
      records_.push_back(std::move(record));
      TrimLocked();
    }
    added_.notify_all();
  }
  std::vector<Record> Entries() const {
    std::lock_guard lock(mutex_);
    return {records_.begin(), records_.end()};
  }
  std::size_t Size() const {
    std::lock_guard lock(mutex_);
    return records_.size();
  }
  // The latest record, or an empty one when nothing was logged yet.
  Record Last() const {
    std::lock_guard lock(mutex_);
    return records_.empty() ? Record{} : records_.back();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
  }
  // Lets a test wait, without sleeping, for records a worker thread is still
  // to write (a stalled request once it is let go): true once at least
  // `count` are kept. The limit only keeps a broken test from hanging.
  bool WaitForSize(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return added_.wait_for(lock, limit, [&] { return records_.size() >= count; });
  }

 private:
  void TrimLocked() {
    while (records_.size() > capacity_) records_.pop_front();
  }

  mutable std::mutex mutex_;
  mutable std::condition_variable added_;
  std::size_t capacity_;
  std::deque<Record> records_;
};

}  // namespace Velmo::Server

#include "engine/io/background_sync.h"

#include <unistd.h>

#include <system_error>
#include <utility>

namespace Velmo::Engine {

BackgroundSync& BackgroundSync::Default() {
  static BackgroundSync sync;
  return sync;
}

BackgroundSync::~BackgroundSync() {
  if (thread_ == nullptr) return;
  if (owner_ != ::getpid()) {
    (void)thread_.release();  // a forked child's copy names a thread it does not have
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_->join();
}

void BackgroundSync::Submit(SyncBatch&& batch) {
  if (batch.empty()) return;
  std::unique_lock lock(mutex_);
  if (thread_ == nullptr && !stopping_) {
    try {
      thread_ = std::make_unique<std::thread>([this] { Run(); });
      owner_ = ::getpid();
    } catch (const std::system_error&) {
      // No thread to be had: flushed in place below.
    }
  }
  if (thread_ == nullptr || owner_ != ::getpid()) {
    lock.unlock();
    SyncBatch here = std::move(batch);
    const IoStatus flushed = here.Flush();
    lock.lock();
    if (failure_.ok() && !flushed.ok()) failure_ = flushed;
    return;
  }
  pendingFiles_ += batch.fileCount();
  queue_.push_back(std::move(batch));
  lock.unlock();
  wake_.notify_one();
}

IoStatus BackgroundSync::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !flushing_; });
  return std::exchange(failure_, IoStatus::Ok());
}

std::size_t BackgroundSync::pendingFiles() const {
  const std::lock_guard lock(mutex_);
  return pendingFiles_;
}

void BackgroundSync::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    // What was handed over before the end is still flushed.
    if (queue_.empty()) return;
    SyncBatch batch = std::move(queue_.front());
    queue_.pop_front();
    flushing_ = true;
    const std::size_t files = batch.fileCount();
    lock.unlock();
    const IoStatus flushed = batch.Flush();
    lock.lock();
    flushing_ = false;
    pendingFiles_ -= files;
    if (failure_.ok() && !flushed.ok()) failure_ = flushed;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace Velmo::Engine

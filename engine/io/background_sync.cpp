#include "engine/io/background_sync.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>

namespace Velmo::Engine {

BackgroundSync& BackgroundSync::Default() {
  // Never destroyed: a file written while the program ends may still hand
  // its folder over. What was handed over before the end is flushed first.
  static BackgroundSync* const sync = [] {
    auto* made = new BackgroundSync();
    std::atexit([] { (void)Default().Wait(); });
    return made;
  }();
  return *sync;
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
  next_.Absorb(std::move(batch));
  lock.unlock();
  wake_.notify_one();
}

IoStatus BackgroundSync::Wait() {
  std::unique_lock lock(mutex_);
  // A forked child has no flushing thread; what it hands over is flushed
  // in place.
  if (thread_ != nullptr && owner_ != ::getpid()) return std::exchange(failure_, IoStatus::Ok());
  idle_.wait(lock, [this] { return next_.empty() && !flushing_; });
  return std::exchange(failure_, IoStatus::Ok());
}

std::size_t BackgroundSync::pendingFiles() const {
  const std::lock_guard lock(mutex_);
  return next_.fileCount() + flushingFiles_;
}

void BackgroundSync::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !next_.empty(); });
    // What was handed over before the end is still flushed.
    if (next_.empty()) return;
    SyncBatch batch = std::move(next_);
    next_ = SyncBatch();
    flushing_ = true;
    flushingFiles_ = batch.fileCount();
    lock.unlock();
    const IoStatus flushed = batch.Flush();
    lock.lock();
    flushing_ = false;
    flushingFiles_ = 0;
    if (failure_.ok() && !flushed.ok()) failure_ = flushed;
    if (next_.empty()) idle_.notify_all();
  }
}

}  // namespace Velmo::Engine

#include "assets/cache/cache_sync.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/io/background_sync.h"

namespace Velmo::Networking::DownloadAsset {

CacheSync& CacheSync::instance() {
  static CacheSync sync;
  return sync;
}

CacheSync::~CacheSync() {
  // What is still gathered at exit goes to the disk with it.
  if (!batch_.empty()) batch_.Flush();
}

std::size_t CacheSync::pendingFiles() const {
  return batch_.fileCount() + Engine::BackgroundSync::Default().pendingFiles();
}

CacheSync::Scope::Scope() : collect_(instance().batch_) {
  CacheSync& sync = instance();
  if (sync.open_++ == 0 && sync.batch_.empty()) sync.oldest_ = std::chrono::steady_clock::now();
}

CacheSync::Scope::~Scope() {
  CacheSync& sync = instance();
  if (--sync.open_ == 0) sync.Arrange();
}

void CacheSync::Defer(const void* owner, std::function<void()> write) {
  if (!Engine::Runtime::HasCurrent()) {
    const Scope gathered;
    write();
    return;
  }
  const auto held =
      std::find_if(deferred_.begin(), deferred_.end(), [owner](const auto& d) { return d.first == owner; });
  if (held != deferred_.end()) {
    held->second = std::move(write);
  } else {
    deferred_.emplace_back(owner, std::move(write));
  }
  Arrange();
}

void CacheSync::DropDeferred(const void* owner) {
  std::erase_if(deferred_, [owner](const auto& d) { return d.first == owner; });
}

void CacheSync::WriteAllDeferred() {
  if (deferred_.empty()) return;
  const Scope gathered;
  // Taken first: a write may defer again.
  for (auto& [owner, write] : std::exchange(deferred_, {})) write();
}

void CacheSync::Arrange() {
  if (batch_.empty() && deferred_.empty()) return;
  // Without a frame loop there is no later point to wait for.
  if (!Engine::Runtime::HasCurrent()) return Flush();
  Engine::Runtime& runtime = Engine::Runtime::Current();
  // Arranged already in this frame of this loop. A loop made where an
  // ended one was (tests make one per case) is told apart by its frame.
  const std::uint64_t frame = runtime.time().frameCount;
  if (arrangedOn_ == &runtime && arrangedFrame_ == frame) return;
  arrangedOn_ = &runtime;
  arrangedFrame_ = frame;
  runtime.CallAtEndOfFrame([this] { OnFrameEnd(); });
}

void CacheSync::OnFrameEnd() {
  arrangedOn_ = nullptr;
  WriteAllDeferred();
  if (batch_.empty()) return;
  const bool due = batch_.fileCount() >= kMaxPendingFiles || std::chrono::steady_clock::now() - oldest_ >= kMaxDelay;
  if (!due) return Arrange();
  Engine::BackgroundSync::Default().Submit(std::move(batch_));
  batch_ = Engine::SyncBatch();
}

void CacheSync::Flush() {
  WriteAllDeferred();
  if (!pending()) return;
  Engine::BackgroundSync& background = Engine::BackgroundSync::Default();
  background.Submit(std::move(batch_));
  batch_ = Engine::SyncBatch();
  if (Engine::IoStatus synced = background.Wait(); !synced) {
    Engine::Console::Warning("Download cache not synced to the disk: " + synced.message());
  }
}

}  // namespace Velmo::Networking::DownloadAsset

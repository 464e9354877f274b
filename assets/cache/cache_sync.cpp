#include "assets/cache/cache_sync.h"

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

void CacheSync::Arrange() {
  if (batch_.empty()) return;
  // Without a frame loop there is no later point to wait for.
  if (!Engine::Runtime::HasCurrent()) return Flush();
  Engine::Runtime& runtime = Engine::Runtime::Current();
  if (arrangedOn_ == &runtime) return;
  arrangedOn_ = &runtime;
  runtime.CallAtEndOfFrame([this] { OnFrameEnd(); });
}

void CacheSync::OnFrameEnd() {
  arrangedOn_ = nullptr;
  if (batch_.empty()) return;
  const bool due = batch_.fileCount() >= kMaxPendingFiles || std::chrono::steady_clock::now() - oldest_ >= kMaxDelay;
  if (!due) return Arrange();
  Engine::BackgroundSync::Default().Submit(std::move(batch_));
  batch_ = Engine::SyncBatch();
}

void CacheSync::Flush() {
  if (!pending()) return;
  Engine::BackgroundSync& background = Engine::BackgroundSync::Default();
  background.Submit(std::move(batch_));
  batch_ = Engine::SyncBatch();
  if (Engine::IoStatus synced = background.Wait(); !synced) {
    Engine::Console::Warning("Download cache not synced to the disk: " + synced.message());
  }
}

}  // namespace Velmo::Networking::DownloadAsset

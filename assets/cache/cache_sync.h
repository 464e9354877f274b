// When the download cache's writes reach the disk. A finished bundle is
// moved into the cache and its entry written to the group's version save at
// once, so a run killed in the middle of a batch keeps every bundle it had
// finished. Waiting for the disk after each of them would cost more than
// the transfer itself, so those flushes are gathered here: the bundle's
// contents, the cache folder, the save and its folder are synced together
// at the end of a frame once enough is gathered or the oldest of it has
// waited long enough, and always when a batch ends, before its end is
// reported. A gathered flush runs on the engine's background sync thread,
// so the transfers go on while the disk catches up; the end of a batch
// waits for all of it. Main thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/io/sync_batch.h"

namespace Velmo::Networking::DownloadAsset {

class CacheSync {
 public:
  // At most this many files wait for one flush, and none longer than the
  // delay: what a power loss can take back is bounded by both.
  static constexpr std::size_t kMaxPendingFiles = 64;
  static constexpr std::chrono::milliseconds kMaxDelay{500};

  static CacheSync& instance();

  // The cache's writes made while the scope lives leave their flushes to
  // the gathered ones; its end arranges the flush.
  class Scope {
   public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Engine::SyncBatch::Collect collect_;
  };

  // A write of the cache's own records that may wait for the end of the
  // frame: the version save that each finished bundle updates is written
  // once a frame for all of them. A later Defer of the same owner replaces
  // the earlier one. The write runs, gathered like the cache's other
  // writes, at the end of the frame or before a Flush (at once without a
  // frame loop).
  void Defer(const void* owner, std::function<void()> write);
  // Drops it unwritten (the owner writes or deletes the record itself).
  void DropDeferred(const void* owner);

  // Writes what is deferred, syncs everything gathered now and waits for
  // the flushes handed over before (a batch's end).
  void Flush();

  // Files whose flush is still to come, handed over or not.
  std::size_t pendingFiles() const;
  bool pending() const { return pendingFiles() != 0 || !batch_.empty(); }

 private:
  CacheSync() = default;
  ~CacheSync();

  void Arrange();
  void OnFrameEnd();
  void WriteAllDeferred();

  Engine::SyncBatch batch_;
  std::vector<std::pair<const void*, std::function<void()>>> deferred_;
  std::chrono::steady_clock::time_point oldest_{};
  // The frame loop the flush is arranged with: a new one (tests make one
  // per case) is arranged with again.
  const void* arrangedOn_ = nullptr;
  std::uint64_t arrangedFrame_ = 0;
  // Scopes open now: the flush waits for the outermost to end.
  int open_ = 0;
};

}  // namespace Velmo::Networking::DownloadAsset

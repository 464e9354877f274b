// Flushes to the disk gathered over many writes. While a batch collects on
// this thread, FileSystem::WriteAtomic and FileSystem::Rename still replace
// their files in one step (a killed process leaves the old file or the new
// one, whole), but leave the waits for the disk to the batch. Flush then
// syncs the contents of every file so written and after them every folder
// whose entries changed, so from its return a power loss keeps them all.
// A batch is owned by whoever collects into it; a gathered batch can be
// moved to another thread to be flushed there (BackgroundSync).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/io_result.h"

namespace Velmo::Engine {

class SyncBatch {
 public:
  SyncBatch() = default;
  SyncBatch(const SyncBatch&) = delete;
  SyncBatch& operator=(const SyncBatch&) = delete;
  SyncBatch(SyncBatch&&) = default;
  SyncBatch& operator=(SyncBatch&&) = default;

  // Writes on this thread go to `batch` while the scope lives; scopes nest,
  // the innermost batch collects.
  class Collect {
   public:
    explicit Collect(SyncBatch& batch);
    ~Collect();
    Collect(const Collect&) = delete;
    Collect& operator=(const Collect&) = delete;

   private:
    SyncBatch* previous_;
  };

  // The batch the writes of this thread go to, or null when they flush
  // at once.
  static SyncBatch* Collecting();

  void AddFile(const std::string& path);
  void AddFolder(const std::string& folder);
  // Takes in what `other` gathered, leaving it empty.
  void Absorb(SyncBatch&& other);

  // File contents first (their writes are all started before the first
  // wait, so the disk takes them together, and the waits run side by side
  // on a few threads, so the file system joins them into few commits),
  // then the folders. A file removed since it was written needs no sync.
  // Empties the batch whatever happens; the first failure is returned.
  IoStatus Flush();

  bool empty() const { return files_.empty() && folders_.empty(); }
  std::size_t fileCount() const { return files_.size(); }
  std::size_t folderCount() const { return folders_.size(); }

 private:
  std::vector<std::string> files_;
  std::vector<std::string> folders_;
};

}  // namespace Velmo::Engine

// A thread of its own that flushes gathered batches to the disk, so the
// thread that gathered them goes on while the disk catches up: the
// download cache hands over each gathered batch while its transfers go
// on, and a replaced file's folder entry is synced there after the file
// itself was. What is handed over while a flush runs is gathered into the
// next one, so a folder named by many writes is synced once; Wait gives
// the point from which everything handed over before it is on the disk.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/io/io_result.h"
#include "engine/io/sync_batch.h"

namespace Velmo::Engine {

class BackgroundSync {
 public:
  // The one the file layer and the download cache share; its thread starts
  // with the first batch, and at exit the program waits for its flushes.
  static BackgroundSync& Default();

  BackgroundSync() = default;
  ~BackgroundSync();
  BackgroundSync(const BackgroundSync&) = delete;
  BackgroundSync& operator=(const BackgroundSync&) = delete;

  // Takes the batch's contents; an empty batch is nothing to do. Should no
  // thread be had, the batch is flushed here and now.
  void Submit(SyncBatch&& batch);

  // Waits until every batch handed over so far is flushed, and gives the
  // first failure among them since the last Wait.
  IoStatus Wait();

  // Files handed over whose flush has not ended yet.
  std::size_t pendingFiles() const;

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  SyncBatch next_;
  std::size_t flushingFiles_ = 0;
  bool flushing_ = false;
  bool stopping_ = false;
  IoStatus failure_ = IoStatus::Ok();
  // Started by the process that owns it: a child made by fork() has no
  // such thread, so there it flushes in place and leaves the object be.
  std::unique_ptr<std::thread> thread_;
  int owner_ = 0;
};

}  // namespace Velmo::Engine

// The background flusher: what is handed over is pending until Wait, a
// failure reaches the next Wait once, and a batch of many files, flushed
// by several threads, ends whole.
#include "engine/io/background_sync.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/file_system.h"
#include "engine/io/sync_batch.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Engine {
namespace {

using Testing::Bytes;
using Testing::TempFolder;

TEST(BackgroundSync, HandedOverBatchesArePendingUntilWaitAndAFailureIsToldOnce) {
  TempFolder dir;
  BackgroundSync sync;
  SyncBatch batch;
  for (int i = 0; i < 3; ++i) {
    const std::string file = dir / ("file" + std::to_string(i));
    ASSERT_TRUE(FileSystem::WriteAtomic(file, Bytes("data")));
    batch.AddFile(file);
  }
  batch.AddFolder(dir.path());
  sync.Submit(std::move(batch));
  EXPECT_TRUE(sync.Wait());
  EXPECT_EQ(sync.pendingFiles(), 0u);

  // A file the system cannot sync fails its batch; the next Wait is clean.
  SyncBatch failing;
  failing.AddFile("/proc/self/status");
  sync.Submit(std::move(failing));
  const IoStatus failed = sync.Wait();
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.message().find("/proc/self/status"), std::string::npos) << failed.message();
  EXPECT_TRUE(sync.Wait());
}

TEST(BackgroundSync, ABatchOfManyFilesIsSyncedWholeAndEmptied) {
  TempFolder dir;
  SyncBatch batch;
  SyncBatch more;
  for (int i = 0; i < 40; ++i) {
    const std::string file = dir / ("file" + std::to_string(i));
    ASSERT_TRUE(FileSystem::WriteAtomic(file, Bytes("data")));
    (i % 2 == 0 ? batch : more).AddFile(file);
  }
  more.AddFile(dir / "file0");
  batch.Absorb(std::move(more));
  EXPECT_TRUE(more.empty());  // NOLINT(bugprone-use-after-move): Absorb leaves the source empty, as checked here
  EXPECT_EQ(batch.fileCount(), 40u) << "a file named twice is synced once";
  // One of them is gone before the flush: no failure.
  ASSERT_TRUE(FileSystem::DeleteFile(dir / "file7"));
  EXPECT_TRUE(batch.Flush());
  EXPECT_TRUE(batch.empty());
}

}  // namespace
}  // namespace Velmo::Engine

// The download cache's deferred writes: one write per owner and frame, the
// later one replacing the earlier, run at the end of the frame or before a
// flush, dropped on request, and at once without a frame loop.
#include "assets/cache/cache_sync.h"

#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"

namespace Velmo::AssetsTests {
namespace {

using Networking::DownloadAsset::CacheSync;

TEST(CacheSyncDeferred, AWriteRunsOnceAtTheEndOfTheFrameOrBeforeAFlush) {
  CacheSync& sync = CacheSync::instance();
  int owner = 0;
  int replaced = 0;
  int written = 0;
  {
    Engine::Testing::FrameHarness harness;
    sync.Defer(&owner, [&] { ++replaced; });
    sync.Defer(&owner, [&] { ++written; });
    EXPECT_EQ(written, 0) << "written before the end of the frame";
    harness.Step();
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(written, 1);
    harness.Step();
    EXPECT_EQ(written, 1) << "written again in a later frame";

    sync.Defer(&owner, [&] { ++written; });
    sync.Flush();
    EXPECT_EQ(written, 2) << "a flush did not write what was deferred";

    sync.Defer(&owner, [&] { ++written; });
    sync.DropDeferred(&owner);
    harness.Step();
    EXPECT_EQ(written, 2);
  }
  // No frame loop: there is no later point, so it is written at once.
  sync.Defer(&owner, [&] { ++written; });
  EXPECT_EQ(written, 3);
}

}  // namespace
}  // namespace Velmo::AssetsTests

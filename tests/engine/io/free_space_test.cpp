/*
 * Checks the free space reported for a path, which is either measured from the file system or
 * replaced by an override, and the folder roots it depends on.
 */
#include "engine/io/free_space.h"

#include <gtest/gtest.h>

#include "engine/io/app_folders.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Engine {
namespace {

// Roots and override are static, so both are set back after each test; otherwise later tests would
// see a deleted folder or a false size.
class FreeSpaceTest : public ::testing::Test {
 protected:
  void SetUp() override { AppFolders::SetRoots(AppFolders::RootsUnder(dir.path())); }
  void TearDown() override {
    FreeSpace::ClearOverride();
    AppFolders::Reset();
  }
  Testing::TempFolder dir;
};

TEST_F(FreeSpaceTest, OverrideStaysUntilCleared) {
  const uint64_t huge = 5'000'000'000'000ull;  // beyond 32 bits on purpose
  FreeSpace::SetOverride(huge);
  EXPECT_EQ(FreeSpace::PersistentAvailableBytes().value(), huge);
  EXPECT_EQ(FreeSpace::PersistentAvailableBytes().value(), huge);
  // Zero is a real override meaning a full disk, not a way to clear it.
  FreeSpace::SetOverride(0);
  EXPECT_EQ(FreeSpace::PersistentAvailableBytes().value(), 0u);

  FreeSpace::ClearOverride();
  EXPECT_FALSE(FreeSpace::override_value().has_value());
  auto real = FreeSpace::PersistentAvailableBytes();
  ASSERT_TRUE(real) << real.message();
  EXPECT_GT(*real, 0u);
}

// The persistent folder need not exist yet on a fresh install; the file
// system that will hold it is measured.
TEST_F(FreeSpaceTest, MissingFolderIsMeasuredAtItsParent) {
  auto nested = FreeSpace::AvailableBytes(dir / "not/made/yet");
  ASSERT_TRUE(nested) << nested.message();
  EXPECT_GT(*nested, 0u);
  // No part of this relative path exists, so there is no named parent to fall back to, yet a
  // measurement must still come back.
  auto relative = FreeSpace::AvailableBytes("no-such-relative-folder/below");
  EXPECT_TRUE(relative) << relative.message();
}

TEST_F(FreeSpaceTest, RootsUnderABaseFolder) {
  // The trailing slash must not be doubled in the results.
  const FolderRoots roots = AppFolders::RootsUnder("/base/");
  EXPECT_EQ(roots.persistentDataPath, "/base/persistent");
  EXPECT_EQ(roots.temporaryCachePath, "/base/cache");
  EXPECT_EQ(roots.streamingAssetsPath, "/base/packaged");
  EXPECT_EQ(AppFolders::persistentDataPath(), dir / "persistent");
}

}  // namespace
}  // namespace Velmo::Engine

// The built content set read the way the client reads a downloaded
// package: the registry over the share folder's master tables.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"

namespace Velmo::Testing {

inline std::filesystem::path ShareFolder() { return VELMO_SHARE_DIR; }
inline std::filesystem::path ContentMaster() { return ShareFolder() / "master"; }

class ContentTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::instance().UseFolder(ContentMaster());
  }
  void TearDown() override {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
  }
};

}  // namespace Velmo::Testing

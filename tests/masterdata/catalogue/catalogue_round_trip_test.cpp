// Every catalogue table written as a small CSV file by the fixture builder
// and read back through the registry over a folder of files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/dto_cache.h"
#include "masterdata/folder_csv_loader.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "tests/masterdata/catalogue/round_trip.h"
#include "tools/masterdata_fixture.h"

namespace {

using Velmo::Game::MasterDataAccessor;
using Velmo::Game::MasterDataManager;
using Velmo::Testing::RoundTripTable;

class CatalogueRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    _root = std::filesystem::temp_directory_path() / ("velmo-catalogue-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    MasterDataAccessor::Clear();
  }
  void TearDown() override {
    MasterDataAccessor::Clear();
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }

  std::filesystem::path _root;
};

std::vector<RoundTripTable> AllTables() {
  std::vector<RoundTripTable> all;
  for (auto group : {Velmo::Testing::CampaignRoundTrips, Velmo::Testing::CardCharaChallengeRoundTrips,
                     Velmo::Testing::GachaHomeItemRoundTrips, Velmo::Testing::LessonRoundTrips,
                     Velmo::Testing::MemoryMiscRoundTrips, Velmo::Testing::RewardShopTutorialWorkRoundTrips}) {
    for (auto& table : group()) all.push_back(std::move(table));
  }
  return all;
}

TEST_F(CatalogueRoundTrip, EveryTableReadsBackWhatWasWritten) {
  std::vector<RoundTripTable> tables = AllTables();
  std::set<std::string> records;
  for (const auto& table : tables) records.insert(table.record);
  ASSERT_EQ(tables.size(), 166u);
  ASSERT_EQ(records.size(), 166u);

  // All files first: a key written late must not hide behind one read early.
  for (const auto& table : tables) ASSERT_TRUE(table.write(_root)) << table.record;
  MasterDataManager::instance().UseFolder(_root);

  for (const auto& table : tables) {
    SCOPED_TRACE(table.record);
    table.check();
  }
}

// The app's own copy of a table is read beside the registry: reading it
// first must neither fill the table cache nor keep the accessor from the
// downloaded file.
TEST_F(CatalogueRoundTrip, BuiltInCopyLeavesTheDownloadedTableToTheAccessor) {
  using Velmo::Tools::MasterDataFixture;
  const std::filesystem::path package = _root / "package";
  const std::filesystem::path resources = _root / "resources";
  ASSERT_TRUE(MasterDataFixture::WriteFile(package, "constant", "id,name,value\n1,LESSON_DECK,4\n"));
  ASSERT_TRUE(MasterDataFixture::WriteFile(resources, "master/constant", "id,name,value\n1,LESSON_DECK,2\n2,X,9\n"));
  auto& manager = MasterDataManager::instance();
  manager.UseFolder(package);
  manager.SetBuiltInAssets(std::make_shared<Velmo::MasterData::FolderTextAssets>(resources));

  auto builtIn = manager.LoadBuiltIn<DTO::DTOConstantContainer>("constant");
  ASSERT_NE(builtIn, nullptr);
  EXPECT_EQ(builtIn->dataList().size(), 2u);
  EXPECT_FALSE(Velmo::Game::DTOCache::instance().Exists("constant"));

  std::vector<DTO::DTOConstant> rows = MasterDataAccessor::constant().All();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].value, "4");
  EXPECT_TRUE(Velmo::Game::DTOCache::instance().Exists("constant"));

  manager.SetBuiltInAssets(nullptr);
}

}  // namespace

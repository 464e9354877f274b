// The fixture package that rule and lookup tests stand on: the tables it
// writes are the ones the registry reads, cells with commas survive, and a
// second package replaces the first.
#include "tools/master_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace {

using Velmo::Game::MasterDataAccessor;
using Velmo::Tools::MasterFixture;

TEST(MasterFixture, RegistryReadsTheTablesItWrote) {
  MasterFixture master;
  master.Table("level", {"id", "totalExperience", "maxLp"}, {{1, 0, 30}, {2, 100, 32}}).Load();
  ASSERT_TRUE(master.ok());
  std::vector<DTO::DTOLevel> levels = MasterDataAccessor::level().All();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1].totalExperience, 100);
  EXPECT_EQ(levels[1].maxLp, 32);
  // A column left out reads as the record's default.
  EXPECT_EQ(levels[1].maxAp, DTO::DTOLevel{}.maxAp);
}

TEST(MasterFixture, TextCellsWithCommasReadBackWhole) {
  MasterFixture master;
  master.Table("chara", {"id", "name"}, {{7, "Aoi, the first"}}).Load();
  EXPECT_EQ(MasterDataAccessor::chara().Find(7).name, "Aoi, the first");
}

TEST(MasterFixture, ANewPackageReplacesTheOldAndTheFolderGoesAway) {
  std::filesystem::path first;
  {
    MasterFixture master;
    first = master.root();
    master.Table("level", {"id"}, {{1}}).Load();
    EXPECT_EQ(MasterDataAccessor::level().All().size(), 1u);
  }
  EXPECT_FALSE(std::filesystem::exists(first));
  MasterFixture second;
  EXPECT_NE(second.root(), first);
  second.Table("level", {"id"}, {{1}, {2}, {3}}).Load();
  EXPECT_EQ(MasterDataAccessor::level().All().size(), 3u);
}

TEST(MasterFixture, AnUnsafeKeyIsNotWritten) {
  MasterFixture master;
  master.Csv("../outside", "id\n1\n");
  EXPECT_FALSE(master.ok());
}

}  // namespace

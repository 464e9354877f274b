// The server's reader of the master tables: cells, quoting, malformed
// tables refused with the table's name, a folder that does not read
// leaving the tables as they were, and a server that will not start on it.
#include "server/master_tables.h"
#include "server/game_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Velmo::Server {
namespace {

namespace json = boost::json;

TEST(MasterTablesTest, CellsReadAsNumbersOrTextAndQuotedCellsKeepTheirCommas) {
  MasterTables tables;
  std::string error;
  ASSERT_TRUE(tables.AddTable("t", "\xEF\xBB\xBFid,name,note\r\n1,\"a, \"\"b\"\"\",\n2,-7,\"x\ny\"\n", error)) << error;
  ASSERT_EQ(tables.Rows("t").size(), 2u);
  const json::object& first = tables.Rows("t")[0];
  EXPECT_EQ(first.at("id"), 1);
  EXPECT_EQ(first.at("name"), "a, \"b\"");
  EXPECT_EQ(first.at("note"), "") << "an empty cell is empty text";
  const json::object* second = tables.Find("t", 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->at("name"), -7);
  EXPECT_EQ(second->at("note"), "x\ny");
  EXPECT_EQ(tables.Find("t", -7, "name"), second);
  EXPECT_EQ(tables.Find("t", 3), nullptr);
  EXPECT_TRUE(tables.Rows("none").empty());
}

TEST(MasterTablesTest, AMalformedTableIsRefusedWithItsName) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"short row", "id,a\n1\n"},
      {"long row", "id,a\n1,2,3\n"},
      {"open quote", "id,a\n1,\"open\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MasterTables tables;
    std::string error;
    EXPECT_FALSE(tables.AddTable("shop/item", c.text, error));
    EXPECT_TRUE(error.starts_with("shop/item")) << error;
    EXPECT_TRUE(tables.Rows("shop/item").empty());
  }
}

class MasterFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("velmo-master-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder / "shop");
    std::ofstream(folder / "shop" / "item.csv") << "id,price\n1,100\n";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(MasterFolderTest, TablesAreNamedByTheirPathAndABadFileChangesNothing) {
  MasterTables tables;
  std::string error;
  ASSERT_TRUE(tables.LoadFolder(folder.string(), error)) << error;
  ASSERT_NE(tables.Find("shop/item", 1), nullptr);
  EXPECT_EQ(tables.Find("shop/item", 1)->at("price"), 100);

  std::ofstream(folder / "broken.csv") << "id,a\n1\n";
  EXPECT_FALSE(tables.LoadFolder(folder.string(), error));
  EXPECT_NE(error.find("broken"), std::string::npos) << error;
  EXPECT_NE(tables.Find("shop/item", 1), nullptr) << "the tables read before stay";
  EXPECT_FALSE(tables.LoadFolder((folder / "missing").string(), error));
}

TEST_F(MasterFolderTest, TheServerDoesNotStartOnTablesThatDoNotRead) {
  std::ofstream(folder / "broken.csv") << "id,a\n\"1\n";
  GameServerOptions options = GameServerOptions::Defaults();
  options.masterDir = folder.string();
  GameServer server(options);
  std::string error;
  EXPECT_FALSE(server.Start(&error));
  EXPECT_NE(error.find("broken"), std::string::npos) << error;
  EXPECT_FALSE(server.IsRunning());
}

}  // namespace
}  // namespace Velmo::Server

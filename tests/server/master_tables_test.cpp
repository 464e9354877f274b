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
  // The client's dialect: a quote switches quoting and is never stored.
  ASSERT_TRUE(tables.AddTable("t", "\xEF\xBB\xBFid,name,note\r\n1,\"a, \"\"b\"\"\",\n2,-7,\"x\ny\"\n", error)) << error;
  ASSERT_EQ(tables.Rows("t").size(), 2u);
  const json::object& first = tables.Rows("t")[0];
  EXPECT_EQ(first.at("id"), 1);
  EXPECT_EQ(first.at("name"), "a, b");
  EXPECT_EQ(first.at("note"), "") << "an empty cell is empty text";
  const json::object* second = tables.Find("t", 2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->at("name"), -7);
  EXPECT_EQ(second->at("note"), "x\ny");
  EXPECT_EQ(tables.Find("t", -7, "name"), second);
  EXPECT_EQ(tables.Find("t", 3), nullptr);
  EXPECT_TRUE(tables.Rows("none").empty());
}

// A table the client reads is read as its record types each column: a
// decimal column holds decimals, a number column reads an unreadable cell
// as 0 as the client does, a text column keeps digits as text; a column the
// record lacks is typed by its cells.
TEST(MasterTablesTest, CellsMeanWhatTheClientsRecordsMakeOfThem) {
  MasterTables tables;
  std::string error;
  ASSERT_TRUE(tables.AddTable("gacha/odds/rarity/9", "id,rarity,rate,note\n1,1,90,x\n2,two,9.5,0.25\n3,3,,7\n", error))
      << error;
  const MasterRows& rows = tables.Rows("gacha/odds/rarity/9");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("rate"), 90.0);
  EXPECT_TRUE(rows[0].at("rate").is_double()) << "a decimal column is decimal throughout";
  EXPECT_EQ(rows[1].at("rate"), 9.5);
  EXPECT_EQ(rows[1].at("rarity"), 0) << "the client reads an unreadable number as 0";
  EXPECT_EQ(rows[2].at("rate"), 0.0);
  EXPECT_EQ(rows[0].at("note"), "x");
  EXPECT_EQ(rows[1].at("note"), 0.25) << "a column no record reads is typed by its cell";
  EXPECT_EQ(rows[2].at("note"), 7);

  ASSERT_TRUE(tables.AddTable("gacha", "id,type,description\n5,Common,10236\n", error)) << error;
  EXPECT_EQ(tables.Find("gacha", 5)->at("description"), "10236") << "a text column keeps its digits as text";

  ASSERT_TRUE(tables.AddTable("constant", "id,name,value\n43,factor,1.25\n44,count,12\n45,word,many\n", error));
  EXPECT_EQ(tables.ConstantDecimal(43), 1.25);
  EXPECT_EQ(tables.ConstantInt(43), 0) << "an integer constant reads a decimal as the client does";
  EXPECT_EQ(tables.ConstantInt(44), 12);
  EXPECT_EQ(tables.ConstantInt(45), 0);
  EXPECT_EQ(tables.ConstantDecimal(99), 0.0);
}

// An event's tables are typed by the kind the schedule gives their folder.
TEST(MasterTablesTest, EventTablesTakeTheKindOfTheirFolder) {
  MasterTables tables;
  std::string error;
  ASSERT_TRUE(tables.AddTable("event/manager", "id,type,moduleName\n7,pvr,spring\n", error)) << error;
  ASSERT_TRUE(tables.AddTable("event/spring/work/skill/passive/3", "id,partId,value\n1,2,2\n", error)) << error;
  EXPECT_TRUE(tables.Rows("event/spring/work/skill/passive/3")[0].at("value").is_double());
  ASSERT_TRUE(tables.AddTable("event/spring/item", "id,type,upperLimit\n1,12,x\n", error)) << error;
  EXPECT_EQ(tables.Rows("event/spring/item")[0].at("type"), "12");
  EXPECT_EQ(tables.Rows("event/spring/item")[0].at("upperLimit"), 0);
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

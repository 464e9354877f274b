// The catalogue of the event kind tables: every (kind, table) pair's file
// key from its accessor's constants, the counts per kind and shape, and the
// keys the accessors actually read for an event's module.
#include <map>

#include "event_test_support.h"
#include "masterdata/event/generated/event_table_list.h"
#include "masterdata/file_key.h"

namespace {

using Velmo::Game::MasterDataAccessor;

// Compares the list of event tables with the accessors built for them, then checks which files
// those accessors open. The first two tests need no files: AllPairs expands the table list into
// records, which are counted and whose keys are compared. The remaining tests write a schedule and
// some tables, call the accessors by event id and look at the rows returned, and in one test at
// the cache keys too. The event's module name selects the folder, so two events with one module
// share files.
struct Pair {
  std::string kind;
  std::string table;
  // True for tables split into files by a number that the caller passes after the event id.
  bool numbered;
  std::string listedKey;    // the key written in the catalogue list
  std::string accessorKey;  // FILE_PATH (+ "/" + FILE_NAME) of the accessor
};

std::vector<Pair> AllPairs() {
  std::vector<Pair> pairs;
// Builds the class name by pasting kind and table together, so a list entry without a matching
// accessor fails to compile.
#define VELMO_KEY_FILE(K, T, key) \
  pairs.push_back({#K, #T, false, key, \
                   Velmo::MasterData::FileKey::Make(DTO::Accessor::Event##K##T##MasterAccessor::FILE_PATH, \
                                                    DTO::Accessor::Event##K##T##MasterAccessor::FILE_NAME)});
// Numbered tables have no FILE_NAME in their key; the number is added as the last part when a
// table is read.
#define VELMO_KEY_NUMBERED(K, T, path) \
  pairs.push_back({#K, #T, true, path, std::string(DTO::Accessor::Event##K##T##MasterAccessor::FILE_PATH)});
  VELMO_EVENT_TABLES(VELMO_KEY_FILE, VELMO_KEY_NUMBERED)
#undef VELMO_KEY_FILE
#undef VELMO_KEY_NUMBERED
  return pairs;
}

TEST(EventTableCatalogueTest, CountsPerKindAndShape) {
  std::vector<Pair> pairs = AllPairs();
  std::map<std::string, int> perKind;
  int files = 0, numbered = 0;
  for (const Pair& p : pairs) {
    ++perKind[p.kind];
    (p.numbered ? numbered : files)++;
  }
  // The two shapes add up to the total, 159 + 72 = 231, and so do the per-kind counts below.
  // Adding or removing a table means changing the total, one shape count and one kind count.
  EXPECT_EQ(pairs.size(), 231u);
  EXPECT_EQ(files, 159);
  EXPECT_EQ(numbered, 72);
  const std::map<std::string, int> expected = {{"Pvr", 30}, {"Tvr", 35}, {"Mcp", 7},  {"Prd", 33},
                                               {"Dvr", 34}, {"Ccp", 33}, {"Bds", 26}, {"Ssp", 33}};
  EXPECT_EQ(perKind, expected);
}

TEST(EventTableCatalogueTest, EveryKeyFollowsTheCommonFileKeyRule) {
  for (const Pair& p : AllPairs()) {
    SCOPED_TRACE(p.kind + p.table);
    EXPECT_EQ(p.accessorKey, p.listedKey);
    EXPECT_EQ(p.accessorKey, Velmo::MasterData::FileKey::EventTablePath("DTOEvent" + p.kind + p.table));
    // The key depends on the table name alone, so the kind never appears in it:
    // ChallengeCommonDetail gives challenge/common/detail for any kind.
    EXPECT_EQ(p.accessorKey, Velmo::MasterData::FileKey::FromWords(p.table));
  }
}

class EventTableKeyTest : public EventMasterTest {
 protected:
  void SetUp() override {
    EventMasterTest::SetUp();
    // Events 1 to 4 share module m1 across three kinds. Event 5 has a module that climbs out of
    // the event folder, and event 6 has none.
    WriteTable("event/manager", ScheduleHeader() +
                                    "1,pvr,0,m1,,,,,,,,,,,\n2,dvr,0,m1,,,,,,,,,,,\n3,ccp,0,m1,,,,,,,,,,,\n"
                                    "4,pvr,0,m1,,,,,,,,,,,\n5,pvr,0,../m1,,,,,,,,,,,\n6,pvr,0,,,,,,,,,,,,\n");
  }
  // Shows that the exact key was used, which the returned rows alone would not prove.
  bool Read(const std::string& key) { return Velmo::Game::DTOCache::instance().Exists(key); }
};

TEST_F(EventTableKeyTest, AccessorsReadTheKeysOfTheirEventsModule) {
  WriteTable("event/m1/challenge/common/detail", "id,challengeCommonId\n1,5\n");
  WriteTable("event/m1/encore", "id,name\n1,e\n");
  WriteTable("event/m1/login/bonus", "id,day\n1,1\n");
  WriteTable("event/m1/point/reward/3", "id,point\n1,100\n");
  WriteTable("event/m1/point/reward", "id,point\n1,50\n");
  // Zero and negative numbers are kept as they are in the file name, as in partner1/-1.
  for (int index : {120, 0, -1}) WriteTable("event/m1/lesson/talk/partner1/" + std::to_string(index), "id\n1\n");

  EXPECT_EQ(MasterDataAccessor::eventPvrChallengeCommonDetail().All(1).size(), 1u);
  EXPECT_TRUE(Read("event/m1/challenge/common/detail"));
  EXPECT_EQ(MasterDataAccessor::eventPvrEncore().All(1).size(), 1u);
  EXPECT_TRUE(Read("event/m1/encore"));
  EXPECT_EQ(MasterDataAccessor::eventPvrLoginBonus().All(1).size(), 1u);
  EXPECT_TRUE(Read("event/m1/login/bonus"));
  // The same table name is numbered for Dvr and a single file for Pvr. The points 100 and 50 tell
  // which of the two files was read.
  EXPECT_EQ(MasterDataAccessor::eventDvrPointReward().All(2, 3)[0].point, 100);
  EXPECT_EQ(MasterDataAccessor::eventPvrPointReward().All(1)[0].point, 50);
  for (int index : {120, 0, -1}) {
    EXPECT_EQ(MasterDataAccessor::eventCcpLessonTalkPartner1().All(3, index).size(), 1u) << index;
    EXPECT_TRUE(Read("event/m1/lesson/talk/partner1/" + std::to_string(index)));
  }
}

TEST_F(EventTableKeyTest, AMissingFileReadsAsAnEmptyTableWithoutAnError) {
  EXPECT_TRUE(MasterDataAccessor::eventPvrTips().All(1).empty());
  EXPECT_TRUE(MasterDataAccessor::eventPvrWorkStage().All(1, 9).empty());
  EXPECT_FALSE(Velmo::Game::MasterDataManager::instance().LastError());
  // The file arriving later is read on the next question.
  WriteTable("event/m1/tips", "id,pageKey\n1,p\n");
  // No Clear is needed here, because the earlier miss was not remembered as an empty table.
  EXPECT_EQ(MasterDataAccessor::eventPvrTips().All(1).size(), 1u);
}

TEST_F(EventTableKeyTest, EventsOfOneModuleShareTheirRowsUntilTheRegistryIsCleared) {
  WriteTable("event/m1/tips", "id,pageKey\n1,first\n");
  EXPECT_EQ(MasterDataAccessor::eventPvrTips().All(1)[0].pageKey, "first");
  EXPECT_EQ(MasterDataAccessor::eventPvrTips().All(4)[0].pageKey, "first");
  WriteTable("event/m1/tips", "id,pageKey\n1,second\n");
  // The file has changed, but the loaded rows stay in use until Clear.
  EXPECT_EQ(MasterDataAccessor::eventPvrTips().All(1)[0].pageKey, "first");
  MasterDataAccessor::Clear();
  EXPECT_EQ(MasterDataAccessor::eventPvrTips().All(4)[0].pageKey, "second");
}

TEST_F(EventTableKeyTest, AModuleThatIsNoSafeFolderNameReadsNothing) {
  // These two files sit where the modules of events 5 and 6 would lead if joined to the path
  // unchecked: event/../m1/tips and event//tips. Without them an empty answer would prove nothing.
  WriteTable("m1/tips", "id,pageKey\n1,outside\n");
  WriteTable("event/tips", "id,pageKey\n1,unnamed\n");
  EXPECT_TRUE(MasterDataAccessor::eventPvrTips().All(5).empty());
  EXPECT_TRUE(MasterDataAccessor::eventPvrTips().All(6).empty());
  EXPECT_TRUE(MasterDataAccessor::eventPvrTips().All(99).empty());
  EXPECT_FALSE(Velmo::MasterData::IsSafeModuleName(".."));
  EXPECT_FALSE(Velmo::MasterData::IsSafeModuleName("a/b"));
  // The explicit length keeps the zero byte and the b; built from the literal alone, the string
  // would be just "a".
  EXPECT_FALSE(Velmo::MasterData::IsSafeModuleName(std::string("a\0b", 3)));
  EXPECT_TRUE(Velmo::MasterData::IsSafeModuleName("event_2030-spring.v2"));
}

}  // namespace

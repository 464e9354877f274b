/*
 * Exercises the four accessor shapes (one file, numbered, per event, per event numbered) and the
 * manager, cache and loaders beneath them. An accessor turns its path constants, plus any event id
 * and index, into a file key; MasterDataManager loads that key's CSV file and the parsed container
 * is kept in DTOCache under the same key. Manager, cache and event module resolver are shared
 * state, so a test that wants a file read again has to clear the cache or the registry first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "master_data_test_support.h"
#include "masterdata/master_accessor.h"

namespace {

// The defaults double as the row a failed lookup returns, so the test tables number their rows
// from 1 and an id of 0 means not found.
struct DTOSample {
  int32_t id = 0;
  std::string name;
  float rate = 0;
};
// The CSV headers in the tests use these names. A file may leave a column out: many below have
// only id and name, and still load.
BOOST_DESCRIBE_STRUCT(DTOSample, (), (id, name, rate))
class DTOSampleContainer : public Velmo::DTO::MasterDataContainer<int32_t, DTOSample> {};

// Gives a second container type with the same key type, so that two types can compete for one
// cache key. A file with an extra name column still loads into it.
struct DTOOtherSample {
  int32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOOtherSample, (), (id))
class DTOOtherSampleContainer : public Velmo::DTO::MasterDataContainer<int32_t, DTOOtherSample> {};

using Velmo::MasterData::EventMasterAccessor;
using Velmo::MasterData::EventSequenceMasterAccessor;
using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

// Path and name join to the key "sample/detail", which is both the file to read and the cache key.
class SampleDetailMasterAccessor : public MasterAccessor<SampleDetailMasterAccessor, DTOSampleContainer, DTOSample> {
 public:
  static constexpr std::string_view FILE_PATH = "sample";
  static constexpr std::string_view FILE_NAME = "detail";
};

// Has no FILE_NAME because the index takes its place: index 3 reads "sample/level/3".
class SampleLevelMasterAccessor
    : public SequenceMasterAccessor<SampleLevelMasterAccessor, DTOSampleContainer, DTOSample> {
 public:
  static constexpr std::string_view FILE_PATH = "sample/level";
};

// The key starts with the event's module folder. An empty FILE_PATH adds no segment, so event 7
// with module bds01 reads "event/bds01/encore" without a double slash.
class EventBdsEncoreMasterAccessor
    : public EventMasterAccessor<EventBdsEncoreMasterAccessor, DTOSampleContainer, DTOSample> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "encore";
};

// Covers a path of several segments: for module bds01 the key is
// "event/bds01/challenge/common/detail".
class EventBdsChallengeCommonDetailMasterAccessor
    : public EventMasterAccessor<EventBdsChallengeCommonDetailMasterAccessor, DTOSampleContainer, DTOSample> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
};

// Takes the event id first and the index second: event 7 and index 2 read
// "event/bds01/encore/part/2".
class EventBdsEncorePartMasterAccessor
    : public EventSequenceMasterAccessor<EventBdsEncorePartMasterAccessor, DTOSampleContainer, DTOSample> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/part";
};

// A registry of the test's own tables, declared the way the catalogue is.
struct TestRegistry {
  // These members live outside MasterDataAccessor, yet MasterDataAccessor::Clear() resets them
  // too; the registry tests below depend on that.
  VELMO_MASTER_DATA_MEMBER(sampleDetail, SampleDetailMasterAccessor)
  VELMO_MASTER_DATA_MEMBER(sampleLevel, SampleLevelMasterAccessor)
};

using AccessorTest = MasterDataTest;

TEST_F(AccessorTest, OneFileTableIsEmptyUntilItsFileCanBeReadThenLoads) {
  SampleDetailMasterAccessor accessor;
  // Filled with stale values so that the failed TryGetValue has to overwrite the row with
  // defaults, not merely leave it alone.
  DTOSample row{7, "stale", 1};
  EXPECT_TRUE(accessor.All().empty());
  EXPECT_EQ(accessor.Find(1).id, 0);
  EXPECT_FALSE(accessor.TryGetValue(1, row));
  EXPECT_EQ(row.id, 0);
  EXPECT_EQ(row.name, "");

  // The same accessor already came up empty, so this also proves that a failed read is not
  // remembered as an empty table.
  WriteTable("sample/detail", "id,name,rate\n2,b,0.5\n1,a,1.5\n");
  std::vector<DTOSample> rows = accessor.All();
  ASSERT_EQ(rows.size(), 2u);
  // Rows keep the order of the file, not of their ids: id 2 is written first and comes out first.
  EXPECT_EQ(rows[0].id, 2);
  EXPECT_EQ(rows[1].name, "a");
  EXPECT_EQ(accessor.Find(1).rate, 1.5f);
  EXPECT_TRUE(accessor.TryGetValue(2, row));
  EXPECT_EQ(row.name, "b");

  DTOSample missing = accessor.Find(3);
  EXPECT_EQ(missing.id, 0);
  EXPECT_EQ(missing.name, "");
  EXPECT_EQ(missing.rate, 0.0f);
}

TEST_F(AccessorTest, MalformedTableReadsEmptyIsReportedAndIsRetried) {
  std::vector<Velmo::Game::MasterDataLoadError> errors;
  Velmo::Game::MasterDataManager::instance().SetErrorListener(
      [&](const Velmo::Game::MasterDataLoadError& error) { errors.push_back(error); });
  struct Case {
    const char* label;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"repeated id", "id,name\n1,a\n1,b", "key already exists in the dictionary. : 1"},
      {"length mismatch", "id,name\n1", "Vals Length Error : key = 2 vals =  1"},
      {"unclosed quote", "id,name\n1,\"a", "Quote not closed : line = 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    errors.clear();
    SampleDetailMasterAccessor accessor;
    WriteTable("sample/detail", c.text);
    EXPECT_NO_THROW(EXPECT_TRUE(accessor.All().empty()));
    EXPECT_EQ(accessor.Find(1).id, 0);
    // One error comes from All and one from Find.
    ASSERT_EQ(errors.size(), 2u) << "each call parses the file again";
    EXPECT_EQ(errors[0].fileKey, "sample/detail");
    EXPECT_EQ(errors[0].message, c.message);
    // A failed parse leaves nothing in the cache, which is what lets the corrected file below load
    // through the same accessor.
    EXPECT_FALSE(Velmo::Game::DTOCache::instance().Exists("sample/detail"));

    WriteTable("sample/detail", "id,name\n1,fixed");
    EXPECT_EQ(accessor.Find(1).name, "fixed");
    // Without this the next case's new accessor would find the corrected rows under the same key
    // and never parse its malformed text.
    Velmo::Game::DTOCache::instance().Clear();
  }
}

// Every shape reads as empty both while its file is missing and while the
// file is malformed; LastError tells the two apart, per table, index and
// event, and forgets the reason once the table loads.
TEST_F(AccessorTest, LastErrorTellsAMissingTableFromAMalformedOne) {
  using Velmo::DTO::DTOErrorCode;
  using Error = std::optional<Velmo::Game::MasterDataLoadError>;
  // Only event 7 has a module; any other id gives an empty name, which stands for an event without
  // tables.
  Velmo::MasterData::EventTableFolder::SetModuleResolver(
      [](int32_t eventId) { return eventId == 7 ? std::string("bds01") : std::string(); });
  SampleDetailMasterAccessor detail;
  SampleLevelMasterAccessor level;
  EventBdsEncoreMasterAccessor encore;
  EventBdsEncorePartMasterAccessor part;
  struct Shape {
    const char* label;
    const char* key;
    std::function<size_t()> rows;
    std::function<Error()> why;
  };
  // The key serves twice: as the file that WriteTable creates and as the fileKey the error must
  // report.
  const Shape shapes[] = {
      {"one file", "sample/detail", [&] { return detail.All().size(); }, [&] { return detail.LastError(); }},
      {"numbered", "sample/level/3", [&] { return level.All(3).size(); }, [&] { return level.LastError(3); }},
      {"per event", "event/bds01/encore", [&] { return encore.All(7).size(); }, [&] { return encore.LastError(7); }},
      {"per event numbered", "event/bds01/encore/part/2", [&] { return part.All(7, 2).size(); },
       [&] { return part.LastError(7, 2); }},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.label);
    // Asking for the reason does not itself load the table, so there is none before the first
    // read.
    EXPECT_FALSE(shape.why().has_value()) << "not read yet";

    EXPECT_EQ(shape.rows(), 0u);
    Error missing = shape.why();
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->code, DTOErrorCode::NotFound);
    EXPECT_EQ(missing->fileKey, shape.key);

    struct Malformed {
      const char* text;
      DTOErrorCode code;
      const char* message;
    };
    for (const Malformed& bad :
         {Malformed{"id,name\n1,a\n1,b", DTOErrorCode::DuplicateKey, "key already exists in the dictionary. : 1"},
          Malformed{"id,name\n1", DTOErrorCode::ParseFailed, "Vals Length Error : key = 2 vals =  1"}}) {
      SCOPED_TRACE(bad.message);
      WriteTable(shape.key, bad.text);
      // Each read tries the file again and replaces the reason of the read before, so the code
      // moves from NotFound to DuplicateKey to ParseFailed.
      EXPECT_EQ(shape.rows(), 0u);
      Error why = shape.why();
      ASSERT_TRUE(why.has_value());
      EXPECT_EQ(why->code, bad.code);
      EXPECT_EQ(why->message, bad.message);
    }

    WriteTable(shape.key, "id,name\n1,a\n2,b");
    EXPECT_EQ(shape.rows(), 2u);
    EXPECT_FALSE(shape.why().has_value()) << "loaded";
  }
  // An event without a module names no file at all.
  Error noModule = encore.LastError(8);
  // Nothing has read event 8 before this, yet a reason is given, unlike the unread tables of event
  // 7 above.
  ASSERT_TRUE(noModule.has_value());
  EXPECT_EQ(noModule->code, DTOErrorCode::NotFound);
  EXPECT_EQ(part.LastError(8, 2)->code, DTOErrorCode::NotFound);
}

TEST_F(AccessorTest, RegistryClearForgetsWhyTablesWereEmpty) {
  WriteTable("sample/detail", "id,name\n1");
  EXPECT_TRUE(TestRegistry::sampleDetail().All().empty());
  ASSERT_TRUE(TestRegistry::sampleDetail().LastError().has_value());
  Velmo::Game::MasterDataAccessor::Clear();
  EXPECT_FALSE(TestRegistry::sampleDetail().LastError().has_value()) << "every table is read afresh";
  // A cache entry of another container type reads as empty without a load.
  WriteTable("sample/detail", "id,name\n1,a");
  // The other type must claim the key before the accessor reads it; were this load to fail, the
  // accessor would load the file normally and no mismatch would arise.
  ASSERT_NE(Velmo::Game::MasterDataManager::instance().FindOrLoad<DTOOtherSampleContainer>("detail", "sample"),
            nullptr);
  EXPECT_TRUE(TestRegistry::sampleDetail().All().empty());
  EXPECT_EQ(TestRegistry::sampleDetail().LastError()->code, Velmo::DTO::DTOErrorCode::TypeMismatch);
}

TEST_F(AccessorTest, NumberedTableLoadsEachIndexOnce) {
  WriteTable("sample/level/3", "id,name\n1,three");
  WriteTable("sample/level/4", "id,name\n1,four");
  SampleLevelMasterAccessor accessor;
  EXPECT_EQ(accessor.All(3).size(), 1u);
  WriteTable("sample/level/3", "id,name\n1,rewritten\n2,more");
  EXPECT_EQ(accessor.All(3).size(), 1u) << "the file of index 3 was read once";
  EXPECT_EQ(accessor.Find(3, 1).name, "three");
  EXPECT_EQ(accessor.Find(4, 1).name, "four");
  EXPECT_EQ(accessor.Find(5, 1).id, 0);
  EXPECT_TRUE(accessor.All(5).empty());
  // Both the accessor and the shared cache are emptied, so no earlier copy of index 3 is left to
  // answer the next read.
  accessor.Clear();
  Velmo::Game::DTOCache::instance().Clear();
  EXPECT_EQ(accessor.Find(3, 1).name, "rewritten");
}

TEST_F(AccessorTest, EventTablesReadUnderTheEventsModuleFolder) {
  Velmo::MasterData::EventTableFolder::SetModuleResolver(
      [](int32_t eventId) { return eventId == 7 ? std::string("bds01") : std::string(); });
  WriteTable("event/bds01/encore", "id,name\n1,encore");
  WriteTable("event/bds01/challenge/common/detail", "id,name\n1,detail");
  WriteTable("event/bds01/encore/part/2", "id,name\n1,part2");

  EventBdsEncoreMasterAccessor encore;
  EventBdsChallengeCommonDetailMasterAccessor detail;
  EventBdsEncorePartMasterAccessor part;
  EXPECT_EQ(encore.Find(7, 1).name, "encore");
  EXPECT_EQ(detail.All(7).size(), 1u);
  EXPECT_EQ(part.Find(7, 2, 1).name, "part2");
  EXPECT_EQ(part.Find(7, 3, 1).id, 0);
  // An event without a schedule row has no module and no tables.
  EXPECT_TRUE(encore.All(8).empty());
  EXPECT_EQ(part.Find(8, 2, 1).id, 0);
  // "event//encore" is the key that joining an empty module name would give; nothing may be cached
  // under it.
  EXPECT_FALSE(Velmo::Game::DTOCache::instance().Exists("event//encore"));
}

TEST_F(AccessorTest, RegistryClearGivesFreshAccessorsAndReadsFilesAgain) {
  WriteTable("sample/detail", "id,name\n1,before");
  // Kept across Clear() on purpose: callers may hold such references, so clearing must leave this
  // one usable.
  SampleDetailMasterAccessor& held = TestRegistry::sampleDetail();
  EXPECT_EQ(&held, &TestRegistry::sampleDetail());
  EXPECT_EQ(held.Find(1).name, "before");
  EXPECT_EQ(TestRegistry::sampleLevel().All(1).size(), 0u);

  WriteTable("sample/detail", "id,name\n1,after");
  EXPECT_EQ(TestRegistry::sampleDetail().Find(1).name, "before") << "kept until the registry is cleared";
  Velmo::Game::MasterDataAccessor::Clear();
  // Clearing the registry empties the table cache as well, otherwise the old rows would come back.
  EXPECT_FALSE(Velmo::Game::DTOCache::instance().Exists("sample/detail"));
  EXPECT_EQ(held.Find(1).name, "after") << "a reference held across the clear sees the fresh accessor";
  EXPECT_EQ(TestRegistry::sampleDetail().Find(1).name, "after");
}

TEST_F(AccessorTest, FindOrLoadSharesOneContainerPerKeyAndChecksItsType) {
  WriteTable("sample/detail", "id,name\n1,a");
  auto& manager = Velmo::Game::MasterDataManager::instance();
  auto first = manager.FindOrLoad<DTOSampleContainer>("detail", "sample");
  auto second = manager.FindOrLoad<DTOSampleContainer>("detail", "sample");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  // Asking with the wrong type yields null and does not evict the entry, as the next check shows.
  EXPECT_EQ(manager.FindOrLoad<DTOOtherSampleContainer>("detail", "sample"), nullptr);
  EXPECT_EQ(Velmo::Game::DTOCache::instance().Find<DTOSampleContainer>("sample/detail"), first);
}

TEST_F(AccessorTest, BuiltInReadsBypassTheCache) {
  // LoadBuiltIn adds the "master/" folder itself, so this file is asked for as "sample/detail",
  // the same name as the downloaded table.
  WriteBuiltIn("master/sample/detail", "id,name\n1,built-in");
  WriteTable("sample/detail", "id,name\n1,downloaded");
  auto& manager = Velmo::Game::MasterDataManager::instance();
  auto builtIn = manager.LoadBuiltIn<DTOSampleContainer>("sample/detail");
  ASSERT_NE(builtIn, nullptr);
  EXPECT_EQ(builtIn->Item(1)->name, "built-in");
  // The first container is still held here, so a different pointer really means a second object.
  EXPECT_NE(manager.LoadBuiltIn<DTOSampleContainer>("sample/detail"), builtIn) << "read afresh on every call";
  EXPECT_FALSE(Velmo::Game::DTOCache::instance().Exists("sample/detail"));
  EXPECT_EQ(SampleDetailMasterAccessor().Find(1).name, "downloaded");
  EXPECT_EQ(manager.LoadBuiltIn<DTOSampleContainer>("missing"), nullptr);
}

TEST_F(AccessorTest, BasePathPrefixesTheLoaderPathButNotTheCacheKey) {
  auto& manager = Velmo::Game::MasterDataManager::instance();
  // Has to be set before the first read, since the cache key lacks the prefix and a table already
  // cached would be served unchanged.
  manager.basePath("v2");
  WriteTable("v2/sample/detail", "id,name\n1,under base");
  EXPECT_EQ(SampleDetailMasterAccessor().Find(1).name, "under base");
  EXPECT_TRUE(Velmo::Game::DTOCache::instance().Exists("sample/detail"));
}

TEST_F(AccessorTest, ResourceLoaderReadsBuiltInResourcesByPath) {
  // Written without "master/", because the resource loader uses the key as it stands, unlike
  // LoadBuiltIn.
  WriteBuiltIn("sample/detail", "id,name\n1,resource");
  auto& manager = Velmo::Game::MasterDataManager::instance();
  manager.SettingLoader(Velmo::Game::MasterDataLoaderType::RESOURCE);
  EXPECT_EQ(SampleDetailMasterAccessor().Find(1).name, "resource");
  // The package loader belongs to asset delivery; until it registers one
  // there is nothing to read from.
  manager.SettingLoader(Velmo::Game::MasterDataLoaderType::ASSET_BUNDLE);
  EXPECT_EQ(manager.loader(), nullptr);
  // The row read through the resource loader is still cached and would hide the absence of a
  // loader.
  Velmo::Game::DTOCache::instance().Clear();
  EXPECT_TRUE(SampleDetailMasterAccessor().All().empty());
}

TEST_F(AccessorTest, KeysThatLeaveTheFolderNameNoFile) {
  // A real file just above the folder, so "../outside" fails because of its key and not for want
  // of a file.
  WriteFile(PackageFolder().parent_path(), "outside", "id,name\n1,outside");
  WriteTable("inside", "id,name\n1,inside");
  Velmo::MasterData::FolderCSVLoader loader(PackageFolder());
  EXPECT_TRUE(loader.Load("inside").has_value());
  // "./inside" would resolve to the file that just loaded, but dot segments are refused wherever
  // they lead; so are empty segments, absolute paths, backslashes and the empty key.
  for (const char* key : {"../outside", "./inside", "a//b", "/etc/passwd", "inside\\..\\x", ""}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(loader.Load(key).has_value());
  }
}

}  // namespace

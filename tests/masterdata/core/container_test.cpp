/*
 * Loads small CSV texts and ready-made record lists into keyed containers, then checks row order,
 * lookup by key, and the code and message of a refused load. The local records are described
 * through Boost.Describe so that header names can be matched to their fields, and thin container
 * classes pair each record with a key type. The cache tests all work on one process-wide instance,
 * so their fixture empties it after each test and no registered container carries over into the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/csv_container.h"
#include "masterdata/dto_cache.h"

namespace {

struct Item {
  int32_t id = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, name))
class ItemContainer : public Velmo::DTO::MasterDataContainer<int32_t, Item> {};

struct Other {
  int32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(Other, (), (id))
class OtherContainer : public Velmo::DTO::MasterDataContainer<int32_t, Other> {};

// Catalog-style container keyed by a text column.
struct Entry {
  std::string name;
  int32_t size = 0;
};
BOOST_DESCRIBE_STRUCT(Entry, (), (name, size))
class EntryContainer : public Velmo::DTO::CSVContainer<std::string, Entry> {
 public:
  // Names the header column whose field gives the key. The field has to suit the container's key
  // type, here text for text.
  std::string GetKeyColumnName() const override { return "name"; }
};

using Velmo::DTO::DTOErrorCode;

TEST(ContainerTest, KeepsFileOrderAndHandsOutCopies) {
  ItemContainer container;
  ASSERT_TRUE(container.Initialize(std::string_view("id,name\n30,c\n10,a\n20,b")));
  std::vector<Item> rows = container.dataList();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, 30);
  EXPECT_EQ(rows[1].id, 10);
  EXPECT_EQ(rows[2].id, 20);
  // The vector is the caller's own copy: neither the edit nor the clear reaches the container,
  // which still answers "c" for key 30 and still holds three rows.
  rows[0].name = "changed";
  rows.clear();
  EXPECT_EQ(container.Item(30)->name, "c");
  EXPECT_EQ(container.dataList().size(), 3u);

  std::vector<int32_t> keys;
  for (auto entry : container.datas()) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<int32_t>{30, 10, 20}));
  EXPECT_TRUE(container.ContainsKey(10));
  EXPECT_FALSE(container.ContainsKey(11));
  EXPECT_EQ(container.Item(11), nullptr);
}

TEST(ContainerTest, FailuresLeaveNothingUsable) {
  struct Case {
    const char* label;
    const char* text;
    DTOErrorCode code;
    std::string message;
  };
  const Case cases[] = {
      {"repeated id", "id,name\n1,a\n2,b\n1,c", DTOErrorCode::DuplicateKey,
       "key already exists in the dictionary. : 1"},
      {"malformed text", "id,name\n1,a,b", DTOErrorCode::ParseFailed, "Vals Length Error : key = 2 vals =  3"},
      {"empty text", "", DTOErrorCode::ParseFailed, "Empty text cannot be parsed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ItemContainer container;
    // A good load comes first so that the failing one has something to lose. Key 5 must be gone
    // afterwards: a failed Initialize empties the container and does not fall back to the earlier
    // rows.
    ASSERT_TRUE(container.Initialize(std::string_view("id,name\n5,old")));
    Velmo::DTO::DTOResult result = container.Initialize(std::string_view(c.text));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.message, c.message);
    EXPECT_TRUE(container.dataList().empty());
    EXPECT_FALSE(container.ContainsKey(5));
  }
}

TEST(ContainerTest, KeyColumnCanBeAnotherField) {
  EntryContainer catalog;
  ASSERT_TRUE(catalog.Initialize(std::string_view("name,size\nb.bundle,10\na.bundle,20")));
  ASSERT_NE(catalog.Item("a.bundle"), nullptr);
  EXPECT_EQ(catalog.Item("a.bundle")->size, 20);
  Velmo::DTO::DTOResult repeated = catalog.Initialize(std::string_view("name,size\nx,1\nx,2"));
  EXPECT_EQ(repeated.code, DTOErrorCode::DuplicateKey);
  EXPECT_EQ(repeated.message, "key already exists in the dictionary. : x");

  // A record without the key column cannot be keyed at all.
  class Unkeyed : public Velmo::DTO::CSVContainer<int32_t, Entry> {};
  Unkeyed unkeyed;
  EXPECT_EQ(unkeyed.Initialize(std::string_view("name,size\nx,1")).code, DTOErrorCode::KeyColumnMissing);
}

TEST(ContainerTest, RecordListInitialize) {
  ItemContainer container;
  ASSERT_TRUE(container.Initialize(std::vector<Item>{{2, "b"}, {1, "a"}}));
  EXPECT_EQ(container.dataList()[0].id, 2);
  // Only the key counts as a repeat; the two rows differ in name and are still refused.
  EXPECT_EQ(container.Initialize(std::vector<Item>{{1, "a"}, {1, "b"}}).code, DTOErrorCode::DuplicateKey);
}

class DTOCacheTest : public ::testing::Test {
 protected:
  void TearDown() override { Velmo::Game::DTOCache::instance().Clear(); }
};

TEST_F(DTOCacheTest, FirstContainerStaysAndTypedFindChecksTheType) {
  auto& cache = Velmo::Game::DTOCache::instance();
  auto first = std::make_shared<ItemContainer>();
  auto second = std::make_shared<ItemContainer>();
  cache.AddContainer("item", first);
  // The name is already taken, so this call changes nothing and Find keeps returning the first
  // container.
  cache.AddContainer("item", second);
  EXPECT_TRUE(cache.Exists("item"));
  EXPECT_EQ(cache.Find<ItemContainer>("item"), first);
  // Both container classes have the same key type and base template shape, yet a typed lookup
  // under the wrong class gives null even though the name exists.
  EXPECT_EQ(cache.Find<OtherContainer>("item"), nullptr);
  EXPECT_EQ(cache.Find("missing"), nullptr);
  cache.Remove("item");
  EXPECT_FALSE(cache.Exists("item"));
  cache.AddContainer("a", first);
  cache.AddContainer("b", second);
  cache.Clear();
  EXPECT_EQ(cache.Count(), 0u);
}

}  // namespace

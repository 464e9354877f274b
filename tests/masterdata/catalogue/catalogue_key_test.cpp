// The catalogue's file keys and shapes, table by table, against the list in
// catalogue_tables.h and against the key rule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/catalogue_tables.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/file_key.h"
#include "masterdata/master_data_accessor.h"

namespace {

using Velmo::Game::MasterDataAccessor;
using Velmo::MasterData::FileKey;

// Compares what each accessor type says about itself with what the VELMO_CATALOGUE_ALL list says
// about it. The list is expanded twice: into static_asserts that tie a table's type names
// together, and into Describe calls that fill one shared vector. The tests walk that vector to
// check keys and shapes, the naming rule, and the totals.
enum class Shape { One, Numbered };

struct Entry {
  std::string_view record;
  std::string_view expectedKey;
  Shape expectedShape;
  std::string key;
  Shape shape;
};

// The shape comes from the accessor's base class, not from the list, so a table listed with the
// wrong shape shows up as a mismatch.
template <class A>
constexpr bool IsNumbered() {
  return std::is_base_of_v<
      Velmo::MasterData::SequenceAccessorBase<typename A::ContainerType, typename A::KeyType, typename A::ValueType>,
      A>;
}

template <class A>
Entry Describe(std::string_view record, std::string_view expectedKey, Shape expectedShape) {
  Entry entry{record, expectedKey, expectedShape, {}, Shape::One};
  if constexpr (IsNumbered<A>()) {
    // A numbered table's key is its path alone, because the number is given on reading: All(12) on
    // "lesson/main/talk/title" reads "lesson/main/talk/title/12".
    entry.key = std::string(A::FILE_PATH);
    entry.shape = Shape::Numbered;
  } else {
    // An accessor with neither base stops the build here instead of passing as Shape::One.
    static_assert(
        std::is_base_of_v<
            Velmo::MasterData::AccessorBase<typename A::ContainerType, typename A::KeyType, typename A::ValueType>, A>);
    entry.key = FileKey::Make(A::FILE_PATH, A::FILE_NAME);
  }
  return entry;
}

// The names of a table hang together: record DTO<Name>, container
// DTO<Name>Container over an int key, accessor <Name>MasterAccessor, and the
// registry member <name>() handing out that accessor.
#define VELMO_CHECK_NAMES(Name, member, key, shape) \
  static_assert(std::is_same_v<decltype(MasterDataAccessor::member()), ::DTO::Accessor::Name##MasterAccessor&>); \
  static_assert(std::is_same_v<::DTO::Accessor::Name##MasterAccessor::ValueType, ::DTO::DTO##Name>); \
  static_assert(std::is_same_v<::DTO::Accessor::Name##MasterAccessor::ContainerType, ::DTO::DTO##Name##Container>); \
  static_assert( \
      std::is_base_of_v<Velmo::DTO::MasterDataContainer<int, ::DTO::DTO##Name>, ::DTO::DTO##Name##Container>); \
  static_assert(std::is_same_v<decltype(::DTO::DTO##Name::id), int>);
VELMO_CATALOGUE_ALL(VELMO_CHECK_NAMES)
#undef VELMO_CHECK_NAMES

#define VELMO_ENTRY(Name, member, key, shape) \
  Describe<::DTO::Accessor::Name##MasterAccessor>("DTO" #Name, key, Shape::shape),

const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {VELMO_CATALOGUE_ALL(VELMO_ENTRY)};
  return entries;
}
#undef VELMO_ENTRY

TEST(CatalogueKeys, EveryTableReadsItsFileKeyInItsShape) {
  for (const Entry& entry : Entries()) {
    SCOPED_TRACE(std::string(entry.record));
    EXPECT_EQ(entry.key, entry.expectedKey);
    EXPECT_EQ(entry.shape, entry.expectedShape);
  }
}

TEST(CatalogueKeys, KeysFollowTheNamingRuleWithItsOneException) {
  for (const Entry& entry : Entries()) {
    SCOPED_TRACE(std::string(entry.record));
    EXPECT_EQ(FileKey::FromRecordName(entry.record), entry.expectedKey);
  }
  using Csv = ::DTO::Accessor::GachaOddsRarityCsvMasterAccessor;
  // The loop sees only whole keys; these two lines pin where this key splits into path and name.
  EXPECT_EQ(Csv::FILE_PATH, "gacha/odds/rarity");
  EXPECT_EQ(Csv::FILE_NAME, "150703csv");
}

TEST(CatalogueKeys, CatalogueHoldsEveryTableOnceWithItsShapeCounts) {
  std::set<std::string> keys;
  std::set<std::string_view> records;
  int one = 0;
  int numbered = 0;
  for (const Entry& entry : Entries()) {
    keys.insert(entry.key);
    records.insert(entry.record);
    (entry.shape == Shape::One ? one : numbered) += 1;
  }
  // A record or key listed twice leaves the vector at 166 but shrinks its set, so all three sizes
  // are needed. The shape counts must add up to the same total, 117 + 49 = 166; adding a table
  // means changing these numbers.
  EXPECT_EQ(Entries().size(), 166u);
  EXPECT_EQ(records.size(), 166u);
  EXPECT_EQ(keys.size(), 166u);
  EXPECT_EQ(one, 117);
  EXPECT_EQ(numbered, 49);
}

}  // namespace

// One round trip per catalogue table: sample rows written as that table's
// CSV file into a folder by file key, then read back through the registry
// over the folder loader and compared field by field. The tables are split
// over several files only to keep each one quick to compile.
#pragma once

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/dto_cache.h"
#include "masterdata/file_key.h"
#include "tools/masterdata_fixture.h"

namespace Velmo::Testing {

struct RoundTripTable {
  std::string record;
  // Writes the table's sample file under the root; false when it could not.
  std::function<bool(const std::filesystem::path& root)> write;
  // Reads the table through the registry and compares it with what was written.
  std::function<void()> check;
};

// "" when the records agree in every field, else the fields that differ.
template <class T>
std::string DiffRecords(const T& actual, const T& expected) {
  std::ostringstream diff;
  using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
  boost::mp11::mp_for_each<Members>([&](auto member) {
    using D = decltype(member);
    if (!(actual.*D::pointer == expected.*D::pointer))
      diff << D::name << ": " << actual.*D::pointer << " != " << expected.*D::pointer << "; ";
  });
  return diff.str();
}

template <class T>
void ExpectRows(const std::vector<T>& actual, const std::vector<T>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(DiffRecords(actual[i], expected[i]), "") << "row " << i;
}

// The index every numbered table is written under; another index must read
// as an empty table.
inline constexpr int kSampleIndex = 2;

template <class Accessor>
RoundTripTable OneFileRoundTrip(std::string record, std::string key, Accessor& (*member)()) {
  using Record = typename Accessor::ValueType;
  auto written = std::make_shared<std::vector<Record>>();
  RoundTripTable table;
  table.record = std::move(record);
  table.write = [written, key](const std::filesystem::path& root) {
    *written = Tools::MasterDataFixture::WriteSampleTable<Record>(root, key);
    return !written->empty();
  };
  table.check = [written, key, member] {
    ExpectRows(member().All(), *written);
    EXPECT_TRUE(Game::DTOCache::instance().Exists(key)) << key;
    Record row;
    ASSERT_TRUE(member().TryGetValue(2, row));
    EXPECT_EQ(DiffRecords(row, (*written)[1]), "");
    EXPECT_EQ(DiffRecords(member().Find(3), (*written)[2]), "");
    EXPECT_EQ(DiffRecords(member().Find(99), Record{}), "");
  };
  return table;
}

template <class Accessor>
RoundTripTable NumberedRoundTrip(std::string record, const std::string& path, Accessor& (*member)()) {
  using Record = typename Accessor::ValueType;
  auto written = std::make_shared<std::vector<Record>>();
  std::string key = MasterData::FileKey::Make(path, std::to_string(kSampleIndex));
  RoundTripTable table;
  table.record = std::move(record);
  table.write = [written, key](const std::filesystem::path& root) {
    *written = Tools::MasterDataFixture::WriteSampleTable<Record>(root, key);
    return !written->empty();
  };
  table.check = [written, key, member] {
    ExpectRows(member().All(kSampleIndex), *written);
    EXPECT_TRUE(Game::DTOCache::instance().Exists(key)) << key;
    EXPECT_EQ(DiffRecords(member().Find(kSampleIndex, 3), (*written)[2]), "");
    EXPECT_EQ(DiffRecords(member().Find(kSampleIndex, 99), Record{}), "");
    EXPECT_TRUE(member().All(kSampleIndex + 1).empty());
  };
  return table;
}

#define VELMO_ROUND_TRIP_One(Name, member, key) \
  ::Velmo::Testing::OneFileRoundTrip("DTO" #Name, key, &::Velmo::Game::MasterDataAccessor::member)
#define VELMO_ROUND_TRIP_Numbered(Name, member, key) \
  ::Velmo::Testing::NumberedRoundTrip("DTO" #Name, key, &::Velmo::Game::MasterDataAccessor::member)
#define VELMO_ROUND_TRIP(Name, member, key, shape) VELMO_ROUND_TRIP_##shape(Name, member, key),

// Defined in the round_trip_*.cpp files, one group of families each.
std::vector<RoundTripTable> CampaignRoundTrips();
std::vector<RoundTripTable> CardCharaChallengeRoundTrips();
std::vector<RoundTripTable> GachaHomeItemRoundTrips();
std::vector<RoundTripTable> LessonRoundTrips();
std::vector<RoundTripTable> MemoryMiscRoundTrips();
std::vector<RoundTripTable> RewardShopTutorialWorkRoundTrips();

}  // namespace Velmo::Testing

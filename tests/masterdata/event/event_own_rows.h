// What the kind-dispatch test checks row by row: the table markers a row
// carries, and each table of the kinds read through its own accessor after
// the dispatch read them (events 1 to 8 as the test writes them, one per
// kind). The per-table checks are costly to compile, so they are spread
// over four files (event_own_rows_1.cpp to _4.cpp) that build side by side.
#pragma once

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <charconv>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "masterdata/event/event_tables.h"
#include "masterdata/event/generated/event_table_list.h"
#include "masterdata/master_data_accessor.h"
#include "tools/event_folder_fixture.h"
#include "tools/masterdata_fixture.h"

// The table markers a row carries (see EventFolderFixture): one per row of
// a fixture table, none for a row no table gave.
template <class Row>
std::set<int> MarkersOf(const Row& row) {
  using Members = boost::describe::describe_members<Row, boost::describe::mod_public | boost::describe::mod_inherited>;
  constexpr int step = Velmo::Tools::MasterDataFixture::kMarkerStep;
  std::set<int> markers;
  boost::mp11::mp_for_each<Members>([&](auto member) {
    using D = decltype(member);
    const auto& field = row.*D::pointer;
    using F = std::decay_t<decltype(field)>;
    if constexpr (std::is_base_of_v<std::string, F>) {
      const std::string& text = field;
      const size_t at = text.rfind('@');
      int marker = 0;
      if (at != std::string::npos &&
          std::from_chars(text.data() + at + 1, text.data() + text.size(), marker).ec == std::errc())
        markers.insert(marker);
    } else if constexpr (std::is_same_v<F, int64_t>) {
      if (field >= int64_t{5000000000} + step) markers.insert(static_cast<int>((field - int64_t{5000000000}) / step));
    } else if constexpr (std::is_integral_v<F>) {
      if (std::string_view(D::name) != "id" && field >= static_cast<F>(step))
        markers.insert(static_cast<int>(field / step));
    }
  });
  return markers;
}

template <class Row>
std::vector<std::set<int>> MarkersOf(const std::vector<Row>& rows) {
  std::vector<std::set<int>> markers;
  markers.reserve(rows.size());
  for (const Row& row : rows) markers.push_back(MarkersOf(row));
  return markers;
}

// The event of a kind in WriteAllKinds: "Pvr" is event 1, "Ssp" event 8.
inline int EventIdOf(std::string_view kind) {
  constexpr std::string_view kNames[] = {"Pvr", "Tvr", "Mcp", "Prd", "Dvr", "Ccp", "Bds", "Ssp"};
  for (int i = 0; i < 8; ++i)
    if (kNames[i] == kind) return i + 1;
  return 0;
}

// A kind table read through its own accessor gives the rows written into it.
template <class Record>
void ExpectOwnRows(const char* name, const std::vector<Record>& rows) {
  SCOPED_TRACE(std::string(name) + " read by its own accessor");
  const int marker = Velmo::Tools::EventFolderFixture::Marker(std::type_index(typeid(Record)));
  ASSERT_EQ(rows.size(), 3u);
  for (const Record& row : rows) {
    EXPECT_EQ(MarkersOf(row), std::set<int>{marker});
  }
}

// Every table of the two kinds, read through its own accessor, gives the
// three rows the fixture wrote into it.
void ExpectOwnRowsPvrTvr();
void ExpectOwnRowsMcpPrd();
void ExpectOwnRowsDvrCcp();
void ExpectOwnRowsBdsSsp();

// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMO_EVENT_READ_FILE(K, T, key) \
  ExpectOwnRows<::DTO::DTOEvent##K##T>(#K #T, ::Velmo::Game::MasterDataAccessor::event##K##T().All(EventIdOf(#K)));
#define VELMO_EVENT_READ_NUMBERED(K, T, path) \
  ExpectOwnRows<::DTO::DTOEvent##K##T>(#K #T, ::Velmo::Game::MasterDataAccessor::event##K##T().All( \
                                                  EventIdOf(#K), ::Velmo::Tools::EventFolderFixture::kSampleIndex));
// NOLINTEND(bugprone-macro-parentheses)

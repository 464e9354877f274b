// The column list of one described table record, for table_columns.cpp and
// table_columns_event.cpp: each public field, bases first, with the cell
// type of its field.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cstdint>
#include <string>
#include <type_traits>

#include "masterdata/table_columns.h"
#include "masterdata/text.h"

namespace Velmo::MasterData::Columns {

template <class F>
constexpr CellType TypeOf() {
  if constexpr (std::is_same_v<F, std::int32_t>) {
    return CellType::Int32;
  } else if constexpr (std::is_same_v<F, std::uint32_t>) {
    return CellType::UInt32;
  } else if constexpr (std::is_same_v<F, std::int64_t>) {
    return CellType::Int64;
  } else if constexpr (std::is_same_v<F, float>) {
    return CellType::Float;
  } else {
    static_assert(std::is_same_v<F, std::string> || std::is_same_v<F, DTO::Text>, "not a table field type");
    return CellType::Text;
  }
}

template <class T>
TableColumns Of() {
  using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
  TableColumns columns;
  boost::mp11::mp_for_each<Members>([&](auto member) {
    using D = decltype(member);
    using F = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<T&>().*D::pointer)>>;
    columns.push_back({D::name, TypeOf<F>()});
  });
  return columns;
}

// A table's file key and shape with its columns.
struct Table {
  std::string_view kind;  // the event kind's name ("Pvr"); empty for the ordinary tables
  std::string_view key;   // for a numbered table, the key before the index
  bool numbered = false;
  TableColumns columns;
};

// The table of a file among `tables`: a one-file table by its key, a
// numbered one by its key and a decimal index.
const TableColumns* Find(const std::vector<Table>& tables, std::string_view kind, std::string_view fileKey);

}  // namespace Velmo::MasterData::Columns

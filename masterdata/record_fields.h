// The field table of a described table record: each public field (bases
// first) with its name, its cell reader and its cell writer. Built once per
// record type, on first use; the CSV parser maps a header onto it once per
// text and then stores cells by column index.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "masterdata/csv_field.h"

namespace Velmo::DTO {

template <class T>
struct RecordField {
  std::string_view name;
  void (*read)(T& record, std::string_view cell) = nullptr;
  void (*write)(std::string& out, const T& record) = nullptr;
};

template <class T>
class RecordFields {
 public:
  static const RecordFields& Get() {
    static const RecordFields fields;
    return fields;
  }

  const std::vector<RecordField<T>>& All() const { return _fields; }

  // The first field of that exact (case-sensitive) name, or nullptr.
  const RecordField<T>* Find(std::string_view name) const {
    for (const auto& field : _fields)
      if (field.name == name) return &field;
    return nullptr;
  }

  static constexpr size_t npos = static_cast<size_t>(-1);

  // Declaration position of the first field of that name, or npos.
  size_t IndexOf(std::string_view name) const {
    for (size_t i = 0; i < _fields.size(); ++i)
      if (_fields[i].name == name) return i;
    return npos;
  }

  // Stores a cell into the field at that position; the readers are inlined
  // behind one switch, which the parser's inner loop prefers to a call
  // through a pointer.
  static void Read(size_t index, T& record, std::string_view cell) {
    boost::mp11::mp_with_index<boost::mp11::mp_size<Members>::value>(index, [&](auto I) {
      using D = boost::mp11::mp_at_c<Members, decltype(I)::value>;
      using F = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<T&>().*D::pointer)>>;
      CsvField<F>::Read(record.*D::pointer, cell);
    });
  }

 private:
  using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

  RecordFields() {
    static_assert(boost::describe::has_describe_members<T>::value,
                  "a table record must be described with BOOST_DESCRIBE_STRUCT");
    boost::mp11::mp_for_each<Members>([this](auto member) {
      using D = decltype(member);
      using F = std::remove_cv_t<std::remove_reference_t<decltype(std::declval<T&>().*D::pointer)>>;
      static_assert(CsvField<F>::supported,
                    "table record fields are int32_t, uint32_t, int64_t, float, std::string or Text");
      RecordField<T> field;
      field.name = D::name;
      field.read = [](T& record, std::string_view cell) { CsvField<F>::Read(record.*D::pointer, cell); };
      field.write = [](std::string& out, const T& record) { CsvField<F>::Write(out, record.*D::pointer); };
      _fields.push_back(field);
    });
  }

  std::vector<RecordField<T>> _fields;
};

}  // namespace Velmo::DTO

// Small valid master-data tables for any described record: a few rows whose
// values survive a write and a parse unchanged, written as CSV with the
// header in field declaration order, into a folder by file key. Tests and
// the local server build master-data packages with it.
//
//   auto rows = MasterDataFixture::SampleRows<DTO::DTOCard>(3);
//   std::string csv = MasterDataFixture::WriteTable(rows);
//   MasterDataFixture::WriteFile(root, "card", csv);            // root/card.csv
//   // or both at once; the rows written come back for comparing:
//   auto written = MasterDataFixture::WriteSampleTable<DTO::DTOCard>(root, "card");
//
// Sample values: the field "id" is 1..n, other integers and floats differ
// per field and row, texts carry the field name and row number, and every
// second row's texts hold a comma (so they are written quoted) and a
// non-ASCII word. A table marker above 0 (SampleRows(n, marker)) makes the
// rows of one table differ from those of every other: each integer but "id"
// is marker x kMarkerStep + row x 100 + column (so integer / kMarkerStep is
// the marker), 64-bit integers and floats are shifted likewise, and each
// text ends in "@" and the marker. A text holding a double quote or a carriage return cannot
// be written so that it reads back the same; WriteTable then gives the empty
// text and says why.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "masterdata/record_fields.h"

namespace Velmo::Tools {

class MasterDataFixture {
 public:
  static constexpr int32_t kMarkerStep = 100000;

  template <class T>
  static std::vector<T> SampleRows(size_t count = 3, int32_t marker = 0) {
    std::vector<T> rows(count);
    for (size_t i = 0; i < count; ++i) FillSample(rows[i], static_cast<int32_t>(i + 1), marker);
    return rows;
  }

  template <class T>
  static std::string WriteTable(const std::vector<T>& rows, std::string* error = nullptr) {
    const auto& fields = DTO::RecordFields<T>::Get().All();
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i) out.push_back(',');
      out.append(fields[i].name);
    }
    std::string cell;
    for (const T& row : rows) {
      out.push_back('\n');
      for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out.push_back(',');
        cell.clear();
        fields[i].write(cell, row);
        if (!AppendCell(out, cell)) {
          if (error)
            *error = "a text of field " + std::string(fields[i].name) + " holds a double quote or a carriage return";
          return std::string();
        }
      }
    }
    out.push_back('\n');
    return out;
  }

  // Writes <root>/<fileKey>.csv, creating folders; false for a key that is
  // not a safe relative path or a file that cannot be written.
  static bool WriteFile(const std::filesystem::path& root, std::string_view fileKey, std::string_view csv);

  template <class T>
  static std::vector<T> WriteSampleTable(const std::filesystem::path& root, std::string_view fileKey,
                                         size_t count = 3) {
    std::vector<T> rows = SampleRows<T>(count);
    if (!WriteFile(root, fileKey, WriteTable(rows))) rows.clear();
    return rows;
  }

 private:
  // Appends one cell, quoted when it holds a comma or a line break.
  static bool AppendCell(std::string& out, std::string_view cell);

  template <class T>
  static void FillSample(T& record, int32_t row, int32_t marker) {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    int32_t column = 0;
    boost::mp11::mp_for_each<Members>([&](auto member) {
      using D = decltype(member);
      using F = std::remove_cv_t<std::remove_reference_t<decltype(record.*D::pointer)>>;
      ++column;
      F& field = record.*D::pointer;
      if constexpr (std::is_base_of_v<std::string, F>) {
        field = std::string(D::name) + "_" + std::to_string(row);
        if (row % 2 == 0) field += ", 行" + std::to_string(row);
        if (marker > 0) field += "@" + std::to_string(marker);
      } else if constexpr (std::is_same_v<F, float>) {
        field =
            static_cast<float>(marker) * 64.0f + static_cast<float>(row) * 1.5f + static_cast<float>(column) * 0.25f;
      } else if constexpr (std::is_same_v<F, int64_t>) {
        field = int64_t{5000000000} + int64_t{marker} * kMarkerStep + int64_t{row} * 1000 + column;
      } else if constexpr (std::is_integral_v<F>) {
        if (std::string_view(D::name) == "id") {
          field = static_cast<F>(row);
        } else {
          field = static_cast<F>(marker * kMarkerStep + row * 100 + column);
        }
      }
    });
  }
};

}  // namespace Velmo::Tools

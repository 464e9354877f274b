#include "server/master_tables.h"

#include "framework/util/string_util.h"
#include "masterdata/csv_scanner.h"
#include "masterdata/table_columns.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace Velmo::Server {

namespace json = boost::json;
using MasterData::CellType;
using MasterData::TableColumns;

namespace {

constexpr std::string_view kEventFolder = "event/";
constexpr std::string_view kSchedule = "event/manager";

// A cell of a column no client record reads.
json::value UntypedCell(std::string_view text) {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  if (const auto [at, ec] = std::from_chars(text.data(), end, number);
      !text.empty() && ec == std::errc() && at == end) {
    return number;
  }
  double decimal = 0;
  const bool plain = text.find_first_not_of("-.0123456789") == std::string_view::npos;
  if (const auto [at, ec] = std::from_chars(text.data(), end, decimal);
      plain && !text.empty() && ec == std::errc() && at == end) {
    return decimal;
  }
  return json::string(text);
}

json::value TypedCell(CellType type, std::string_view text) {
  switch (type) {
    case CellType::Int32:
    case CellType::UInt32:
    case CellType::Int64: return MasterData::ReadIntegerCell(type, text);
    case CellType::Float: return MasterData::ReadDecimalCell(text);
    case CellType::Text: break;
  }
  return json::string(text);
}

// Collects the scanner's cells into rows of the header's columns.
class RowSink {
 public:
  RowSink(std::string key, const TableColumns* columns) : key_(std::move(key)), columns_(columns) {}

  void Cell(std::string_view cell) {
    if (onHeader_) {
      header_.emplace_back(cell);
      return;
    }
    if (column_ == 0) rows_.emplace_back();
    if (column_ < header_.size()) {
      const std::string& name = header_[column_];
      const MasterData::TableColumn* typed = columns_ != nullptr ? MasterData::FindColumn(*columns_, name) : nullptr;
      rows_.back()[name] = typed != nullptr ? TypedCell(typed->type, cell) : UntypedCell(cell);
    }
    ++column_;
  }

  void LineEnd() {
    ++line_;
    if (onHeader_) {
      onHeader_ = false;
      return;
    }
    if (column_ != header_.size()) {
      throw DTO::ParseFailedException(key_ + ": line " + std::to_string(line_) + " has " + std::to_string(column_) +
                                      " cells, not " + std::to_string(header_.size()));
    }
    column_ = 0;
  }

  bool SawHeader() const { return !onHeader_; }
  MasterRows TakeRows() { return std::move(rows_); }

 private:
  std::string key_;
  const TableColumns* columns_;
  std::vector<std::string> header_;
  MasterRows rows_;
  std::size_t column_ = 0;
  std::size_t line_ = 0;
  bool onHeader_ = true;
};

// The kind word of an event's module folder by the schedule's rows.
std::string KindOfFolder(const MasterRows& schedule, std::string_view folder) {
  for (const json::object& row : schedule) {
    const json::value* name = row.if_contains("moduleName");
    const json::value* type = row.if_contains("type");
    if (name != nullptr && name->is_string() && name->get_string() == folder && type != nullptr && type->is_string()) {
      return std::string(type->get_string());
    }
  }
  return {};
}

const json::value* ConstantValue(const MasterTables& tables, std::int64_t id) {
  const json::object* row = tables.Find("constant", id);
  return row != nullptr ? row->if_contains("value") : nullptr;
}

std::string_view TextOf(const json::value* value) {
  const json::string* text = value != nullptr ? value->if_string() : nullptr;
  return text != nullptr ? std::string_view(*text) : std::string_view();
}

}  // namespace

bool MasterTables::AddTable(const std::string& key, std::string_view text, std::string& error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const TableColumns* columns = MasterData::ColumnsOfTable(key);
  if (columns == nullptr && key.starts_with(kEventFolder) && key != kSchedule) {
    // "event/<folder>/<table key>"
    const std::string_view below = std::string_view(key).substr(kEventFolder.size());
    const std::size_t slash = below.find('/');
    if (slash != std::string_view::npos) {
      const std::string kind = KindOfFolder(Rows(kSchedule), below.substr(0, slash));
      columns = MasterData::ColumnsOfEventTable(kind, below.substr(slash + 1));
    }
  }
  RowSink sink(key, columns);
  std::string buffer;
  try {
    DTO::Csv::Scan(text, sink, buffer);
  } catch (const DTO::ParseFailedException& failure) {
    const std::string what = failure.what();
    error = what.starts_with(key) ? what : key + ": " + what;
    return false;
  }
  if (!sink.SawHeader()) {
    error = key + ": no header line";
    return false;
  }
  tables_[key] = sink.TakeRows();
  return true;
}

bool MasterTables::LoadFolder(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = "no master tables in " + folder;
    return false;
  }
  std::vector<std::pair<std::string, std::string>> texts;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".csv") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      error = "cannot read " + it->path().string();
      return false;
    }
    texts.emplace_back(it->path().lexically_relative(folder).replace_extension().generic_string(), text.str());
  }
  if (ec) {
    error = "cannot list " + folder + ": " + ec.message();
    return false;
  }
  // The schedule first: it gives the kind of every event folder's tables.
  std::stable_partition(texts.begin(), texts.end(), [](const auto& entry) { return entry.first == kSchedule; });
  MasterTables loaded;
  for (const auto& [key, text] : texts) {
    if (!loaded.AddTable(key, text, error)) return false;
  }
  tables_ = std::move(loaded.tables_);
  return true;
}

const MasterRows& MasterTables::Rows(std::string_view key) const {
  static const MasterRows kNone;
  const auto it = tables_.find(key);
  return it != tables_.end() ? it->second : kNone;
}

const json::object* MasterTables::Find(std::string_view key, std::int64_t value, std::string_view column) const {
  for (const json::object& row : Rows(key)) {
    const json::value* cell = row.if_contains(column);
    if (cell != nullptr && cell->is_int64() && cell->get_int64() == value) return &row;
  }
  return nullptr;
}

std::int64_t MasterTables::ConstantInt(std::int64_t id) const {
  return Util::StringUtil::StringToInt(TextOf(ConstantValue(*this, id)));
}

double MasterTables::ConstantDecimal(std::int64_t id) const {
  return Util::StringUtil::StringToFloat(TextOf(ConstantValue(*this, id)));
}

}  // namespace Velmo::Server

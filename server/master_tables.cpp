#include "server/master_tables.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmo::Server {

namespace json = boost::json;

namespace {

json::value Cell(const std::string& text) {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, number);
  if (!text.empty() && ec == std::errc() && at == end) return number;
  return json::string(text);
}

}  // namespace

bool SplitCsv(std::string_view text, std::vector<std::vector<std::string>>& lines) {
  lines.clear();
  std::vector<std::string> line;
  std::string cell;
  bool quoted = false;
  bool any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      line.push_back(std::move(cell));
      cell.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (any || !cell.empty()) {
        line.push_back(std::move(cell));
        lines.push_back(std::move(line));
      }
      line.clear();
      cell.clear();
      any = false;
    } else {
      cell += c;
      any = true;
    }
  }
  if (quoted) return false;
  if (any || !cell.empty()) {
    line.push_back(std::move(cell));
    lines.push_back(std::move(line));
  }
  return true;
}

bool MasterTables::AddTable(const std::string& key, std::string_view text, std::string& error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::vector<std::string>> lines;
  if (!SplitCsv(text, lines)) {
    error = key + ": a quoted cell is not closed";
    return false;
  }
  if (lines.empty()) {
    error = key + ": no header line";
    return false;
  }
  const std::vector<std::string>& columns = lines.front();
  MasterRows rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].size() != columns.size()) {
      error = key + ": line " + std::to_string(i + 1) + " has " + std::to_string(lines[i].size()) + " cells, not " +
              std::to_string(columns.size());
      return false;
    }
    json::object row;
    for (std::size_t c = 0; c < columns.size(); ++c) row[columns[c]] = Cell(lines[i][c]);
    rows.push_back(std::move(row));
  }
  tables_[key] = std::move(rows);
  return true;
}

bool MasterTables::LoadFolder(const std::string& folder, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = "no master tables in " + folder;
    return false;
  }
  MasterTables loaded;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".csv") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      error = "cannot read " + it->path().string();
      return false;
    }
    const std::string key = it->path().lexically_relative(folder).replace_extension().generic_string();
    if (!loaded.AddTable(key, text.str(), error)) return false;
  }
  if (ec) {
    error = "cannot list " + folder + ": " + ec.message();
    return false;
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

}  // namespace Velmo::Server

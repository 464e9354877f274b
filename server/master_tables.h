// The master tables the server keeps the game's rules from: the same CSV
// files the client downloads (<folder>/<file key>.csv), read once when the
// server starts. A row is a JSON object of its columns; a cell that is a
// whole number is a number, any other cell is text. Read-only once loaded,
// so the worker threads share it without a lock.
#pragma once

#include <boost/json/object.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Server {

using MasterRows = std::vector<boost::json::object>;

class MasterTables {
 public:
  // Reads every table below the folder. False with `error` naming the file
  // when one does not read; the tables are then left as they were.
  bool LoadFolder(const std::string& folder, std::string& error);
  // Reads one table's text (the first line names the columns); false with
  // `error` when it is not a well-formed table.
  bool AddTable(const std::string& key, std::string_view text, std::string& error);

  // The rows of a table; empty when there is no such table.
  const MasterRows& Rows(std::string_view key) const;
  // The first row whose column (by default "id") holds the number; null
  // when there is none.
  const boost::json::object* Find(std::string_view key, std::int64_t value, std::string_view column = "id") const;
  std::size_t TableCount() const { return tables_.size(); }

 private:
  std::map<std::string, MasterRows, std::less<>> tables_;
};

// The cells of one CSV line set: quoted cells may hold commas, doubled
// quotes and line breaks. False when a quote is left open.
bool SplitCsv(std::string_view text, std::vector<std::vector<std::string>>& lines);

}  // namespace Velmo::Server

// The master tables the server keeps the game's rules from: the same CSV
// files the client downloads (<folder>/<file key>.csv), read once when the
// server starts, in the client's own dialect and with the client's own
// meaning of each cell (masterdata/table_columns.h): a column the client's
// record holds as a number is a JSON number here (a decimal column a
// double, every other number column an integer, read as the client reads
// it, so an empty or unreadable cell is 0), a text column is text. A
// column or a table no client record reads is typed by its cells: a whole
// number is an integer, a plain decimal a double, anything else text. A
// row is a JSON object of its columns. Read-only once loaded, so the
// worker threads share it without a lock.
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
  // `error` when it is not a well-formed table. An event's table (below
  // "event/<module folder>/") is typed by the kind the schedule
  // ("event/manager") gives its folder, so the schedule comes first.
  bool AddTable(const std::string& key, std::string_view text, std::string& error);

  // The rows of a table; empty when there is no such table.
  const MasterRows& Rows(std::string_view key) const;
  // The first row whose column (by default "id") holds the number; null
  // when there is none.
  const boost::json::object* Find(std::string_view key, std::int64_t value, std::string_view column = "id") const;
  std::size_t TableCount() const { return tables_.size(); }

  // A constant's value ("constant" keeps it as text) read as the client
  // reads it as an integer or as a decimal; 0 when there is no such row or
  // the text does not read.
  std::int64_t ConstantInt(std::int64_t id) const;
  double ConstantDecimal(std::int64_t id) const;

 private:
  std::map<std::string, MasterRows, std::less<>> tables_;
};

}  // namespace Velmo::Server

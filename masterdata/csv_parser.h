// CSVParser<T>: a table text in, the list of T records out, each column bound
// to the record field of the same name. A malformed text fails as a whole:
// Parse raises ParseFailedException, TryParse answers false with an empty
// list; there is never a partial list. Stateless: one parser per text.
//
//   struct DTOCard { int32_t id = 0; std::string name; float rate = 0; };
//   BOOST_DESCRIBE_STRUCT(DTOCard, (), (id, name, rate))
//   std::vector<DTOCard> rows;
//   if (!Velmo::DTO::CSVParser<DTOCard>().TryParse(text, rows)) { ... }
//
// The header is mapped once to field positions; every later cell is stored by
// its column index. A column without a field of its name is skipped, a field
// without a column keeps its default, and a row with more or fewer cells than
// the header fails the text.
//
// Parse and ParseLine raise inside the master-data layer only; code outside
// it (catalogs, story scripts) calls TryParse or a container's Initialize,
// which answer with a value.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "masterdata/csv_scanner.h"
#include "masterdata/i_parser.h"
#include "masterdata/large_buffer_hint.h"
#include "masterdata/parse_failed_exception.h"
#include "masterdata/record_fields.h"

namespace Velmo::DTO {

// Where the parser's diagnostic lines go. None by default: the caller learns
// of a failure from the error alone. Tests and debugging tools install one.
class CSVParserLog {
 public:
  using Sink = std::function<void(std::string_view)>;
  static void SetSink(Sink sink) { Current() = std::move(sink); }
  static bool Enabled() { return static_cast<bool>(Current()); }
  static void Write(std::string_view text) {
    if (Current()) Current()(text);
  }

 private:
  static Sink& Current() {
    static Sink sink;
    return sink;
  }
};

template <class T>
class CSVParser : public IParser<std::string_view, std::vector<T>, std::string> {
 public:
  bool TryParse(std::string_view text, std::vector<T>& output) override {
    try {
      output = Parse(text);
      return true;
    } catch (const std::exception& error) {
      OutputErrorLog(error.what());
      output.clear();
      return false;
    }
  }

  std::vector<T> Parse(std::string_view text) override {
    if (text.empty()) {
      OutputErrorLog("Empty text cannot be parsed.");
      throw ParseFailedException("Empty text cannot be parsed.");
    }
    std::vector<T> records;
    // Room for one record per line end (quoted line ends make it a little
    // more than needed), so the list never regrows and moves its records.
    records.reserve(CountLineEnds(text));
    HintLargeBuffer(records.data(), records.capacity() * sizeof(T));
    RowSink sink(records);
    std::string buffer;
    Csv::Scan(text, sink, buffer);
    return records;
  }

  // The record of one line, by the same rules as Parse.
  T ParseLine(const std::vector<std::string>& header, const std::vector<std::string>& row) {
    if (header.size() != row.size()) {
      if (CSVParserLog::Enabled()) {
        std::string joined;
        for (const auto& cell : row) joined += cell;
        OutputErrorLog("ParseLine Err!! : " + joined);
      }
      throw LengthError(header.size(), row.size());
    }
    T record{};
    for (size_t i = 0; i < header.size(); ++i) {
      try {
        SetValue(record, header[i], row[i]);
      } catch (...) {
        OutputErrorLog("Field Err : " + header[i]);
        throw;
      }
    }
    return record;
  }

  // Stores one cell into the field of that name; false when the record has
  // no such field (the column is then skipped).
  bool SetValue(T& record, std::string_view fieldName, std::string_view cell) {
    const RecordField<T>* field = RecordFields<T>::Get().Find(fieldName);
    if (!field) return false;
    try {
      field->read(record, cell);
    } catch (...) {
      OutputErrorLog("SetValue Err : name = " + std::string(fieldName) + " : val = " + std::string(cell));
      throw;
    }
    return true;
  }

  void OutputErrorLog(std::string_view text) { CSVParserLog::Write(text); }

  // Header of the field names in declaration order, then one line per record;
  // no quoting and no final line end.
  std::string Reverse(const std::vector<T>& records) override {
    const auto& fields = RecordFields<T>::Get().All();
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i) out.push_back(',');
      out.append(fields[i].name);
    }
    for (const T& record : records) {
      out.push_back('\n');
      for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out.push_back(',');
        fields[i].write(out, record);
      }
    }
    return out;
  }

  static size_t CountLineEnds(std::string_view text) {
    size_t count = 0;
    const char* p = text.data();
    const char* e = p + text.size();
    while (p < e) {
      const void* hit = std::memchr(p, '\n', static_cast<size_t>(e - p));
      if (!hit) break;
      ++count;
      p = static_cast<const char*>(hit) + 1;
    }
    // Lone CR line ends are not counted; the list then grows as usual.
    return count + 1;
  }

  static ParseFailedException LengthError(size_t headerCount, size_t rowCount) {
    return ParseFailedException("Vals Length Error : key = " + std::to_string(headerCount) +
                                " vals =  " + std::to_string(rowCount));
  }

 private:
  // Receives the scanner's cells: the first line names the columns, every
  // later line fills one record in place at the end of the list.
  class RowSink {
   public:
    explicit RowSink(std::vector<T>& records) : _records(records) {}

    void Cell(std::string_view cell) {
      if (_onHeader) {
        _header.emplace_back(cell);
        return;
      }
      if (_column == 0) _records.emplace_back();
      if (_column < _fields.size()) {
        if (size_t field = _fields[_column]; field != RecordFields<T>::npos) {
          // Storing can only fail for want of memory; the log lines name the
          // cell the way the row-by-row path does.
          try {
            RecordFields<T>::Read(field, _records.back(), cell);
          } catch (...) {
            CSVParserLog::Write("SetValue Err : name = " + _header[_column] + " : val = " + std::string(cell));
            CSVParserLog::Write("Field Err : " + _header[_column]);
            throw;
          }
        }
      }
      ++_column;
      if (_logging) _joined.append(cell);
    }

    void LineEnd() {
      if (_onHeader) {
        _onHeader = false;
        _fields.reserve(_header.size());
        const auto& fields = RecordFields<T>::Get();
        for (const auto& name : _header) _fields.push_back(fields.IndexOf(name));
        _logging = CSVParserLog::Enabled();
        return;
      }
      if (_column != _header.size()) {
        if (_logging) CSVParserLog::Write("ParseLine Err!! : " + _joined);
        throw LengthError(_header.size(), _column);
      }
      _column = 0;
      _joined.clear();
    }

   private:
    std::vector<T>& _records;
    std::vector<std::string> _header;
    std::vector<size_t> _fields;  // per column: field position, or npos
    size_t _column = 0;
    bool _onHeader = true;
    bool _logging = false;
    std::string _joined;
  };
};

}  // namespace Velmo::DTO

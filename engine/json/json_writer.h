// Appends compact JSON text to a string: the scalar half of the record
// writer. The record mapper decides the structure; this class spells it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/json.hpp>

namespace Velmo::Engine::Json {

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void Null() { out_.append("null"); }
  void Bool(bool value) { out_.append(value ? "true" : "false"); }
  void Int(std::int64_t value);
  void UInt(std::uint64_t value);
  // Shortest text that reads back to the same value, with ".0" on a whole
  // number; a value JSON cannot hold (NaN, infinity) is written as null,
  // which reads back as absent.
  void Float(float value);
  void Double(double value);
  // Escaped as JSON needs; a sequence that is not UTF-8 is written as
  // U+FFFD, as the parser would read it.
  void String(std::string_view value);
  // Text already in JSON form: a pre-rendered key ("\"id\":"), a comma.
  void Raw(std::string_view text) { out_.append(text); }
  void Char(char c) { out_.push_back(c); }
  // A value tree in the same forms as the scalars above.
  void Value(const boost::json::value& value);

  // The text of `key` as a JSON string followed by a colon.
  static std::string KeyText(std::string_view key);

 private:
  std::string& out_;
};

}  // namespace Velmo::Engine::Json

#include "engine/json/json_document.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>

#include "engine/json/utf8_text.h"

namespace Velmo::Engine::Json {

namespace {

using boost::json::error_code;
using boost::json::string_view;

boost::json::parse_options Options() {
  boost::json::parse_options options;
  // Records nest a dozen levels at most; the limit only guards the stack
  // against hostile input.
  options.max_depth = 64;
  // A stray byte in a player's name must not lose the whole record; the
  // builder below replaces it instead.
  options.allow_invalid_utf8 = true;
  return options;
}

// The double a number text stands for, correctly rounded. The parser's own
// conversion is one unit in the last place off for some texts, so a double
// written in its shortest form would read back as another one and drift on
// every save and load. A text beyond the double range is infinite, for the
// record mapper to refuse as a fault of its member; one too small for the
// range is zero.
double NumberOfText(std::string_view text, double parsed) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc{} && end == text.data() + text.size()) return value;
  if (ec == std::errc::result_out_of_range) {
    const bool huge = !(std::fabs(parsed) < 1.0);
    return std::copysign(huge ? HUGE_VAL : 0.0, parsed);
  }
  return parsed;
}

// Builds the value tree as the library's own parser does, but converts the
// numbers itself and holds every text as well-formed UTF-8.
class ValueBuilder {
 public:
  static constexpr std::size_t max_object_size = boost::json::object::max_size();
  static constexpr std::size_t max_array_size = boost::json::array::max_size();
  static constexpr std::size_t max_key_size = boost::json::string::max_size();
  static constexpr std::size_t max_string_size = boost::json::string::max_size();

  boost::json::value_stack stack;

  bool on_document_begin(error_code&) { return true; }
  bool on_document_end(error_code&) { return true; }
  bool on_object_begin(error_code&) { return true; }
  bool on_object_end(std::size_t n, error_code&) {
    stack.push_object(n);
    return true;
  }
  bool on_array_begin(error_code&) { return true; }
  bool on_array_end(std::size_t n, error_code&) {
    stack.push_array(n);
    return true;
  }
  bool on_key_part(string_view s, std::size_t, error_code&) {
    pending_.append(s.data(), s.size());
    return true;
  }
  bool on_key(string_view s, std::size_t, error_code&) {
    stack.push_key(Text(s));
    return true;
  }
  bool on_string_part(string_view s, std::size_t, error_code&) {
    pending_.append(s.data(), s.size());
    return true;
  }
  bool on_string(string_view s, std::size_t, error_code&) {
    stack.push_string(Text(s));
    return true;
  }
  bool on_number_part(string_view s, error_code&) {
    number_.append(s.data(), s.size());
    return true;
  }
  bool on_int64(std::int64_t i, string_view, error_code&) {
    number_.clear();
    stack.push_int64(i);
    return true;
  }
  bool on_uint64(std::uint64_t u, string_view, error_code&) {
    number_.clear();
    stack.push_uint64(u);
    return true;
  }
  bool on_double(double d, string_view s, error_code&) {
    std::string_view text(s.data(), s.size());
    if (!number_.empty()) {
      number_.append(text);
      text = number_;
    }
    stack.push_double(NumberOfText(text, d));
    number_.clear();
    return true;
  }
  bool on_bool(bool b, error_code&) {
    stack.push_bool(b);
    return true;
  }
  bool on_null(error_code&) {
    stack.push_null();
    return true;
  }
  bool on_comment_part(string_view, error_code&) { return true; }
  bool on_comment(string_view, error_code&) { return true; }

  void Clear() {
    pending_.clear();
    number_.clear();
  }

 private:
  // The whole text of a key or string whose last part is `last`, each
  // ill-formed sequence replaced by U+FFFD. Texts in one piece that are
  // well-formed, nearly all of them, are passed on as they are.
  string_view Text(string_view last) {
    const std::string_view tail(last.data(), last.size());
    if (pending_.empty() && IsValidUtf8(tail)) return last;
    pending_.append(tail);
    text_.clear();
    AppendValidUtf8(text_, pending_);
    pending_.clear();
    return string_view(text_.data(), text_.size());
  }

  std::string pending_;
  std::string text_;
  std::string number_;
};

using Parser = boost::json::basic_parser<ValueBuilder>;

}  // namespace

ReadResult JsonDocument::Parse(std::string_view text) {
  // The parser keeps its working stack between documents; all callers run
  // on the main thread, but a thread-local one costs nothing more.
  thread_local Parser parser(Options());
  ReadResult result;
  parser.reset();
  parser.handler().Clear();
  parser.handler().stack.reset(boost::json::storage_ptr(&arena_));
  error_code ec;
  const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
  if (!ec && used < text.size()) ec = boost::json::error::extra_data;
  if (ec) {
    result.error = ReadError::MalformedJson;
    result.message = "malformed JSON at offset " + std::to_string(used) + ": " + ec.message();
  } else {
    root_ = parser.handler().stack.release();
  }
  // Let go of this document's arena, which dies with the document.
  parser.reset();
  parser.handler().stack.reset();
  return result;
}

}  // namespace Velmo::Engine::Json

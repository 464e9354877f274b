#include "engine/json/json_document.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include <simdjson.h>
#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>

#include "engine/json/utf8_text.h"

namespace Velmo::Engine::Json {

namespace {

// Records nest a dozen levels at most; the limit only guards the stack
// against hostile input. Both parsers keep to it.
constexpr std::size_t kMaxDepth = 64;

// The parser keeps its buffers between documents, sized for the largest
// one so far; after a document larger than this they are let go.
constexpr std::size_t kKeptCapacity = std::size_t{4} << 20;

using boost::json::error_code;
using boost::json::string_view;

boost::json::parse_options CarefulOptions() {
  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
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

// Fills a tape from the careful parser's events, converting the numbers
// itself and holding every text as well-formed UTF-8.
class TapeBuilder {
 public:
  static constexpr std::size_t max_object_size = boost::json::object::max_size();
  static constexpr std::size_t max_array_size = boost::json::array::max_size();
  static constexpr std::size_t max_key_size = boost::json::string::max_size();
  static constexpr std::size_t max_string_size = boost::json::string::max_size();

  JsonTape* tape = nullptr;

  bool on_document_begin(error_code&) { return true; }
  bool on_document_end(error_code&) { return true; }
  bool on_object_begin(error_code&) {
    tape->BeginObject();
    return true;
  }
  bool on_object_end(std::size_t n, error_code&) {
    tape->EndObject(n);
    return true;
  }
  bool on_array_begin(error_code&) {
    tape->BeginArray();
    return true;
  }
  bool on_array_end(std::size_t n, error_code&) {
    tape->EndArray(n);
    return true;
  }
  bool on_key_part(string_view s, std::size_t, error_code&) {
    pending_.append(s.data(), s.size());
    return true;
  }
  bool on_key(string_view s, std::size_t, error_code&) {
    tape->String(Text(s));
    return true;
  }
  bool on_string_part(string_view s, std::size_t, error_code&) {
    pending_.append(s.data(), s.size());
    return true;
  }
  bool on_string(string_view s, std::size_t, error_code&) {
    tape->String(Text(s));
    return true;
  }
  bool on_number_part(string_view s, error_code&) {
    number_.append(s.data(), s.size());
    return true;
  }
  bool on_int64(std::int64_t i, string_view, error_code&) {
    number_.clear();
    tape->Int64(i);
    return true;
  }
  bool on_uint64(std::uint64_t u, string_view, error_code&) {
    number_.clear();
    tape->UInt64(u);
    return true;
  }
  bool on_double(double d, string_view s, error_code&) {
    std::string_view text(s.data(), s.size());
    if (!number_.empty()) {
      number_.append(text);
      text = number_;
    }
    tape->Double(NumberOfText(text, d));
    number_.clear();
    return true;
  }
  bool on_bool(bool b, error_code&) {
    tape->Bool(b);
    return true;
  }
  bool on_null(error_code&) {
    tape->Null();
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
  // ill-formed sequence replaced by U+FFFD.
  std::string_view Text(string_view last) {
    const std::string_view tail(last.data(), last.size());
    if (pending_.empty() && IsValidUtf8(tail)) return tail;
    pending_.append(tail);
    text_.clear();
    AppendValidUtf8(text_, pending_);
    pending_.clear();
    return text_;
  }

  std::string pending_;
  std::string text_;
  std::string number_;
};

using CarefulParser = boost::json::basic_parser<TapeBuilder>;

void LoadValue(JsonTape& tape, const boost::json::value& value) {
  switch (value.kind()) {
    case boost::json::kind::null: return tape.Null();
    case boost::json::kind::bool_: return tape.Bool(value.get_bool());
    case boost::json::kind::int64: return tape.Int64(value.get_int64());
    case boost::json::kind::uint64: return tape.UInt64(value.get_uint64());
    case boost::json::kind::double_: return tape.Double(value.get_double());
    case boost::json::kind::string: {
      const boost::json::string& text = value.get_string();
      return tape.String(std::string_view(text.data(), text.size()));
    }
    case boost::json::kind::array: {
      tape.BeginArray();
      for (const boost::json::value& item : value.get_array()) LoadValue(tape, item);
      return tape.EndArray(value.get_array().size());
    }
    case boost::json::kind::object: {
      tape.BeginObject();
      for (const auto& member : value.get_object()) {
        tape.String(std::string_view(member.key().data(), member.key().size()));
        LoadValue(tape, member.value());
      }
      return tape.EndObject(value.get_object().size());
    }
  }
}

}  // namespace

struct JsonDocument::FastParser {
  FastParser() { Reset(); }

  void Reset() {
    parser = simdjson::dom::parser();
    // The depth is fixed when the buffers are first made and kept when they
    // grow. Should the memory not be there, every parse fails and goes to
    // the careful parser.
    [[maybe_unused]] const simdjson::error_code error =
        parser.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, kMaxDepth);
  }

  simdjson::dom::parser parser;
  JsonTapeView view;
  bool busy = false;
  bool owned = false;
};

JsonDocument::FastParser* JsonDocument::Acquire() {
  // All callers run on the main thread, but a parser per thread costs
  // nothing more and keeps a worker's reads apart.
  thread_local FastParser shared;
  if (!shared.busy) {
    shared.busy = true;
    return &shared;
  }
  auto* own = new FastParser();
  own->busy = true;
  own->owned = true;
  return own;
}

void JsonDocument::Return(FastParser* fast) {
  if (fast->owned) {
    delete fast;
    return;
  }
  fast->busy = false;
  if (fast->parser.capacity() > kKeptCapacity) fast->Reset();
}

JsonDocument::~JsonDocument() { Release(); }

void JsonDocument::Release() {
  if (fast_) Return(fast_);
  fast_ = nullptr;
  view_ = nullptr;
}

ReadResult JsonDocument::Parse(std::string_view text) {
  Release();
  ReadResult result;
  FastParser* fast = Acquire();
  simdjson::dom::element root;
  if (fast->parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS) {
    fast->view = {fast->parser.doc.tape.get(), fast->parser.doc.string_buf.get()};
    fast_ = fast;
    view_ = &fast->view;
    return result;
  }
  Return(fast);

  // The careful parser keeps its working stack between documents.
  thread_local CarefulParser parser(CarefulOptions());
  parser.reset();
  parser.handler().Clear();
  parser.handler().tape = &tape_;
  tape_.Begin();
  error_code ec;
  const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
  if (!ec && used < text.size()) ec = boost::json::error::extra_data;
  parser.reset();
  if (ec) {
    result.error = ReadError::MalformedJson;
    result.message = "malformed JSON at offset " + std::to_string(used) + ": " + ec.message();
    return result;
  }
  tape_.End();
  view_ = tape_.View();
  return result;
}

void JsonDocument::Load(const boost::json::value& value) {
  Release();
  tape_.Begin();
  LoadValue(tape_, value);
  tape_.End();
  view_ = tape_.View();
}

}  // namespace Velmo::Engine::Json

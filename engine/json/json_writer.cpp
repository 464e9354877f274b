#include "engine/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "engine/json/utf8_text.h"

namespace Velmo::Engine::Json {

namespace {

template <class N>
void AppendNumber(std::string& out, N value) {
  char buffer[40];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc{}) {
    out.append("null");
    return;
  }
  out.append(buffer, end);
}

// Floating-point members always read back as JSON doubles: a whole value
// keeps a ".0" (2.0, not 2), as the server's other clients write them.
template <class F>
void AppendFloating(std::string& out, F value) {
  const size_t start = out.size();
  AppendNumber(out, value);
  std::string_view written = std::string_view(out).substr(start);
  if (written != "null" && written.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

void JsonWriter::Int(std::int64_t value) { AppendNumber(out_, value); }

void JsonWriter::UInt(std::uint64_t value) { AppendNumber(out_, value); }

void JsonWriter::Float(float value) {
  if (!std::isfinite(value)) return Null();
  AppendFloating(out_, value);
}

void JsonWriter::Double(double value) {
  if (!std::isfinite(value)) return Null();
  AppendFloating(out_, value);
}

void JsonWriter::String(std::string_view value) {
  out_.push_back('"');
  // Runs of plain bytes are copied in one piece; only quotes, backslashes,
  // control characters and ill-formed UTF-8 need a form of their own. JSON
  // is UTF-8, so a sequence that is not is written as U+FFFD, exactly as a
  // read would take it.
  std::size_t runStart = 0;
  std::size_t i = 0;
  while (i < value.size()) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      const int n = Utf8SequenceAt(value.substr(i));
      if (n > 0) {
        i += static_cast<std::size_t>(n);
        continue;
      }
      out_.append(value.data() + runStart, i - runStart);
      out_.append(kReplacementCharacter);
      i += static_cast<std::size_t>(-n);
      runStart = i;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    out_.append(value.data() + runStart, i - runStart);
    runStart = ++i;
    switch (c) {
      case '"': out_.append("\\\""); break;
      case '\\': out_.append("\\\\"); break;
      case '\b': out_.append("\\b"); break;
      case '\f': out_.append("\\f"); break;
      case '\n': out_.append("\\n"); break;
      case '\r': out_.append("\\r"); break;
      case '\t': out_.append("\\t"); break;
      default: {
        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out_.append(escaped, sizeof escaped);
      }
    }
  }
  out_.append(value.data() + runStart, value.size() - runStart);
  out_.push_back('"');
}

// The tree is spelt by the same scalar writers as the records, so a raw
// member's numbers and texts take the same forms: a double that reads back
// as itself, null for a value JSON cannot hold, UTF-8 throughout.
void JsonWriter::Value(const boost::json::value& value) {
  switch (value.kind()) {
    case boost::json::kind::null: return Null();
    case boost::json::kind::bool_: return Bool(value.get_bool());
    case boost::json::kind::int64: return Int(value.get_int64());
    case boost::json::kind::uint64: return UInt(value.get_uint64());
    case boost::json::kind::double_: return Double(value.get_double());
    case boost::json::kind::string: {
      const boost::json::string& text = value.get_string();
      return String(std::string_view(text.data(), text.size()));
    }
    case boost::json::kind::array: {
      Char('[');
      bool first = true;
      for (const boost::json::value& item : value.get_array()) {
        if (!first) Char(',');
        first = false;
        Value(item);
      }
      return Char(']');
    }
    case boost::json::kind::object: {
      Char('{');
      bool first = true;
      for (const auto& member : value.get_object()) {
        if (!first) Char(',');
        first = false;
        String(std::string_view(member.key().data(), member.key().size()));
        Char(':');
        Value(member.value());
      }
      return Char('}');
    }
  }
}

std::string JsonWriter::KeyText(std::string_view key) {
  std::string text;
  JsonWriter writer(text);
  writer.String(key);
  text.push_back(':');
  return text;
}

}  // namespace Velmo::Engine::Json

#include "engine/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include <boost/json/serialize.hpp>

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
  // Runs of plain bytes are copied in one piece; only quotes, backslashes
  // and control characters need a form of their own. Other bytes, UTF-8
  // included, pass through as they are.
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(value.data() + runStart, i - runStart);
    runStart = i + 1;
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

void JsonWriter::Value(const boost::json::value& value) {
  out_.append(boost::json::serialize(value));
}

std::string JsonWriter::KeyText(std::string_view key) {
  std::string text;
  JsonWriter writer(text);
  writer.String(key);
  text.push_back(':');
  return text;
}

}  // namespace Velmo::Engine::Json

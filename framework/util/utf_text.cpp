#include "framework/util/utf_text.h"

#include <algorithm>
#include <initializer_list>

#include "engine/json/utf8_text.h"

namespace Velmo::Util {
namespace {

std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

// The UTF-8 rule lives in the engine, whose JSON reader and writer apply
// it too, so a text decoded here and one read from JSON agree byte for byte.
std::string UtfText::DecodeUtf8(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  Engine::Json::AppendValidUtf8(text, AsText(bytes));
  return text;
}

std::string UtfText::DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
  auto unitAt = [&](size_t i) -> char32_t {
    return bigEndian ? (char32_t{bytes[i]} << 8) | bytes[i + 1] : (char32_t{bytes[i + 1]} << 8) | bytes[i];
  };
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i + 1 < bytes.size()) {
    const char32_t unit = unitAt(i);
    i += 2;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
      const char32_t low = unitAt(i);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        i += 2;
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        continue;
      }
    }
    // A surrogate left here is unpaired; AppendUtf8 writes it as U+FFFD.
    AppendUtf8(out, unit);
  }
  if (i < bytes.size()) out.append(kReplacement);
  return out;
}

std::string UtfText::DecodeMarkedText(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return DecodeUtf8(bytes.subspan(3));
  if (StartsWith(bytes, {0xFF, 0xFE})) return DecodeUtf16(bytes.subspan(2), false);
  if (StartsWith(bytes, {0xFE, 0xFF})) return DecodeUtf16(bytes.subspan(2), true);
  return DecodeUtf8(bytes);
}

void UtfText::AppendUtf8(std::string& out, char32_t codePoint) { Engine::Json::AppendUtf8(out, codePoint); }

}  // namespace Velmo::Util

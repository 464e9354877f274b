// The text decoder of save files, bodies and tables: decoding never fails,
// gives well-formed UTF-8 (checked by the plain decoder of fuzz_check.h, not
// by the rule under test), keeps well-formed UTF-8 as it is, and is stable:
// decoding its own output changes nothing. UTF-16 and marked texts decode to
// well-formed UTF-8 as well, and UTF-8 text read back from UTF-16 written
// from it is the same text. Read a character at a time, UTF-8 bytes give
// the same text and character count as the whole-text decoder.
//
// The first byte picks UTF-8, UTF-16 little or big endian, or a marked text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/utf8_text.h"
#include "framework/util/utf_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Util::UtfText;

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

void CheckWellFormed(const std::string& text) {
  VELMO_FUZZ_CHECK_MSG(Velmo::Fuzz::Utf8CodePoints(text).has_value(), text);
  VELMO_FUZZ_CHECK_MSG(UtfText::DecodeUtf8(Bytes(text)) == text, text);
}

// `points` as UTF-16 after its byte-order mark.
std::vector<uint8_t> MarkedUtf16(const std::vector<char32_t>& points, bool bigEndian) {
  std::vector<uint8_t> out;
  auto unit = [&](char32_t u) {
    const auto high = static_cast<uint8_t>(u >> 8);
    const auto low = static_cast<uint8_t>(u & 0xFF);
    out.push_back(bigEndian ? high : low);
    out.push_back(bigEndian ? low : high);
  };
  unit(0xFEFF);
  for (const char32_t p : points) {
    if (p < 0x10000) {
      unit(p);
    } else {
      unit(0xD800 + ((p - 0x10000) >> 10));
      unit(0xDC00 + ((p - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t mode = input.Byte();
    const std::span<const uint8_t> bytes = input.Rest();
    const std::string_view raw = input.RestText();
    switch (mode % 4) {
      case 0: {
        const std::string text = UtfText::DecodeUtf8(bytes);
        CheckWellFormed(text);
        if (Velmo::Fuzz::Utf8CodePoints(raw)) VELMO_FUZZ_CHECK_MSG(text == raw, raw);
        // Through UTF-16 and back, with its mark, is the identity.
        const auto points = Velmo::Fuzz::Utf8CodePoints(text);
        for (const bool bigEndian : {false, true}) {
          VELMO_FUZZ_CHECK_MSG(UtfText::DecodeMarkedText(MarkedUtf16(*points, bigEndian)) == text, text);
        }
        // Read one character at a time (as an input field reads what is
        // typed), the bytes give the same text and as many characters.
        std::string oneByOne;
        for (size_t i = 0; i < raw.size();) {
          const Velmo::Engine::Json::Utf8Char c = Velmo::Engine::Json::DecodeUtf8At(raw.substr(i));
          VELMO_FUZZ_CHECK_MSG(c.length >= 1 && c.length <= 4 && i + c.length <= raw.size(), raw);
          UtfText::AppendUtf8(oneByOne, c.codePoint);
          i += c.length;
        }
        VELMO_FUZZ_CHECK_MSG(oneByOne == text, raw);
        VELMO_FUZZ_CHECK_MSG(Velmo::Engine::Json::Utf8CharCount(raw) == points->size(), raw);
        return;
      }
      case 1: return CheckWellFormed(UtfText::DecodeUtf16(bytes, false));
      case 2: return CheckWellFormed(UtfText::DecodeUtf16(bytes, true));
      default: return CheckWellFormed(UtfText::DecodeMarkedText(bytes));
    }
  });
}

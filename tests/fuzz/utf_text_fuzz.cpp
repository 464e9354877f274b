// The text decoder of save files, bodies and tables: decoding never fails,
// gives well-formed UTF-8 (checked here by a plain decoder of its own, not
// by the rule under test), keeps well-formed UTF-8 as it is, and is stable:
// decoding its own output changes nothing. UTF-16 and marked texts decode to
// well-formed UTF-8 as well, and UTF-8 text read back from UTF-16 written
// from it is the same text.
//
// The first byte picks UTF-8, UTF-16 little or big endian, or a marked text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/utf_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Util::UtfText;

// The code points of `text`, or nothing when it is not well-formed UTF-8
// (shortest form only, no surrogates, nothing above U+10FFFF).
std::optional<std::vector<char32_t>> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    int length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
      length = 1;
      point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      point = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + static_cast<size_t>(length) > text.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      const auto c = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (c & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return std::nullopt;
    }
    points.push_back(point);
    i += static_cast<size_t>(length);
  }
  return points;
}

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

void CheckWellFormed(const std::string& text) {
  VELMO_FUZZ_CHECK_MSG(CodePoints(text).has_value(), text);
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
        if (CodePoints(raw)) VELMO_FUZZ_CHECK_MSG(text == raw, raw);
        // Through UTF-16 and back, with its mark, is the identity.
        const auto points = CodePoints(text);
        for (const bool bigEndian : {false, true}) {
          VELMO_FUZZ_CHECK_MSG(UtfText::DecodeMarkedText(MarkedUtf16(*points, bigEndian)) == text, text);
        }
        return;
      }
      case 1: return CheckWellFormed(UtfText::DecodeUtf16(bytes, false));
      case 2: return CheckWellFormed(UtfText::DecodeUtf16(bytes, true));
      default: return CheckWellFormed(UtfText::DecodeMarkedText(bytes));
    }
  });
}

// The text decoder of the named encodings over any bytes in each of them:
// no crash, no exception, and the text is well-formed UTF-8 (checked by the
// plain decoder of fuzz_check.h, not by the converter under test). UTF-8
// that is well-formed decodes as it is; in the Unicode encodings a decoded
// text, encoded again, decodes to the same text.
//
// The first byte picks the encoding.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/text_encoding.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Util::TextEncoding;

struct Named {
  std::string_view name;
  bool unicode;
};

constexpr std::array<Named, 9> kEncodings = {{
    {"UTF-8", true},
    {"UTF-16LE", true},
    {"UTF-16BE", true},
    {"UTF-16", true},
    {"UTF-32", true},
    {"SHIFT_JIS", false},
    {"EUC-KR", false},
    {"ISO-8859-1", false},
    {"CP932", false},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const Named named = kEncodings[input.Byte() % kEncodings.size()];
    const std::optional<TextEncoding> encoding = TextEncoding::Named(named.name);
    if (!encoding) return;  // not known to this system's converter
    const std::string text = encoding->Decode(input.Rest());
    VELMO_FUZZ_CHECK_MSG(Velmo::Fuzz::Utf8CodePoints(text).has_value(), text);
    if (encoding->IsUTF8() && Velmo::Fuzz::Utf8CodePoints(input.RestText())) {
      VELMO_FUZZ_CHECK_MSG(text == input.RestText(), text);
    }
    if (named.unicode) {
      const std::string again = encoding->Decode(encoding->Encode(text));
      VELMO_FUZZ_CHECK_MSG(again == text, text);
    }
  });
}

// The reason markers of a present over any text and any values: never a
// crash, no "<" of a value survives unbroken, a text without markers comes
// back as it is, and values that are not a JSON object leave the text as it
// is. The input is the template, a zero byte, then the values.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/popups/present_texts.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t split = all.find('\0');
    const std::string_view text = all.substr(0, split);
    const std::string_view json = split == std::string_view::npos ? std::string_view() : all.substr(split + 1);
    using namespace Velmo::App::PresentTexts;

    const std::string filled = FillMarkers(text, json);
    if (text.find("[:") == std::string_view::npos) VELMO_FUZZ_CHECK(filled == text);
    if (json.empty() || json.front() != '{') VELMO_FUZZ_CHECK(filled == text);
    // Every "<" that is new to the text is followed by the tag break.
    const std::string escaped = EscapeRichText(json);
    for (size_t at = escaped.find('<'); at != std::string::npos; at = escaped.find('<', at + 1))
      VELMO_FUZZ_CHECK(escaped.compare(at + 1, 3, "\xE2\x80\x8B") == 0);
  });
}

// The typewriter's tag parser and reveal over any text: never a crash, the
// spans lie within the visible text, the reveal moves forward only and ends
// when its time is up, a reveal taken in many steps ends in the same string
// as one taken at once, and a text without a less-than sign is revealed as
// its own prefixes. The first byte picks the mode and the step pattern.
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "ui/sequencial_disp_string.h"

namespace {

using Velmo::UI::SequencialDispString;

constexpr float kInterval = 0.25f;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader in(data, size);
    const uint8_t mode = in.Byte();
    const bool asText = (mode & 1) != 0;
    const int stride = 1 + (mode >> 1) % 7;  // characters per step
    const std::string_view text = in.RestText();

    SequencialDispString stepped(text, asText, kInterval);
    const int length = stepped.pureLength();
    VELMO_FUZZ_CHECK(length >= 0 && static_cast<size_t>(length) <= text.size());
    VELMO_FUZZ_CHECK(stepped.pureText().size() <= text.size());
    for (const auto& span : stepped.richTextTags()) {
      VELMO_FUZZ_CHECK(span.startTagPos >= 0 && span.startTagPos < span.endTagPos && span.endTagPos <= length);
      VELMO_FUZZ_CHECK(span.startTag.size() >= 2 && span.startTag.front() == '<' && span.startTag.back() == '>');
      VELMO_FUZZ_CHECK(span.endTag.starts_with("</") && span.endTag.back() == '>');
    }
    if (asText) VELMO_FUZZ_CHECK(stepped.pureText() == text && stepped.richTextTags().empty());

    const bool plain = text.find('<') == std::string_view::npos;
    stepped.StartDisp(0);
    int shown = 0;
    for (int step = 1; stepped.isSerifAnimation(); ++step) {
      VELMO_FUZZ_CHECK(step <= length + 2);
      const std::string now = stepped.Update(static_cast<double>(kInterval) * step * stride);
      VELMO_FUZZ_CHECK(stepped.dispPureTxtCount() >= shown);
      shown = stepped.dispPureTxtCount();
      if (plain || asText) VELMO_FUZZ_CHECK(text.starts_with(now));
    }
    VELMO_FUZZ_CHECK(shown == length || length == 0);

    SequencialDispString whole(text, asText, kInterval);
    whole.StartDisp(0);
    const std::string all = whole.Update(1e9);
    VELMO_FUZZ_CHECK(!whole.isSerifAnimation());
    VELMO_FUZZ_CHECK_MSG(length == 0 || all == stepped.nowString(), all);
    if (plain || asText) VELMO_FUZZ_CHECK(length == 0 || all == text);
    whole.ForceDispALL();
    VELMO_FUZZ_CHECK(whole.nowString() == text);
  });
}

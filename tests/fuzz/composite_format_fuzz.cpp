// The composite message formatter over any format text and arguments: no
// crash and no exception; text without braces comes out as it is, doubled
// braces come out single; a number shown in its shortest form reads back as
// the same number.
//
// The input: the format text up to the first NUL, then arguments, each a
// kind byte and eight bytes of value (the kind byte 4 takes a text up to
// the next NUL instead).
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/composite_format.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::MasterData::CompositeFormat;
using Velmo::MasterData::FormatArg;

std::string DoubledBraces(std::string_view text) {
  std::string out;
  for (char c : text) {
    out.push_back(c);
    if (c == '{' || c == '}') out.push_back(c);
  }
  return out;
}

template <class F>
void ShortestReadsBack(F value) {
  if (!std::isfinite(value)) return;
  for (std::string_view format : {"", "R"}) {
    const std::string text = CompositeFormat::FormatValue(FormatArg(value), format);
    F back{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    VELMO_FUZZ_CHECK_MSG(ec == std::errc{} && end == text.data() + text.size(), text);
    VELMO_FUZZ_CHECK_MSG(back == value, text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const std::string_view format = input.TextUntil('\0');
    std::vector<FormatArg> args;
    while (!input.empty() && args.size() < 8) {
      const uint8_t kind = input.Byte();
      const uint64_t bits = input.U64();
      switch (kind % 5) {
        case 0: args.emplace_back(static_cast<int64_t>(bits)); break;
        case 1: args.emplace_back(bits); break;
        case 2: {
          float value;
          const auto low = static_cast<uint32_t>(bits);
          std::memcpy(&value, &low, sizeof value);
          args.emplace_back(value);
          ShortestReadsBack(value);
          break;
        }
        case 3: {
          double value;
          std::memcpy(&value, &bits, sizeof value);
          args.emplace_back(value);
          ShortestReadsBack(value);
          break;
        }
        default: args.emplace_back(std::string(input.TextUntil('\0'))); break;
      }
    }

    const std::string out = CompositeFormat::Format(format, args);
    if (format.find_first_of("{}") == std::string_view::npos) VELMO_FUZZ_CHECK(out == format);
    VELMO_FUZZ_CHECK(CompositeFormat::Format(DoubledBraces(format), args) == format);
    // Every argument shown alone under the format's text after a colon.
    const size_t colon = format.find(':');
    const std::string_view numberFormat = colon == std::string_view::npos ? format : format.substr(colon + 1);
    for (const FormatArg& arg : args) (void)CompositeFormat::FormatValue(arg, numberFormat.substr(0, 64));
  });
}

// What every fuzz target shares: the checks of what must hold, which end
// the run (a libFuzzer crash, a failed replay) with the broken property on
// stderr, and the guard that no exception escapes a parser.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line, std::string_view detail = {}) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
  if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
  std::fflush(stderr);
  std::abort();
}

// Runs one input through `body`; an exception that escapes is a fault of
// the parser under test, whatever it says.
template <class Body>
int Run(Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    Fail("no exception escapes", __FILE__, __LINE__, error.what());
  } catch (...) {
    Fail("no exception escapes", __FILE__, __LINE__, "an exception of unknown type");
  }
  return 0;
}

// Splits the input into the pieces a target needs, from the front.
class InputReader {
 public:
  InputReader(const uint8_t* data, size_t size) : bytes_(data, size) {}

  uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const uint8_t b = bytes_[0];
    bytes_ = bytes_.subspan(1);
    return b;
  }
  uint32_t U32() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | Byte();
    return value;
  }
  uint64_t U64() { return (static_cast<uint64_t>(U32()) << 32) | U32(); }
  // Up to the next `separator` (dropped) or the end.
  std::string_view TextUntil(char separator) {
    const std::string_view rest = RestText();
    const size_t at = rest.find(separator);
    const std::string_view text = rest.substr(0, at);
    bytes_ = bytes_.subspan(at == std::string_view::npos ? bytes_.size() : at + 1);
    return text;
  }
  std::string_view RestText() const {
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
  }
  std::span<const uint8_t> Rest() const { return bytes_; }
  bool empty() const { return bytes_.empty(); }

 private:
  std::span<const uint8_t> bytes_;
};

// The code points of `text`, or nothing when it is not well-formed UTF-8
// (shortest form only, no surrogates, nothing above U+10FFFF).
inline std::optional<std::vector<char32_t>> Utf8CodePoints(std::string_view text) {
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

// A folder of its own for the targets that need files, under /dev/shm when
// there is one (no disk writes, so fsync costs nothing), removed at exit.
std::string ScratchFolder();

}  // namespace Velmo::Fuzz

#define VELMO_FUZZ_CHECK(condition) ((condition) ? void(0) : ::Velmo::Fuzz::Fail(#condition, __FILE__, __LINE__))
#define VELMO_FUZZ_CHECK_MSG(condition, detail) \
  ((condition) ? void(0) : ::Velmo::Fuzz::Fail(#condition, __FILE__, __LINE__, (detail)))

// What every fuzz target shares: the checks of what must hold, which end
// the run (a libFuzzer crash, a failed replay) with the broken property on
// stderr, and the guard that no exception escapes a parser.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <span>
#include <string>
#include <string_view>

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

// A folder of its own for the targets that need files, under /dev/shm when
// there is one (no disk writes, so fsync costs nothing), removed at exit.
std::string ScratchFolder();

}  // namespace Velmo::Fuzz

#define VELMO_FUZZ_CHECK(condition) \
  ((condition) ? void(0) : ::Velmo::Fuzz::Fail(#condition, __FILE__, __LINE__))
#define VELMO_FUZZ_CHECK_MSG(condition, detail) \
  ((condition) ? void(0) : ::Velmo::Fuzz::Fail(#condition, __FILE__, __LINE__, (detail)))

// The movie-site check of stream addresses over any pair of texts. It never
// fails on input; an address it lets through has no user info, backslash,
// space or control character and starts with "http://" or "https://"; and
// the check is symmetric (the same site either way round).
//
// The input is the address, a zero byte, and the movie site.
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "pages/story/streaming_movie/stream_address.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string_view address = input.substr(0, split);
  const std::string_view site = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  const bool allowed = Velmo::Pages::Story::IsStreamOnMovieSite(address, site);
  VELMO_FUZZ_CHECK(allowed == Velmo::Pages::Story::IsStreamOnMovieSite(site, address));
  if (allowed) {
    const std::string lower = Lower(address);
    VELMO_FUZZ_CHECK_MSG(lower.starts_with("http://") || lower.starts_with("https://"), std::string(address));
    const std::string_view rest = address.substr(address.find("://") + 3);
    VELMO_FUZZ_CHECK_MSG(rest.substr(0, rest.find_first_of("/?#")).find('@') == std::string_view::npos,
                         std::string(address));
    for (const char c : address) {
      VELMO_FUZZ_CHECK_MSG(static_cast<unsigned char>(c) > ' ' && c != '\\' && c != 0x7f, std::string(address));
    }
  }
  return 0;
}

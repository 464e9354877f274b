/*
 * Reduces two addresses to scheme, host and port and compares the results, so path, query and
 * fragment play no part in the answer. Parsing gives either a normalised origin or nothing, and
 * nothing on either side makes the answer false. No state is kept between calls.
 */
#include "pages/story/streaming_movie/stream_address.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace Velmo::Pages::Story {

namespace {

struct Origin {
  std::string scheme;
  std::string host;
  std::string port;
  friend bool operator==(const Origin&, const Origin&) = default;
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Checks the whole address, path included, because URL parsers may drop or reinterpret such
// characters and reach another host than the one compared here.
bool IsPlainAddress(std::string_view address) {
  return std::none_of(address.begin(), address.end(),
                      [](unsigned char c) { return c <= ' ' || c == '\\' || c == 0x7f; });
}

std::optional<Origin> OriginOf(std::string_view address) {
  if (!IsPlainAddress(address)) return std::nullopt;
  const size_t colon = address.find("://");
  if (colon == std::string_view::npos) return std::nullopt;
  Origin origin;
  origin.scheme = Lower(address.substr(0, colon));
  if (origin.scheme != "https" && origin.scheme != "http") return std::nullopt;
  const std::string_view rest = address.substr(colon + 3);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view host = authority;
  std::string_view port;
  // A bracketed IPv6 host contains colons itself, so its port is looked for only after the closing
  // bracket.
  if (authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else if (const size_t at = authority.find(':'); at != std::string_view::npos) {
    host = authority.substr(0, at);
    port = authority.substr(at + 1);
  }
  if (host.empty() || host == "[]") return std::nullopt;
  // Also refuses a second colon in an unbracketed host. An empty port passes and gets the scheme's
  // default below.
  if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
  // A trailing dot names the same host.
  if (host.back() == '.') host.remove_suffix(1);
  origin.host = Lower(host);
  // Leading zeros go as well, so "0443" equals the default "443".
  origin.port = port.empty() ? (origin.scheme == "https" ? "443" : "80") : std::string(port);
  while (origin.port.size() > 1 && origin.port.front() == '0') origin.port.erase(0, 1);
  return origin;
}

}  // namespace

bool IsStreamOnMovieSite(std::string_view address, std::string_view movieSite) {
  const std::optional<Origin> site = OriginOf(movieSite);
  const std::optional<Origin> stream = OriginOf(address);
  // Both must hold a value before they are compared, so two unreadable addresses never count as
  // equal.
  return site && stream && *site == *stream;
}

}  // namespace Velmo::Pages::Story

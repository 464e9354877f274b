// Handing an address to another app (the system browser, the mail app). On
// the phone the platform does that; this host has no other app, so every
// request is kept, in order, for tests and the command line to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class UrlOpener {
 public:
  // Opens `url` as given; callers escape it first (EscapeUriString).
  static void Open(std::string_view url);
  // Every address asked for since the start or the last Clear.
  static const std::vector<std::string>& Opened();
  static void Clear();
};

// The address with every character outside the URI character set (the
// unreserved and reserved characters of RFC 3986) percent-encoded, byte by
// byte of its UTF-8 form, in upper-case hex. A "%" that starts an escape
// already ("%2F") is kept, so an escaped address is not escaped twice.
std::string EscapeUriString(std::string_view url);

}  // namespace Velmo::Engine

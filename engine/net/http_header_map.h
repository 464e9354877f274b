// Header names and values as HTTP treats them: names compare without regard to
// case, and a value may not break out of its own header line.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Velmo::Engine {

// ASCII-only case folding: header names are tokens, so locale rules never apply.
struct HeaderNameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

bool HeaderNamesEqual(std::string_view a, std::string_view b);

// Response headers of one exchange. A lookup of "x-signature" finds
// "X-Signature". A header that arrives more than once keeps one entry whose
// value is the values in order of arrival joined with ", ", which is how
// HTTP defines repeated headers; the entry keeps the spelling of the first.
using HttpHeaderMap = std::map<std::string, std::string, HeaderNameLess>;

// A name must be a non-empty HTTP token.
bool IsValidHeaderName(std::string_view name);
// A value may hold any byte but CR, LF and NUL, which would end the line early
// and let the rest of the value pose as further headers.
bool IsValidHeaderValue(std::string_view value);

// Adds one received header to the map, joining a repeated name.
void AddResponseHeader(HttpHeaderMap& headers, std::string_view name, std::string_view value);

}  // namespace Velmo::Engine

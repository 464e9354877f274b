// Whether a stream address may be played: the opener builds it from the
// movie site's configured address and a path the server sends, so it must
// stay on that site. Scheme, host and port have to match the site's
// exactly (hosts compared without case, default ports filled in); an
// address with user info, a backslash, spaces or control characters, or
// no site configured at all, is refused.
#pragma once

#include <string_view>

namespace Velmo::Pages::Story {

bool IsStreamOnMovieSite(std::string_view address, std::string_view movieSite);

}  // namespace Velmo::Pages::Story

/*
 * Checks by table which addresses count as being on the movie site. What decides is the parsed
 * scheme, host and port, not a common beginning of the text.
 */
#include "pages/story/streaming_movie/stream_address.h"

#include <gtest/gtest.h>

namespace Velmo::Pages::Story {
namespace {

// Host case, a final dot and the default port make no difference: https with :443 equals https
// without a port. The site's path is not compared, so /a.mp4 passes for a site ending in /movies/.
TEST(StreamAddressTest, OnlyAddressesOnTheMovieSitePlay) {
  struct Case {
    const char* address;
    const char* site;
    bool allowed;
  };
  const Case cases[] = {
      {"https://movie.example.jp/campaign/a.mp4", "https://movie.example.jp/", true},
      {"https://MOVIE.example.jp./campaign/a.mp4", "https://movie.example.jp", true},
      {"https://movie.example.jp:443/a.mp4", "https://movie.example.jp/", true},
      {"http://127.0.0.1:8080/a.mp4", "http://127.0.0.1:8080/movies/", true},
      {"https://movie.example.jp.evil.test/a.mp4", "https://movie.example.jp/", false},
      {"https://evil.test/a.mp4", "https://movie.example.jp/", false},
      {"https://movie.example.jp@evil.test/a.mp4", "https://movie.example.jp/", false},
      {"https://movie.example.jp:8443/a.mp4", "https://movie.example.jp/", false},
      {"http://movie.example.jp/a.mp4", "https://movie.example.jp/", false},
      {"https://movie.example.jp\\@evil.test/a.mp4", "https://movie.example.jp/", false},
      {"https://movie.example.jp /a.mp4", "https://movie.example.jp/", false},
      {"file:///etc/passwd", "https://movie.example.jp/", false},
      {"//movie.example.jp/a.mp4", "https://movie.example.jp/", false},
      {"https://movie.example.jp/a.mp4", "", false},
      {"", "https://movie.example.jp/", false},
      {"https:///a.mp4", "https:///", false},
      {"https://[::1]:9/a.mp4", "https://[::1]:9/", true},
      {"https://[::1]:9/a.mp4", "https://[::1]:10/", false},
      {"https://movie.example.jp:x/a.mp4", "https://movie.example.jp/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " on " + c.site);
    EXPECT_EQ(IsStreamOnMovieSite(c.address, c.site), c.allowed);
  }
}

}  // namespace
}  // namespace Velmo::Pages::Story

// The Twitter sign-in callback address, which the browser hands back: any
// text gives a verifier or nothing, never an empty one, and a verifier is
// the value of an "oauth_verifier" pair of the address's query; a callback
// matches a request token only when its "oauth_token" pair is that token.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/shell/twitter.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const std::string_view url = input.RestText();
    const auto verifier = Velmo::App::Twitter::GetOauthVerifier(url);
    if (verifier) {
      VELMO_FUZZ_CHECK_MSG(!verifier->empty(), std::string(url));
      VELMO_FUZZ_CHECK_MSG(url.find("oauth_verifier=" + *verifier) != std::string_view::npos, std::string(url));
      VELMO_FUZZ_CHECK_MSG(url.find('?') != std::string_view::npos, std::string(url));
    }
    VELMO_FUZZ_CHECK_MSG(!Velmo::App::Twitter::IsCallbackOf(url, ""), std::string(url));
  });
}

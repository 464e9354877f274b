// The home banners' transition texts and the Twitter answers the retweet
// reads, over any text: a kind, pairs and segments, never a crash. The
// kind is decided by the first piece alone; every pair's key and value are
// pieces of the query without "&" (the key also without "="); the segments
// joined with "/" give the text back; a catalog key never holds a "." or
// ".." piece or an empty one, and a bundle name is built only from such
// keys. The error codes and the form answer of the service read or give
// nothing.
#include <cstdint>
#include <string>

#include "app/social/twitter_logic.h"
#include "engine/web/twitter_client.h"
#include "pages/home/navigation/sub_navigation_utils.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    using namespace Velmo::Pages::Home::SubNavigationUtils;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const Velmo::Pages::Home::BannerType kind = GetTypeOfBanner(text);
    VELMO_FUZZ_CHECK_MSG(GetTypeOfBanner(text.substr(0, text.find('/'))) == kind, text);

    for (const auto& [key, value] : GetParamDictFromTransition(text)) {
      VELMO_FUZZ_CHECK_MSG(key.find('&') == std::string::npos && key.find('=') == std::string::npos, text);
      VELMO_FUZZ_CHECK_MSG(value.find('&') == std::string::npos && value.find('=') == std::string::npos, text);
      VELMO_FUZZ_CHECK_MSG(value.find('?') == std::string::npos, text);
    }

    std::string joined;
    for (const std::string& segment : Segments(text)) joined += (joined.empty() ? "" : "/") + segment;
    VELMO_FUZZ_CHECK_MSG(joined == text || (text.empty() && joined.empty()), text);

    if (IsCatalogKey(text)) {
      for (const std::string& piece : Segments(text))
        VELMO_FUZZ_CHECK_MSG(!piece.empty() && piece != "." && piece != "..", text);
    }
    if (const auto path = BundlePath("partial/{0}/{1}", {text, "x"})) {
      VELMO_FUZZ_CHECK_MSG(IsCatalogKey(text) && *path == "partial/" + text + "/x", text);
    }

    (void)Velmo::App::TwitterLogic::ErrorCodes(text);
    for (const auto& [key, value] : Velmo::Engine::OAuthTwitterClient::ParseForm(text))
      VELMO_FUZZ_CHECK_MSG(key.size() + value.size() <= text.size(), text);
  });
}

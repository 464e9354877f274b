// The settings file over any text: a record or an error, never a crash. A
// text that reads leaves only allowed addresses in the record, and the
// record written back reads again to the same record; a text that is
// refused leaves the record it was given untouched.
#include <cstdint>
#include <string>
#include <string_view>

#include "assets/settings/settings_file.h"
#include "engine/json/record_mapper.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace Delivery = Velmo::Networking::DownloadAsset;
namespace Json = Velmo::Engine::Json;

bool AllAllowed(const Delivery::Url& url) {
  for (const std::string* address :
       {&url.apiServerUrl, &url.resourceUrl, &url.webViewUrl, &url.movieUrl, &url.bannerUrl, &url.badgeJsonUrl})
    if (!Delivery::IsAllowedSettingsAddress(*address)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Delivery::Url before;
    before.apiServerUrl = "https://127.0.0.1:1/api";
    Delivery::Url read = before;
    std::string error;
    if (!Delivery::ReadSettingsFile(text, read, error)) {
      VELMO_FUZZ_CHECK(!error.empty());
      VELMO_FUZZ_CHECK(read == before);
      return;
    }
    VELMO_FUZZ_CHECK(AllAllowed(read));

    const std::string written = Json::Write(read);
    Delivery::Url again;
    std::string againError;
    VELMO_FUZZ_CHECK_MSG(Delivery::ReadSettingsFile(written, again, againError), againError);
    VELMO_FUZZ_CHECK_MSG(again == read, written);
  });
}

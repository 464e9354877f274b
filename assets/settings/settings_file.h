// The settings file: a small JSON record per app version on the settings
// store naming the game-server API address, the asset store address, the
// web-page, movie, banner and badge addresses and the body-encryption
// switch. Fetched at every start, kept until the next good fetch, and
// applied to the API client and both bundle groups. Main thread.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Velmo::Networking::DownloadAsset {

class AssetBundleManager;

struct Url {
  std::string apiServerUrl;
  std::string resourceUrl;
  std::string webViewUrl;
  std::string movieUrl;
  std::string bannerUrl;
  std::string badgeJsonUrl;
  std::int32_t isCrypto = 0;
  std::int32_t isFaq = 0;

  bool operator==(const Url&) const = default;
  // The groups' base address, the API base address and its encryption.
  void UpdateURL(AssetBundleManager& bundles) const;
};
BOOST_DESCRIBE_STRUCT(Url, (),
                      (apiServerUrl, resourceUrl, webViewUrl, movieUrl, bannerUrl, badgeJsonUrl, isCrypto, isFaq))

// An address the settings file may name: empty, https, or http to a
// loopback host (the local servers). Anything else could send the player's
// requests in the clear or to a path the client does not expect.
bool IsAllowedSettingsAddress(std::string_view address);

// False with `error` set for an empty body, a body that is not a settings
// record, or an address that is not allowed; `out` is then untouched.
bool ReadSettingsFile(std::string_view text, Url& out, std::string& error);

class SettingsFile {
 public:
  // The settings store's folder, ending in "Settings" (a build setting).
  static void SetSettingsStorePath(std::string path) { Store() = std::move(path); }
  static const std::string& settingsStorePath() { return Store(); }
  // Store path + "/" + app version + ".json".
  static std::string SettingsFileAddress();

  // The record of the last good fetch (empty before the first).
  static const Url& stored() { return Stored(); }
  static void ResetForTests() { Stored() = Url(); }

  // Fetches with the 5 s time-out, reads, stores and applies; exactly one
  // callback is called. A failure keeps the stored record and addresses.
  static void DownloadSettingFile(AssetBundleManager& bundles, std::function<void()> onFinish,
                                  std::function<void(const std::string&)> onError);

  static constexpr float kTimeout = 5.0f;

 private:
  static std::string& Store();
  static Url& Stored();
};

}  // namespace Velmo::Networking::DownloadAsset

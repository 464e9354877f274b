// The settings file: a small JSON record per app version on the settings
// store naming the game-server API address, the asset store address, the
// web-page, movie, banner and badge addresses and the body-encryption
// switch. Fetched at every start, kept until the next good fetch in the
// app's settings record (so the addresses survive a restart), and applied
// to the API client and the bundle groups that stand when it arrives.
// Main thread.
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
  // Where the record of the last good fetch lives. The app's start-up
  // points it at its settings record, which is saved with the other
  // settings; until then (and in tests of this layer alone) the record is
  // kept in memory for the run.
  using RecordReader = std::function<Url()>;
  using RecordWriter = std::function<void(Url)>;
  static void SetRecordStore(RecordReader reader, RecordWriter writer);

  // The settings store's folder, ending in "Settings" (a build setting).
  static void SetSettingsStorePath(std::string path) { Store() = std::move(path); }
  static const std::string& settingsStorePath() { return Store(); }
  // Store path + "/" + app version + ".json".
  static std::string SettingsFileAddress();

  // The record of the last good fetch (empty before the first).
  static Url stored();
  // The record store back in memory, with an empty record.
  static void ResetForTests();

  // Fetches with the 5 s time-out, reads, stores and applies to the API
  // client and the asset facade's groups of the moment (a new resource
  // version may have rebuilt them while the file was on its way); exactly
  // one callback is called. A failure keeps the stored record and
  // addresses.
  static void DownloadSettingFile(std::function<void()> onFinish, std::function<void(const std::string&)> onError);

  static constexpr float kTimeout = 5.0f;

 private:
  struct RecordStore {
    RecordReader read;
    RecordWriter write;
    Url inMemory;
  };
  static std::string& Store();
  static RecordStore& Record();
  static void StoreRecord(Url record);
};

}  // namespace Velmo::Networking::DownloadAsset

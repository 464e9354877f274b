#include "assets/settings/settings_file.h"

#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "assets/manager/asset_bundle_manager.h"
#include "engine/core/device.h"
#include "engine/json/record_mapper.h"
#include "net/game/api_manager.h"

namespace Velmo::Networking::DownloadAsset {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool IsLoopbackHost(std::string_view rest) {
  // rest is what follows "scheme://"; the host ends at ':', '/' or the end.
  const size_t end = rest.find_first_of(":/?#");
  const std::string_view host = rest.substr(0, end);
  if (host == "localhost" || host == "[::1]") return true;
  return StartsWith(host, "127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

}  // namespace

bool IsAllowedSettingsAddress(std::string_view address) {
  if (address.empty()) return true;
  if (address.find('@') != std::string_view::npos) return false;  // no user info
  if (StartsWith(address, "https://")) return address.size() > 8;
  if (StartsWith(address, "http://")) return IsLoopbackHost(address.substr(7));
  return false;
}

bool ReadSettingsFile(std::string_view text, Url& out, std::string& error) {
  if (text.empty()) {
    error = "The settings file is empty";
    return false;
  }
  Url read;
  Engine::Json::ReadResult result = Engine::Json::Read(text, read);
  if (!result.IsOk() || result.rootWasNull) {
    error = result.rootWasNull ? "The settings file is null" : "The settings file does not read: " + result.message;
    return false;
  }
  for (const std::string* address :
       {&read.apiServerUrl, &read.resourceUrl, &read.webViewUrl, &read.movieUrl, &read.bannerUrl, &read.badgeJsonUrl}) {
    if (!IsAllowedSettingsAddress(*address)) {
      error = "The settings file names an address that is not https: " + *address;
      return false;
    }
  }
  out = std::move(read);
  return true;
}

void Url::UpdateURL(AssetBundleManager& bundles) const {
  bundles.initial().SetBaseURL(resourceUrl);
  bundles.partial().SetBaseURL(resourceUrl);
  auto& api = Game::APIManager::instance();
  api.set_baseURL(apiServerUrl);
  api.set_doEncrypt(isCrypto != 0);
}

std::string& SettingsFile::Store() {
  static std::string path;
  return path;
}

SettingsFile::RecordStore& SettingsFile::Record() {
  static RecordStore store;
  return store;
}

void SettingsFile::SetRecordStore(RecordReader reader, RecordWriter writer) {
  RecordStore& store = Record();
  store.read = std::move(reader);
  store.write = std::move(writer);
}

void SettingsFile::ResetForTests() { Record() = RecordStore(); }

Url SettingsFile::stored() {
  const RecordStore& store = Record();
  return store.read ? store.read() : store.inMemory;
}

void SettingsFile::StoreRecord(Url record) {
  RecordStore& store = Record();
  if (store.write) {
    store.write(std::move(record));
  } else {
    store.inMemory = std::move(record);
  }
}

std::string SettingsFile::SettingsFileAddress() {
  return Download::JoinUrlPath(Store(), Engine::Device::appVersion() + ".json");
}

void SettingsFile::DownloadSettingFile(std::function<void()> onFinish,
                                       std::function<void(const std::string&)> onError) {
  auto& queue = Game::DownloadManager::instance();
  // The failure half takes its copy first: both halves are arguments of one
  // call, and only the arrival half may take the callback over.
  auto failed = [onError](Download::DownloadRequest& dropped) {
    if (onError) onError(dropped.error ? dropped.error->message : std::string("The settings file did not arrive"));
  };
  auto request = queue.CreateRequest(
      SettingsFileAddress(),
      [onFinish = std::move(onFinish), onError = std::move(onError)](Download::DownloadRequest& done) {
        const std::string text = done.data ? std::string(done.data->begin(), done.data->end()) : std::string();
        Url read;
        std::string error;
        if (!ReadSettingsFile(text, read, error)) {
          if (onError) onError(error);
          return;
        }
        StoreRecord(std::move(read));
        // The groups of the moment: the ones standing when the fetch began
        // may be gone.
        stored().UpdateURL(DownloadAssetManager::assetBundleManager());
        if (onFinish) onFinish();
      },
      std::move(failed));
  request->timeout = kTimeout;
  queue.RegisterRequest(request);
}

}  // namespace Velmo::Networking::DownloadAsset

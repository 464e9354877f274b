// The app's layer over the bundle facade: it applies a resource version to
// both groups with the player's language variants and the one error
// listener, builds the lists the title-time downloads fetch, runs them with
// progress counters for the download page, clears the master tables after
// an initial download, reports fetched background music to the server,
// offers pages list downloads with the loading indicator, and clears the
// bundle cache while keeping the music. Main thread.
//
//   auto& downloads = AppliDownloadAssetManager::instance();
//   downloads.SettingAssetBundle(resourceVersion);
//   downloads.DownloadInitBundle([] { /* log in again */ });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/download/asset_bundle_event_handler.h"
#include "assets/manager/asset_bundle_manager.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"
#include "framework/util/singleton.h"

namespace Velmo::AppDownload {

using Networking::DownloadAsset::DownloadAssetInfo;
using Networking::DownloadAsset::DownloadBundleInfo;

class AppliDownloadAssetManager : public Util::Singleton<AppliDownloadAssetManager> {
 public:
  static constexpr const char* kBgmBundlePrefix = "partial/audio/bgm/";

  struct InitialDownloadInfo {
    DownloadAssetInfo initialInfo;  // bundles of the initial group
    DownloadAssetInfo appendInfo;   // bundles of the partial group
    int totalFileCount() const { return static_cast<int>(initialInfo.files.size() + appendInfo.files.size()); }
    std::int64_t totalSize() const { return initialInfo.totalByteSize + appendInfo.totalByteSize; }
  };
  struct DownloadedbundleInfo {
    std::string bundleName;
    std::string hash;
  };
  using DownloadedMap = std::map<std::string, DownloadedbundleInfo>;
  using BundleMapCallback = std::function<void(const std::map<std::string, DownloadBundleInfo>&)>;

  // What ClearCache did with the recorded music files.
  struct ClearCacheResult {
    bool ok = true;
    std::string error;  // why nothing was cleared
  };

  // The settings file, through the facade's groups.
  void DownloadSettingFile(std::function<void()> onFinish, std::function<void(const std::string&)> onError);
  // Re-creates both groups for a resource version, with variants and the
  // error listener.
  void SettingAssetBundle(const std::string& resourceVersion);
  // The login's reset of the initial group for the first-run tutorial:
  // both groups are re-created by SettingAssetBundle alone, so this only
  // calls back.
  void ResettingAssetBundleInitialOnly(const std::function<void()>& done) {
    if (done) done();
  }

  void IsExistInitialDownloadAsset(const std::function<void(bool)>& callback) const;
  InitialDownloadInfo CreateInitialDownloadInfo() const;
  InitialDownloadInfo CreateOfflineDownloadInfo() const;
  void IsExistOfflineInitialDownloadAsset(const std::function<void(bool)>& callback) const;
  void IsExistOfflineDownloadAsset(const std::function<void(bool)>& callback) const;
  bool HasDownloadedOfflineCatalog() const;

  void DownloadInitBundle(std::function<void()> callback);
  void DownloadOfflineBundle(std::function<void()> callback);
  void DownloadPartialBundle(std::function<void()> callback);
  // A page's list download; the error form hears the error text.
  void DownloadBundle(const std::vector<std::string>& paths, BundleMapCallback callback, bool withIndicator);
  void DownloadBundle(const std::vector<std::string>& paths, BundleMapCallback callback,
                      std::function<void(const std::string&)> errorCallback, bool withIndicator);
  static void ShowDownloadProgress();
  static void HideDownloadProgress();

  // Deletes the bundle cache, keeping the recorded music files. When a
  // music file cannot be set aside, nothing is deleted and the result says
  // why.
  ClearCacheResult ClearCache();

  // The download task waiting for its groups, dropped: it ends its routine
  // without calling back. The error popups do this on the way to the title.
  void AbandonDownloadTask();
  bool isDownloadTaskRunning() const { return _task.IsRunning(); }

  int totalAsset = 0;
  int downloadAsset = 0;
  // Raised whenever the two counters change.
  Engine::UIEvent<> UpdateDelegate;
  AssetBundleEventHandler* errorHandler() const { return _errorHandler.get(); }

 private:
  friend class Util::Singleton<AppliDownloadAssetManager>;
  AppliDownloadAssetManager() = default;

  void ResetErrorHandler() const;
  void StartDownloadTask(InitialDownloadInfo info, std::function<void()> callback);
  static Engine::Routine DownloadTask(std::shared_ptr<std::uint64_t> generation, std::uint64_t mine,
                                      InitialDownloadInfo info, std::function<void()> callback);
  static void SendBgmLog(const DownloadedMap& downloaded);

  std::shared_ptr<AssetBundleEventHandler> _errorHandler;
  // Bumped to drop the running task; the task compares it with its own.
  std::shared_ptr<std::uint64_t> _taskGeneration = std::make_shared<std::uint64_t>(0);
  Engine::RoutineHandle _task;
};

}  // namespace Velmo::AppDownload

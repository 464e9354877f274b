/*
 * Decides which asset bundles the device still needs, downloads them and reports progress through
 * UpdateDelegate. SettingAssetBundle must run first: it prepares the groups, their variants, the
 * error listener and the hooks used by login and navigation. The initial and offline downloads
 * then build a file list and pass it to one routine that fetches the initial group before the
 * partial one. A shared generation counter ends a routine that has been replaced. The downloaded
 * music is recorded by hash, and ClearCache uses that record to carry the tracks over a wipe.
 */
#include "app/download/appli_download_asset_manager.h"

#include <algorithm>
#include <unordered_set>

#include "app/api/appli_api_manager.h"
#include "app/download/download_app_services.h"
#include "app/download/offline_download_list.h"
#include "app/navigation/navigation_seams.h"
#include "app/navigation/tutorial_seams.h"
#include "app/shell/enum_list.h"
#include "assets/cache/download_asset_file_util.h"
#include "assets/download_asset_manager.h"
#include "assets/settings/settings_file.h"
#include "engine/core/date_time.h"
#include "framework/game/main_thread_delegator.h"
#include "framework/storage/local_file.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/log_bgm_request.h"
#include "net/game/api_manager.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::AppDownload {

namespace DA = Networking::DownloadAsset;
using DA::DownloadAssetManager;

namespace {

DA::AssetBundleManager& Bundles() { return DownloadAssetManager::assetBundleManager(); }

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The partial group's music bundles not in storage, in catalog order.
void AppendMissingMusic(DownloadAssetInfo& info, const std::unordered_set<std::string>& listed) {
  const auto& catalog = Bundles().partial().bundleCatalog();
  // Before the partial catalog is available no music can be listed, so the info stays as it was.
  if (!catalog) return;
  for (const std::string& key : catalog->keys()) {
    if (!Contains(key, "bgm/") || Bundles().IsExistInStorage(key)) continue;
    const DA::DTODownloadAsset* row = catalog->FindBundleInfo(key);
    // `listed` holds row names, so the row's name is compared and not the catalog key. This keeps
    // a track from being counted twice in files and size.
    if (row == nullptr || listed.contains(row->name)) continue;
    info.files.push_back(row->name);
    info.totalByteSize += row->size;
  }
}

}  // namespace

void AppliDownloadAssetManager::DownloadSettingFile(std::function<void()> onFinish,
                                                    std::function<void(const std::string&)> onError) {
  DA::SettingsFile::DownloadSettingFile(std::move(onFinish), std::move(onError));
}

void AppliDownloadAssetManager::SettingAssetBundle(const std::string& resourceVersion) {
  // The new groups will never finish a download the old ones started.
  AbandonDownloadTask();
  // Comes before the settings below, which are applied to the groups it sets up.
  DownloadAssetManager::instance().Initialize();
  DA::SettingsFile::stored().UpdateURL(Bundles());
  for (DA::AssetBundleController* group : Bundles().controllers()) group->SetResourceVersion(resourceVersion);
  // Voice bundles follow the voice language, every other bundle the UI one.
  const DownloadAppServices& services = DownloadAppServices::Current();
  Bundles().SetVariant(
      ::EnumList::LanguageExtend::GetVariant(static_cast<::EnumList::Language>(services.uiLanguage())));
  Bundles().SetOverrideVariant("initial/audio/voice", ::EnumList::LanguageExtend::GetVariant(
                                                          static_cast<::EnumList::Language>(services.voiceLanguage())));
  // The groups receive a raw pointer, so _errorHandler has to keep the listener alive as long as
  // they can report to it.
  _errorHandler = std::make_shared<AssetBundleEventHandler>([] { instance().AbandonDownloadTask(); });
  for (DA::AssetBundleController* group : Bundles().controllers()) group->AddEventHandler(_errorHandler.get());
  // The navigator re-arms the retry question when the last popup closes
  // and when a page's out animation ends.
  Game::NavigationSeams::SetBundleErrorHandlerReset([] { instance().ResetErrorHandler(); });
  // Bundle popups that do not load end in the same retry question; its
  // retry loads them again.
  UI::PopupManager::SetBundlePopupsFailedHandler([](const std::string& /*reason*/, UI::Action reload) {
    // The handler is looked up when the failure happens, so a later SettingAssetBundle call is
    // respected.
    if (AssetBundleEventHandler* handler = instance().errorHandler()) handler->OnBundlePopupsFailed(std::move(reload));
  });
  // The login asks about the initial download only after this point of the
  // title flow, so the groups it asks about exist.
  App::InitialDownloadHooks hooks;
  hooks.isExistInitialDownloadAsset = [](const std::function<void(bool)>& answer) {
    instance().IsExistInitialDownloadAsset(answer);
  };
  // Worked out afresh at each question, so bundles stored in the meantime no longer count.
  hooks.initialDownloadByteSize = [] { return instance().CreateInitialDownloadInfo().totalSize(); };
  hooks.resettingAssetBundleInitialOnly = [](const std::function<void()>& done) {
    instance().ResettingAssetBundleInitialOnly(done);
  };
  App::AppliAPIManager::SetInitialDownloadHooks(std::move(hooks));
}

void AppliDownloadAssetManager::IsExistInitialDownloadAsset(const std::function<void(bool)>& callback) const {
  // The answer is given before this call returns; the callback form does not mean a wait.
  if (callback) callback(CreateInitialDownloadInfo().totalFileCount() > 0);
}

AppliDownloadAssetManager::InitialDownloadInfo AppliDownloadAssetManager::CreateInitialDownloadInfo() const {
  InitialDownloadInfo info;
  // No info from the group counts as nothing to fetch.
  info.initialInfo = Bundles().initial().CreateNeededDownloadAssetInfo().value_or(DownloadAssetInfo{});
  // During the tutorial only the initial group is fetched; the first
  // download after it brings the music.
  if (!Game::TutorialSeams::HasAnyStep()) AppendMissingMusic(info.appendInfo, {});
  return info;
}

AppliDownloadAssetManager::InitialDownloadInfo AppliDownloadAssetManager::CreateOfflineDownloadInfo() const {
  InitialDownloadInfo info;
  const auto& partialCatalog = Bundles().partial().bundleCatalog();
  info.initialInfo = OfflineDownloadList::InitialInfo(Bundles().initial());
  // Without a partial catalog the extra names are worked out from an empty key list.
  std::vector<std::string> names =
      OfflineDownloadList::ExtraNames(partialCatalog ? partialCatalog->keys() : std::vector<std::string>{},
                                      DownloadAppServices::Current().offlineUserAssetList());
  std::unordered_set<std::string> listed;
  for (const std::string& name : names) {
    if (Bundles().IsExistInStorage(name)) continue;
    // The initial group's catalog has priority; a name in neither catalog is left out, since its
    // size is unknown.
    const DA::DTODownloadAsset* row = Bundles().initial().FindAssetInfo(name);
    if (row == nullptr) row = Bundles().partial().FindAssetInfo(name);
    if (row == nullptr) continue;
    info.appendInfo.files.push_back(row->name);
    info.appendInfo.totalByteSize += row->size;
    // Remembered so that a music bundle already among the extra names is not added again by
    // AppendMissingMusic below.
    listed.insert(row->name);
  }
  AppendMissingMusic(info.appendInfo, listed);
  return info;
}

void AppliDownloadAssetManager::IsExistOfflineInitialDownloadAsset(const std::function<void(bool)>& callback) const {
  if (callback) callback(CreateOfflineDownloadInfo().totalFileCount() > 0);
}

void AppliDownloadAssetManager::IsExistOfflineDownloadAsset(const std::function<void(bool)>& callback) const {
  IsExistOfflineInitialDownloadAsset(callback);
}

bool AppliDownloadAssetManager::HasDownloadedOfflineCatalog() const { return !Bundles().IsNeedDownloadCatalog(); }

void AppliDownloadAssetManager::ResetErrorHandler() const {
  if (_errorHandler) _errorHandler->Reset();
}

void AppliDownloadAssetManager::DownloadInitBundle(std::function<void()> callback) {
  // Re-arms the retry question first, so an error of this download can ask the player again.
  ResetErrorHandler();
  StartDownloadTask(CreateInitialDownloadInfo(), std::move(callback));
}

void AppliDownloadAssetManager::DownloadOfflineBundle(std::function<void()> callback) {
  ResetErrorHandler();
  StartDownloadTask(CreateOfflineDownloadInfo(), std::move(callback));
}

void AppliDownloadAssetManager::StartDownloadTask(InitialDownloadInfo info, std::function<void()> callback) {
  // Raises the counter, then gives the new task that value: going from 4 to 5, the old task still
  // holds 4, sees the difference and ends, while the new one holds 5.
  AbandonDownloadTask();
  // On the frame-callback host, so the task outlives page changes.
  _task = Game::MainThreadDelegator::instance().StartRoutine(
      DownloadTask(_taskGeneration, *_taskGeneration, std::move(info), std::move(callback)));
}

// Only marks the task as outdated. The task notices this itself in its wait loop and ends without
// calling its callback; the groups are not told to stop.
void AppliDownloadAssetManager::AbandonDownloadTask() { ++*_taskGeneration; }

Engine::Routine AppliDownloadAssetManager::DownloadTask(std::shared_ptr<std::uint64_t> generation, std::uint64_t mine,
                                                        InitialDownloadInfo info, std::function<void()> callback) {
  // Nothing to fetch: the callback runs at once, with no progress shown and the master data left
  // in memory.
  if (info.totalFileCount() == 0) {
    if (callback) callback();
    co_return;
  }
  AppliDownloadAssetManager& self = instance();
  // Progress covers both groups together: 12 initial files and 3 music files give a total of 15,
  // and the count is not reset between the groups.
  self.totalAsset = info.totalFileCount();
  self.downloadAsset = 0;
  self.UpdateDelegate.Invoke();

  // Shared with the event handler, because a bundle may still arrive after an abandoned task has
  // ended and its locals are gone.
  auto downloaded = std::make_shared<DownloadedMap>();
  DA::DownloadEventHandler handler(
      [downloaded](const DownloadBundleInfo& bundle) {
        AppliDownloadAssetManager& manager = instance();
        manager.downloadAsset += 1;
        // A bundle without a catalog row still moves the progress on but is missing from the music
        // record.
        if (const DA::DTODownloadAsset* row = Bundles().FindDownloadAssetInfo(bundle.bundleName)) {
          downloaded->try_emplace(row->name, DownloadedbundleInfo{row->name, row->hash});
        }
        manager.UpdateDelegate.Invoke();
      },
      // Errors reach the one error listener, whose popups decide.
      [](DA::ErrorType, const std::string&) {});

  for (const bool initialGroup : {true, false}) {
    const DownloadAssetInfo& part = initialGroup ? info.initialInfo : info.appendInfo;
    if (part.files.empty()) continue;
    // A fresh flag for each group, shared for the same reason as the map: the group may report
    // completion after this routine has ended.
    auto completed = std::make_shared<bool>(false);
    DA::AssetBundleController& group = initialGroup ? Bundles().initial() : Bundles().partial();
    group.DownloadInitialBundle(part.files, handler, [completed] { *completed = true; });
    // A task given up (the player went back to the title) ends here
    // instead of waiting for ever on groups that will not finish.
    while (!*completed) {
      // Compared before every wait, so an outdated task ends within a frame and skips the
      // clearing, the music record and the callback.
      if (*generation != mine) co_return;
      co_await Engine::NextFrame();
    }
  }

  // The tables are read again from the downloaded package on next use.
  Game::MasterDataAccessor::Clear();
  // Both clears come before SendBgmLog, which reads the music table and would otherwise match
  // against the rows held from before the download.
  Game::DTOCache::instance().Clear();
  SendBgmLog(*downloaded);
  if (callback) callback();
}

void AppliDownloadAssetManager::SendBgmLog(const DownloadedMap& downloaded) {
  const std::vector<::DTO::DTOMusic> rows = Game::MasterDataAccessor::music().All();
  std::string ids;
  std::vector<std::string> hashes;
  for (const ::DTO::DTOMusic& row : rows) {
    // A row matches only under the same prefix and name as its bundle. ids and hashes grow
    // together: tracks 3 and 7 give "3,7" and two hashes, so bgm_num equals the number of ids.
    auto found = downloaded.find(kBgmBundlePrefix + row.name);
    if (found == downloaded.end()) continue;
    if (!ids.empty()) ids += ",";
    ids += std::to_string(row.id);
    hashes.push_back(found->second.hash);
  }
  // A download without music leaves the earlier record untouched.
  if (hashes.empty()) return;

  DownloadAppServices& services = DownloadAppServices::Current();
  const std::vector<std::string> recorded = services.downloadBGMHashList();
  // A first download that brought only some tracks is recorded, not sent.
  if ((!recorded.empty() || hashes.size() == rows.size()) && !services.isInTermServiceEnd()) {
    API::LogBgmPost post;
    post.download_time = Engine::WallClock::UtcNow().ToUnixSeconds();
    post.bgm_id = ids;
    post.bgm_num = static_cast<std::int32_t>(hashes.size());
    post.type = recorded.empty() ? 1 : 2;
    if (auto request = Game::APIManager::instance().CreateRequest<API::LogBgmRequest>()) {
      request->SetData(post);
      // No callbacks are given: the outcome is not awaited, and the record below is saved whether
      // or not the request gets through.
      request->Send(nullptr, nullptr);
    }
  }
  services.set_downloadBGMHashList(std::move(hashes));
  services.save();
}

void AppliDownloadAssetManager::DownloadPartialBundle(std::function<void()> callback) {
  ResetErrorHandler();
  // Takes everything the partial group still needs, not just music. It runs without the routine
  // and its generation, so AbandonDownloadTask does not hold back this callback.
  const DownloadAssetInfo list = Bundles().partial().CreateNeededDownloadAssetInfo().value_or(DownloadAssetInfo{});
  if (list.files.empty()) {
    if (callback) callback();
    return;
  }
  // These are the same counters the download routine uses, so a progress display needs no second
  // source.
  totalAsset = static_cast<int>(list.files.size());
  downloadAsset = 0;
  UpdateDelegate.Invoke();
  DA::DownloadEventHandler handler(
      [](const DownloadBundleInfo&) {
        AppliDownloadAssetManager& manager = instance();
        manager.downloadAsset += 1;
        manager.UpdateDelegate.Invoke();
      },
      [](DA::ErrorType, const std::string&) {});
  Bundles().partial().DownloadInitialBundle(list.files, handler, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

void AppliDownloadAssetManager::DownloadBundle(const std::vector<std::string>& paths, BundleMapCallback callback,
                                               bool withIndicator) {
  // Without an error callback a failure is still shown by the error listener; the caller just
  // hears nothing of it.
  DownloadBundle(paths, std::move(callback), nullptr, withIndicator);
}

void AppliDownloadAssetManager::DownloadBundle(const std::vector<std::string>& paths, BundleMapCallback callback,
                                               std::function<void(const std::string&)> errorCallback,
                                               bool withIndicator) {
  if (withIndicator) ShowDownloadProgress();
  Bundles().DownloadBundle(
      paths,
      [callback = std::move(callback)](const std::map<std::string, DownloadBundleInfo>& bundles) {
        if (callback) callback(bundles);
        HideDownloadProgress();
      },
      // The indicator stays: the error popup's retry completes the download,
      // its other button goes to the title, which hides it.
      [errorCallback = std::move(errorCallback)](DA::ErrorType, const std::string& text) {
        // The error type is not passed on. As a retry can still complete the download, a caller
        // may get errorCallback first and the normal callback later.
        if (errorCallback) errorCallback(text);
      });
}

void AppliDownloadAssetManager::ShowDownloadProgress() { UI::IndicatorManager::instance().ShowLoading(); }

void AppliDownloadAssetManager::HideDownloadProgress() { UI::IndicatorManager::instance().HideLoading(); }

AppliDownloadAssetManager::ClearCacheResult AppliDownloadAssetManager::ClearCache() {
  using DA::DownloadAssetFileUtil;
  using Storage::TemporaryFile;
  // Works in three stages: copy each recorded track to temporary storage, wipe the whole cache,
  // then copy the tracks back. Up to the wipe a failure changes nothing in the cache.
  const std::vector<std::string> hashes = DownloadAppServices::Current().downloadBGMHashList();
  std::vector<std::string> setAside;
  auto dropSetAside = [&setAside] {
    for (const std::string& hash : setAside) TemporaryFile::Delete(hash);
  };
  for (const std::string& hash : hashes) {
    // A hash that is no plain file name has no cache file to keep.
    if (DownloadAssetFileUtil::PrependDownloadAssetCachePath(hash).empty()) continue;
    // A recorded track that is no longer cached is skipped and does not count as a failure.
    if (!DownloadAssetFileUtil::ExistsInCache(hash)) continue;
    auto bytes = DownloadAssetFileUtil::LoadByteInCache(hash);
    Storage::LocalFileStatus status = bytes.status;
    // Reading and saving share one status, so a failed read skips the save and ends in the same
    // branch below.
    if (status.ok()) status = TemporaryFile::Save(hash, bytes.value);
    if (!status.ok()) {
      // Deleting now would lose the music: the cache stays as it is.
      dropSetAside();
      return {false, "music file " + hash + " could not be set aside: " + status.message()};
    }
    // Added only after a successful save, so the list names just those temporary copies that
    // exist, both for dropping them and for restoring.
    setAside.push_back(hash);
  }

  // From here on the temporary copies are the only ones, which is why each track had to be saved
  // first.
  Bundles().DestoryCacheAll();

  ClearCacheResult result;
  for (const std::string& hash : setAside) {
    auto bytes = TemporaryFile::LoadByte(hash);
    Storage::LocalFileStatus status = bytes.status;
    if (status.ok())
      status = Storage::LocalFile::Save(DownloadAssetFileUtil::PrependDownloadAssetCachePath(hash), bytes.value);
    if (!status.ok()) {
      // The set-aside copy stays where it is rather than being lost.
      result = {false, "music file " + hash + " could not be restored: " + status.message()};
      // One failure does not stop the others from being restored. If two tracks fail, the result
      // carries the message of the later one.
      continue;
    }
    // Deleted only once the cache file has been written.
    TemporaryFile::Delete(hash);
  }
  return result;
}

}  // namespace Velmo::AppDownload

/*
 * Fills the table of callbacks through which the download code reaches the rest of the app.
 * Current builds the one shared table on first use and returns a reference, through which single
 * entries can be replaced. The defaults look their owner up at each call, so building the table
 * touches none of the managers.
 */
#include "app/download/download_app_services.h"

#include <memory>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/download/offline_data_assets_list_exporter.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/header.h"
#include "framework/scene/scene_manager.h"

namespace Velmo::AppDownload {

namespace {

DownloadAppServices Defaults() {
  DownloadAppServices s;
  s.downloadBGMHashList = [] { return App::AppliSaveData::downloadBGMHashList(); };
  s.set_downloadBGMHashList = [](const std::vector<std::string>& v) { App::AppliSaveData::set_downloadBGMHashList(v); };
  s.needToPlayMovieOnDownloading = [] { return App::AppliSaveData::needToPlayMovieOnDownloading(); };
  s.set_needToPlayMovieOnDownloading = [](bool v) { App::AppliSaveData::set_needToPlayMovieOnDownloading(v); };
  s.save = [] { App::AppliSaveData::Save(); };
  // A fresh install takes the device's language here as the texts do, so
  // the bundles are asked for in the language of the texts.
  s.uiLanguage = [] { return App::AppliSaveData::GetUILanguage(); };
  s.voiceLanguage = [] { return App::AppliSaveData::GetVoiceLanguage(); };
  s.backTopPage = [] { Game::AppliSceneManager::instance().BackTopPage(); };
  s.historyPopBackScene = [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); };
  s.addPageScene = [](const std::string& page, const std::shared_ptr<UI::SceneChangeParam>& param) {
    Game::AppliSceneManager::instance().AddPageScene(page, param);
  };
  s.isTransitionProgressing = [] { return Game::SceneManager::instance().isProgressing(); };
  s.userLogin = [] { App::AppliAPIManager::instance().UserLogin(); };
  // Without a header the request is dropped, not stored for later.
  s.setHeaderVisible = [](bool visible, bool animate) {
    if (App::Header::exists()) App::Header::instance().SetVisible(visible, animate);
  };
  // Empty bodies rather than unset entries: calling an empty std::function throws, while these can
  // be called without a check.
  s.showCharaProfile = [](int) {};
  s.playCharaVoice = [](int) {};
  s.isInTermServiceEnd = [] { return false; };
  s.offlineUserAssetList = [] { return App::OfflineDataAssetsListExporter().UserAssetList(); };
  return s;
}

}  // namespace

DownloadAppServices& DownloadAppServices::Current() {
  static DownloadAppServices services = Defaults();
  return services;
}

// Assigns into the same object, so references taken from Current stay valid. Called from inside
// one of the callbacks, it would destroy that callback while it runs.
void DownloadAppServices::Reset() { Current() = Defaults(); }

}  // namespace Velmo::AppDownload

#include "app/download/download_app_services.h"

#include <memory>
#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "framework/scene/scene_manager.h"

namespace Velmo::AppDownload {

namespace {

// Stands in for the app settings record until it installs its getters.
struct InMemoryRecord {
  std::vector<std::string> downloadBGMHashList;
  bool needToPlayMovieOnDownloading = false;
};

DownloadAppServices Defaults() {
  auto record = std::make_shared<InMemoryRecord>();
  DownloadAppServices s;
  s.downloadBGMHashList = [record] { return record->downloadBGMHashList; };
  s.set_downloadBGMHashList = [record](std::vector<std::string> v) { record->downloadBGMHashList = std::move(v); };
  s.needToPlayMovieOnDownloading = [record] { return record->needToPlayMovieOnDownloading; };
  s.set_needToPlayMovieOnDownloading = [record](bool v) { record->needToPlayMovieOnDownloading = v; };
  s.save = [] {};
  s.uiLanguage = [] { return 0; };
  s.voiceLanguage = [] { return 0; };
  s.backTopPage = [] { Game::AppliSceneManager::instance().BackTopPage(); };
  s.historyPopBackScene = [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); };
  s.addPageScene = [](const std::string& page, std::shared_ptr<UI::SceneChangeParam> param) {
    Game::AppliSceneManager::instance().AddPageScene(page, std::move(param));
  };
  s.isTransitionProgressing = [] { return Game::SceneManager::instance().isProgressing(); };
  s.userLogin = [] {};
  s.setHeaderVisible = [](bool, bool) {};
  s.showCharaProfile = [](int) {};
  s.playCharaVoice = [](int) {};
  s.isInTermServiceEnd = [] { return false; };
  s.offlineUserAssetList = [] { return std::vector<std::string>{}; };
  return s;
}

}  // namespace

DownloadAppServices& DownloadAppServices::Current() {
  static DownloadAppServices services = Defaults();
  return services;
}

void DownloadAppServices::Reset() { Current() = Defaults(); }

}  // namespace Velmo::AppDownload

#include "app/boot/app_boot.h"

#include <memory>

#include "app/api/appli_api_manager.h"
#include "app/boot/app_services.h"
#include "app/debug/debug_build.h"
#include "app/download/bundle_popup_loader.h"
#include "app/download/download_controller.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/work_play_keeper.h"
#include "app/shell/shell_widgets.h"
#include "app/sound/appli_sound_manager.h"
#include "assets/download/download_manager.h"
#include "assets/masterdata_package_loader.h"
#include "assets/settings/settings_file.h"
#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_files.h"
#include "framework/config/game_config.h"
#include "framework/game/velmo_save_data.h"
#include "net/networking_config.h"
#include "ui/indicator_manager.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"
#include "ui/scene_change_param.h"
#include "ui/ui_kit.h"

namespace Velmo::App {

namespace {

namespace DA = Networking::DownloadAsset;

// The download queue's start-up settings.
constexpr float kDownloadTimeOutSeconds = 5.0f;
constexpr std::uint8_t kDownloadMaxConnection = 5;

// Where this run's servers are: the settings store, the server's mask key
// and the certificate authority, each only when given.
void ApplyServerOptions(const AppBootOptions& options) {
  if (!options.settingsFileUrl.empty()) DA::SettingsFile::SetSettingsStorePath(options.settingsFileUrl);
  if (!options.serverPublicKeyXml.empty()) {
    Game::GameConfigValues config = Game::GameConfig::Get();
    config.ServerPublicKeyXml = options.serverPublicKeyXml;
    Game::GameConfig::Set(config);
  }
  if (!options.caFile.empty()) {
    Networking::NetworkingSettings settings = Networking::NetworkingConfig::settings();
    settings.caFile = options.caFile;
    Networking::NetworkingConfig::SetSettings(settings);
  }
}

void SetUpDownloadQueue() {
  Game::DownloadManager& downloads = Game::DownloadManager::instance();
  downloads.SetConnectionType(Networking::Download::ConnectionType::WEB_REQUEST);
  downloads.set_timeout(kDownloadTimeOutSeconds);
  downloads.set_maxConnection(kDownloadMaxConnection);
}

void ReportUnsetSeams() {
  if constexpr (VELMO_DEBUG_MENU != 0) {
    for (const std::string& seam : AppBoot::UnsetSeams()) Engine::Console::Warning("Start-up ended without " + seam);
  }
}

}  // namespace

bool AppBoot::Start(const AppBootOptions& options) {
  ApplyServerOptions(options);
  // Master data is read from the downloaded package through the facade.
  MasterData::InstallMasterDataPackage();
  SetUpDownloadQueue();

  const bool immutableLoaded = Game::VelmoSaveData::LoadImmutableData();
  Game::VelmoSaveData::LoadMutableData();
  if (!Game::VelmoSaveData::CopyImmutableToMutable()) {
    Engine::Console::Warning("The old save registry could not be moved; it is tried again at the next start");
  }
  AppliSaveData::Load();
  // Sound starts with the built-in clips and the saved volumes.
  AppliSoundManager::Install();
  InstallEventWorkPlayKeeper();
  // The settings file's addresses are kept in the settings record, so the
  // last good fetch serves the next start and every request after it; the
  // web view's bridge follows its address.
  DA::SettingsFile::SetRecordStore([] { return AppliSaveData::Url(); },
                                   [](const DA::Url& url) {
                                     AppliSaveData::set_Url(url);
                                     ApplyWebViewAddress(url.webViewUrl);
                                   });
  if (!options.apiServerUrl.empty()) {
    DA::Url url = AppliSaveData::Url();
    url.apiServerUrl = options.apiServerUrl;
    AppliSaveData::set_Url(url);
  }

  AppliAPIManager::Initialize();

  UI::InstallUIKit();
  RegisterShellWidgetTypes();
  // The bundle popups come from the asset store through the facade.
  UI::PopupFactory::SetLoader(std::make_shared<AppDownload::BundlePopupLoader>());
  if (!options.layoutFolder.empty()) Engine::LayoutFiles::RegisterFolder(options.layoutFolder);
  UI::PopupManager::instance().InitializeLocal();
  UI::IndicatorManager::instance();
  AppDownload::DownloadController::RegisterLayoutType();
  Game::AppliSceneManager::instance();
  InstallAppServices();
  ReportUnsetSeams();
  return immutableLoaded;
}

void AppBoot::Stop() {
  UninstallAppServices();
  UI::PopupFactory::SetLoader(nullptr);
  AppliSoundManager::Uninstall();
}

void AppBoot::OpenTitlePage() {
  auto param = std::make_shared<UI::SceneChangeParam>();
  param->changeSceneMask = "none";
  Game::AppliSceneManager::instance().ChangePageScene(
      Engine::Resources::Load(Game::AppliSceneManager::kTopPageTemplate), Game::AppliSceneManager::kTopPageTemplate,
      param);
}

std::vector<std::string> AppBoot::UnsetSeams() { return UnsetAppServices(); }

}  // namespace Velmo::App

#include "boot/app_boot.h"
#include "boot/page_types.h"

#include <memory>

#include "app/api/appli_api_manager.h"
#include "app/debug/debug_build.h"
#include "app/download/bundle_popup_loader.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/shop_purchase.h"
#include "app/popups/shell_widgets.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/saved_work_play_keepers.h"
#include "app/shell/config.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/talk/tutorial_talk_types.h"
#include "app/widgets/form_movie_widgets.h"
#include "app/widgets/header.h"
#include "app/widgets/skill_cut_in_widgets.h"
#include "assets/download/download_manager.h"
#include "assets/masterdata_package_loader.h"
#include "assets/settings/settings_file.h"
#include "boot/app_services.h"
#include "engine/anim/animator_controller_files.h"
#include "engine/core/camera.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_files.h"
#include "engine/web/web_view_object.h"
#include "framework/config/game_config.h"
#include "framework/game/velmo_save_data.h"
#include "net/networking_config.h"
#include "pages/download/download/download_controller.h"
#include "ui/indicator_manager.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"
#include "ui/scene_change_param.h"
#include "ui/tap_effect.h"
#include "ui/ui_kit.h"

namespace Velmo::App {

namespace {

namespace DA = Networking::DownloadAsset;

// At most five downloads at once.
constexpr std::uint8_t kDownloadMaxConnection = 5;

std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

// Runs one start-up step and records its name.
template <class F>
void Step(const char* name, F&& step) {
  step();
  Steps().emplace_back(name);
}

// Where this run's servers are: the settings store, the server's mask key,
// the certificate authority and the support site, each only when given.
void ApplyServerOptions(const AppBootOptions& options) {
  if (!options.settingsFileUrl.empty()) DA::SettingsFile::SetSettingsStorePath(options.settingsFileUrl);
  if (!options.serverPublicKeyXml.empty() || !options.supportSiteUrl.empty()) {
    Game::GameConfigValues config = Game::GameConfig::Get();
    if (!options.serverPublicKeyXml.empty()) config.ServerPublicKeyXml = options.serverPublicKeyXml;
    if (!options.supportSiteUrl.empty()) config.SupportSiteUrl = options.supportSiteUrl;
    Game::GameConfig::Set(config);
  }
  if (!options.caFile.empty()) {
    Networking::NetworkingSettings settings = Networking::NetworkingConfig::settings();
    settings.caFile = options.caFile;
    Networking::NetworkingConfig::SetSettings(settings);
    // The web pages come from the same servers.
    Engine::WebViewObject::SetCaFile(options.caFile);
  }
}

void SetUpHost() {
  Engine::Device::SetVSyncCount(0);
  Engine::Device::SetTargetFrameRate(Config::FPS_DEFAULT);
}

void SetUpDownloadQueue() {
  Game::DownloadManager& downloads = Game::DownloadManager::instance();
  downloads.SetConnectionType(Networking::Download::ConnectionType::WEB_REQUEST);
  downloads.set_timeout(Config::DOWNLOAD_TIME_OUT);
  downloads.set_maxConnection(kDownloadMaxConnection);
}

// The run's one header, hidden until a page shows it.
void SetUpHeader() {
  if (Header* header = Header::Install()) header->SetVisible(false);
}

void SetUpPopups(const AppBootOptions& options) {
  UI::InstallUIKit();
  RegisterShellWidgetTypes();
  RegisterPageTypes();
  RegisterFormAndMovieWidgetTypes();
  RegisterSkillCutInWidgetTypes();
  // The bundle popups come from the asset store through the facade.
  UI::PopupFactory::SetLoader(std::make_shared<AppDownload::BundlePopupLoader>());
  if (!options.layoutFolder.empty()) Engine::LayoutFiles::RegisterFolder(options.layoutFolder);
  if (!options.animationFolder.empty()) Engine::AnimatorControllerFiles::RegisterFolder(options.animationFolder);
  UI::PopupManager::instance().InitializeLocal();
  UI::IndicatorManager::instance();
  UI::TapEffect::Install();
  Pages::Download::DownloadController::RegisterLayoutType();
  Header::RegisterLayoutType();
  Tutorial::RegisterTutorialTalkTypes();
  SetUpHeader();
}

// False when the immutable record cannot be read.
bool OpenFrameworkRecords() {
  const bool immutableLoaded = Game::VelmoSaveData::LoadImmutableData();
  Game::VelmoSaveData::LoadMutableData();
  if (!Game::VelmoSaveData::CopyImmutableToMutable()) {
    Engine::Console::Warning("The old save registry could not be moved; it is tried again at the next start");
  }
  return immutableLoaded;
}

void LoadAppSettings(const AppBootOptions& options) {
  AppliSaveData::Load();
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
}

// Cameras created later keep their own size.
void FitCameras() {
  for (Engine::Camera* camera : Engine::Camera::allCameras())
    camera->orthographicSize = AppBoot::kCameraOrthographicSize;
}

void SetUpNavigator() { Game::AppliSceneManager::instance().SetDefaultSleepTimeout(Engine::kSleepSystemSetting); }

void ReportUnsetSeams() {
  if constexpr (VELMO_DEBUG_MENU != 0) {
    for (const std::string& seam : AppBoot::UnsetSeams()) Engine::Console::Warning("Start-up ended without " + seam);
  }
}

}  // namespace

bool AppBoot::Start(const AppBootOptions& options) {
  Steps().clear();
  bool immutableLoaded = false;
  Step("host", SetUpHost);
  Step("master data loader", [&] {
    ApplyServerOptions(options);
    // Master data is read from the downloaded package through the facade.
    MasterData::InstallMasterDataPackage();
  });
  Step("download queue", SetUpDownloadQueue);
  Step("built-in popups", [&] { SetUpPopups(options); });
  Step("API client", [] { AppliAPIManager::Initialize(); });
  Step("framework records", [&] { immutableLoaded = OpenFrameworkRecords(); });
  Step("app settings", [&] { LoadAppSettings(options); });
  Step("camera fit", FitCameras);
  Step("multi-touch off", [] { Engine::Device::SetMultiTouchEnabled(false); });
  // Sound starts with the built-in clips and the saved volumes of the
  // settings record.
  Step("sound manager", [] { AppliSoundManager::Install(); });
  Step("sleep timeout", SetUpNavigator);
  Step("app services", [] { InstallAppServices(); });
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
  Steps().emplace_back("title page");
}

const std::vector<std::string>& AppBoot::StartUpSteps() { return Steps(); }

std::vector<std::string> AppBoot::UnsetSeams() {
  std::vector<std::string> unset = UnsetAppServices();
  // The openers that the page folders and the shared popups register with
  // their layout types, for the folders below them.
  if (!UI::PopupManager::HasCardDetailPopupOpeners()) unset.emplace_back("card popup opener");
  if (!UI::PopupManager::HasPointRecoveryPopupOpener()) unset.emplace_back("point recovery popup opener");
  if (!HasShopPurchaseOpeners()) unset.emplace_back("shop purchase openers");
  return unset;
}

}  // namespace Velmo::App

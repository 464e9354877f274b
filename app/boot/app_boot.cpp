#include "app/boot/app_boot.h"

#include "app/api/appli_api_manager.h"
#include "app/download/bundle_popup_loader.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/shell_widgets.h"
#include "assets/settings/settings_file.h"
#include "engine/core/console.h"
#include "engine/ui/layout_files.h"
#include "framework/game/velmo_save_data.h"
#include "ui/indicator_manager.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"
#include "ui/ui_kit.h"

namespace Velmo::App {

bool AppBoot::Start(const AppBootOptions& options) {
  const bool immutableLoaded = Game::VelmoSaveData::LoadImmutableData();
  Game::VelmoSaveData::LoadMutableData();
  if (!Game::VelmoSaveData::CopyImmutableToMutable()) {
    Engine::Console::Warning("The old save registry could not be moved; it is tried again at the next start");
  }
  AppliSaveData::Load();
  // The settings file's addresses are kept in the settings record, so the
  // last good fetch serves the next start and every request after it.
  Networking::DownloadAsset::SettingsFile::SetRecordStore(
      [] { return AppliSaveData::Url(); },
      [](const Networking::DownloadAsset::Url& url) { AppliSaveData::set_Url(url); });
  if (!options.apiServerUrl.empty()) {
    Networking::DownloadAsset::Url url = AppliSaveData::Url();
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
  Game::AppliSceneManager::instance();
  return immutableLoaded;
}

}  // namespace Velmo::App

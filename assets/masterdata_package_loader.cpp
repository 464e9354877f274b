#include "assets/masterdata_package_loader.h"

#include "assets/download_asset_manager.h"
#include "engine/io/bundle_asset.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"

namespace Velmo::MasterData {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::ErrorType;

std::optional<std::string> AssetBundleCSVLoader::Load(std::string_view path) {
  DownloadAssetManager& facade = DownloadAssetManager::instance();
  if (!facade.IsReady()) return std::nullopt;
  auto& initial = DownloadAssetManager::initial();
  if (!initial.IsExistInStorage(bundleName())) return std::nullopt;
  ErrorType error = ErrorType::None;
  auto data = initial.FindOrLoadBundle(bundleName(), error);
  auto loader = data ? data->assetBundleLoader() : nullptr;
  if (!loader) return std::nullopt;
  auto asset = loader->LoadAsset(Engine::AssetType::Text, bundlePath() + std::string(path) + ".csv");
  auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
  if (!text) return std::nullopt;
  return std::string(text->text());
}

void InstallMasterDataPackage() {
  auto& manager = Game::MasterDataManager::instance();
  manager.SetPackageLoaderFactory([] { return std::make_unique<AssetBundleCSVLoader>(); });
  manager.SetReadyCheck([] {
    DownloadAssetManager& facade = DownloadAssetManager::instance();
    return facade.IsReady() && facade.IsExistInStorage("initial/master");
  });
  manager.SettingLoader(Game::MasterDataLoaderType::ASSET_BUNDLE);
  Networking::DownloadAsset::AssetBundleController::SetInitialDownloadFinishedHook(
      [] { Game::MasterDataAccessor::Clear(); });
}

}  // namespace Velmo::MasterData

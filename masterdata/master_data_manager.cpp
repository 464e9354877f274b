/*
 * Picks the table loader, turns file keys into loader paths and records why a table gave nothing.
 * FindOrLoad in the header calls LoadText first, then NoteMissing when no text came or ReportError
 * when the text did not parse. Both write the per-key map that LastError(fileKey) reads.
 */
#include "masterdata/master_data_manager.h"

#include <system_error>

#include "engine/core/console.h"
#include "masterdata/builtin_resources.h"
#include "masterdata/folder_csv_loader.h"

namespace Velmo::Game {

// The app's shipped copies serve the built-in reads unless the host installs
// another source.
MasterDataManager::MasterDataManager() : _builtInAssets(std::make_shared<MasterData::BuiltInResources>()) {
  // The type is still ASSET_BUNDLE and no factory is set, so the loader starts out null and
  // LoadText gives nothing.
  _loader = CreateLoaderFromDefine();
}

std::unique_ptr<MasterData::IMasterDataLoader> MasterDataManager::CreateLoaderFromDefine() const {
  if (_loaderType == MasterDataLoaderType::RESOURCE)
    return std::make_unique<MasterData::LocalResourcesCSVLoader>(_builtInAssets);
  // Setting a factory only stores it; SettingLoader must run afterwards to build a loader from it.
  return _packageLoaderFactory ? _packageLoaderFactory() : nullptr;
}

void MasterDataManager::SettingLoader(MasterDataLoaderType type) {
  _loaderType = type;
  _loader = CreateLoaderFromDefine();
}

void MasterDataManager::UseFolder(const std::filesystem::path& root) {
  _loader = std::make_unique<MasterData::FolderCSVLoader>(root);
  // Captures the root by value because the check outlives this call; with the error code, a folder
  // that cannot be examined counts as not ready instead of throwing.
  _readyCheck = [root] {
    std::error_code ec;
    return std::filesystem::is_directory(root, ec);
  };
}

std::optional<std::string> MasterDataManager::LoadText(const std::string& key) {
  if (!_loader) return std::nullopt;
  // The base path goes into the loader path only; cache entries and errors stay under the bare
  // key.
  return _loader->Load(_basePath.empty() ? key : _basePath + "/" + key);
}

void MasterDataManager::ReportError(const std::string& key, const DTO::DTOResult& result) {
  MasterDataLoadError error{key, result.code, result.message};
  Engine::Console::Error("master data: table \"" + key + "\" not loaded: " + result.message);
  _lastError = error;
  _tableErrors[key] = error;
  // Called last, so a listener that asks the manager for LastError already sees this error.
  if (_errorListener) _errorListener(error);
}

// Records the outcome under its key only: no log line, no listener call, and the keyless LastError
// keeps its value.
void MasterDataManager::NoteMissing(const std::string& key, DTO::DTOErrorCode code, std::string message) {
  _tableErrors[key] = MasterDataLoadError{key, code, std::move(message)};
}

std::optional<MasterDataLoadError> MasterDataManager::LastError(std::string_view fileKey) const {
  auto it = _tableErrors.find(fileKey);
  if (it == _tableErrors.end()) return std::nullopt;
  return it->second;
}

}  // namespace Velmo::Game

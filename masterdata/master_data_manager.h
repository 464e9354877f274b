// MasterDataManager: hands out the container of a file key, from the table
// cache or, on first use, from its loader. Created on first use, it lives for
// the whole run; a registry clear empties the cache but keeps the manager,
// its loader and its hooks. Main thread only; a load runs inside the call.
//
//   auto& manager = Velmo::Game::MasterDataManager::instance();
//   manager.UseFolder("/path/to/package");                 // tests, local runs
//   auto cards = manager.FindOrLoad<DTO::DTOCardContainer>("card", "");
//   if (!cards) { /* why: manager.LastError("card") */ }
//
// A malformed table or a repeated key leaves the cache untouched, is logged
// and reported to the error listener, and gives nothing, so the next ask
// parses again. Nothing is thrown out of the manager. Each file key keeps
// the outcome of its latest ask (LastError(fileKey)): nothing once it
// loaded, NotFound while there is no text, the parse or key error while the
// text is malformed; the accessors answer their own LastError from it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/util/singleton.h"
#include "masterdata/csv_container.h"
#include "masterdata/dto_cache.h"
#include "masterdata/file_key.h"
#include "masterdata/master_data_loader.h"

namespace Velmo::Game {

enum class MasterDataLoaderType { ASSET_BUNDLE = 0, RESOURCE = 1 };

// A table that could not be filled: its file key and what went wrong.
struct MasterDataLoadError {
  std::string fileKey;
  DTO::DTOErrorCode code = DTO::DTOErrorCode::None;
  std::string message;
};

class MasterDataManager : public Util::Singleton<MasterDataManager> {
 public:
  using ErrorListener = std::function<void(const MasterDataLoadError&)>;
  using ReadyCheck = std::function<bool()>;
  using LoaderFactory = std::function<std::unique_ptr<MasterData::IMasterDataLoader>()>;

  // The container of path/csvName: the cached one (nothing when it is of
  // another type, without loading), else loaded, filled and cached.
  template <class TContainer>
  std::shared_ptr<TContainer> FindOrLoad(std::string_view csvName, std::string_view path) {
    static_assert(
        std::is_base_of_v<DTO::IDTOContainer, TContainer> && std::is_base_of_v<DTO::IMasterDataContainer, TContainer>,
        "FindOrLoad hands out master-data containers");
    std::string key = MasterData::FileKey::Make(path, csvName);
    DTOCache& cache = DTOCache::instance();
    if (std::shared_ptr<DTO::IDTOContainer> cached = cache.Find(key)) {
      std::shared_ptr<TContainer> typed = std::dynamic_pointer_cast<TContainer>(cached);
      if (!typed) NoteMissing(key, DTO::DTOErrorCode::TypeMismatch, "cached under another container type");
      return typed;
    }
    std::optional<std::string> text = LoadText(key);
    if (!text) {
      NoteMissing(key, DTO::DTOErrorCode::NotFound, "no such table in the package");
      return nullptr;
    }
    auto container = std::make_shared<TContainer>();
    DTO::DTOResult result = static_cast<DTO::IMasterDataContainer&>(*container).Initialize(*text);
    if (!result) {
      ReportError(key, result);
      return nullptr;
    }
    _tableErrors.erase(key);
    cache.AddContainer(key, container);
    return container;
  }

  // The built-in copy "master/" + fileName in a fresh container, outside the
  // cache: every call reads and parses again. Nothing when the app carries
  // no such resource or its text is malformed (reported like FindOrLoad).
  template <class TContainer>
  std::shared_ptr<TContainer> LoadBuiltIn(std::string_view fileName) {
    std::string name = "master/" + std::string(fileName);
    std::optional<std::string> text = _builtInAssets ? _builtInAssets->LoadText(name) : std::nullopt;
    if (!text) {
      NoteMissing(name, DTO::DTOErrorCode::NotFound, "the app carries no such resource");
      return nullptr;
    }
    auto container = std::make_shared<TContainer>();
    DTO::DTOResult result = static_cast<DTO::IMasterDataContainer&>(*container).Initialize(*text);
    if (!result) {
      ReportError(name, result);
      return nullptr;
    }
    _tableErrors.erase(name);
    return container;
  }

  // Whether the downloaded master-data package is on the device. Asset
  // delivery installs the check; until then nothing counts as downloaded.
  bool IsReady() const { return _readyCheck ? _readyCheck() : false; }
  void SetReadyCheck(ReadyCheck check) { _readyCheck = std::move(check); }

  MasterData::IMasterDataLoader* loader() const { return _loader.get(); }
  void loader(std::unique_ptr<MasterData::IMasterDataLoader> value) { _loader = std::move(value); }
  const std::string& basePath() const { return _basePath; }
  void basePath(std::string value) { _basePath = std::move(value); }

  // RESOURCE: the loader over the built-in resources; otherwise the package
  // loader that asset delivery registers (nothing until it does).
  std::unique_ptr<MasterData::IMasterDataLoader> CreateLoaderFromDefine() const;
  void SettingLoader(MasterDataLoaderType type);
  void SetPackageLoaderFactory(LoaderFactory factory) { _packageLoaderFactory = std::move(factory); }

  // The app's built-in text resources (the built-in tables under "master/");
  // the shipped copies (BuiltInResources) until the host sets another.
  void SetBuiltInAssets(std::shared_ptr<MasterData::IBuiltInTextAssets> assets) { _builtInAssets = std::move(assets); }
  const std::shared_ptr<MasterData::IBuiltInTextAssets>& builtInAssets() const { return _builtInAssets; }

  // Reads tables from <root>/<file key>.csv and counts the package as ready
  // while that folder exists.
  void UseFolder(const std::filesystem::path& root);

  void SetErrorListener(ErrorListener listener) { _errorListener = std::move(listener); }
  // The latest malformed table of any key.
  const std::optional<MasterDataLoadError>& LastError() const { return _lastError; }
  // Why the latest ask for this file key ("master/" + name for a built-in
  // copy) gave nothing; nothing when it loaded or was not asked for since
  // the last ForgetTableErrors.
  std::optional<MasterDataLoadError> LastError(std::string_view fileKey) const;
  void ClearLastError() { _lastError.reset(); }
  // Drops every per-key outcome; the registry clear calls it, since every
  // table is read afresh afterwards.
  void ForgetTableErrors() { _tableErrors.clear(); }

 private:
  friend class Util::Singleton<MasterDataManager>;
  MasterDataManager();

  std::optional<std::string> LoadText(const std::string& key);
  void ReportError(const std::string& key, const DTO::DTOResult& result);
  void NoteMissing(const std::string& key, DTO::DTOErrorCode code, std::string message);

  std::string _basePath;
  std::unique_ptr<MasterData::IMasterDataLoader> _loader;
  MasterDataLoaderType _loaderType = MasterDataLoaderType::ASSET_BUNDLE;
  LoaderFactory _packageLoaderFactory;
  ReadyCheck _readyCheck;
  std::shared_ptr<MasterData::IBuiltInTextAssets> _builtInAssets;
  ErrorListener _errorListener;
  std::optional<MasterDataLoadError> _lastError;
  std::map<std::string, MasterDataLoadError, std::less<>> _tableErrors;
};

}  // namespace Velmo::Game

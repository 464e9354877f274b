/*
 * Supplies two callbacks for movies: one maps a bundle name to its stored file, the other reads
 * that file whole into memory and wraps it as a bundle that yields clips. A read or open failure
 * is passed on as it came.
 */
#include "app/download/movie_services.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/file_system.h"

namespace Velmo::AppDownload {

namespace {

class StoredMovieBundle : public Util::MovieBundle {
 public:
  StoredMovieBundle(std::shared_ptr<Engine::AssetBundle> bundle, std::string path)
      : bundle_(std::move(bundle)), path_(std::move(path)) {}
  ~StoredMovieBundle() override { Unload(); }
  // A copy would share bundle_, and the first of the two destroyed would unload it under the
  // other.
  StoredMovieBundle(const StoredMovieBundle&) = delete;
  StoredMovieBundle& operator=(const StoredMovieBundle&) = delete;

  // The clip's length comes from its header; a movie whose header does
  // not read is no clip.
  std::optional<Engine::VideoClip> LoadVideoClip(std::string_view name) override {
    if (!bundle_ || !bundle_->isLoaded()) return std::nullopt;
    for (const std::string& asset : bundle_->GetAllAssetNames()) {
      // Matches the full asset name or its bare stem: "movies/intro.mp4" answers to itself and to
      // "intro", but not to "intro.mp4". The first match decides, even when its header fails.
      if (asset != name && std::filesystem::path(asset).stem().string() != name) continue;
      const std::shared_ptr<Engine::BundleAsset> bytes = bundle_->LoadAsset(asset, Engine::AssetType::Bytes);
      Engine::VideoClipResult clip = Engine::LoadVideoClip(bytes.get());
      if (!clip) {
        Engine::Console::Warning(clip.message());
        return std::nullopt;
      }
      clip->name = std::string(name);
      // The path of the bundle file, not of the asset inside it.
      clip->sourcePath = path_;
      return std::move(*clip);
    }
    return std::nullopt;
  }
  // Dropping the pointer makes a second call, such as the destructor's, do nothing, and later clip
  // requests return none.
  void Unload() override {
    if (bundle_) bundle_->Unload(false);
    bundle_.reset();
  }

 private:
  std::shared_ptr<Engine::AssetBundle> bundle_;
  std::string path_;
};

}  // namespace

Util::MovieServices MakeMovieServices() {
  Util::MovieServices services;
  services.storagePath = [](std::string_view bundleName) -> std::optional<std::string> {
    std::string path = Networking::DownloadAsset::DownloadAssetManager::instance().GetStoragePath(bundleName);
    // The facade's empty path becomes "no value", so callers test one thing.
    if (path.empty()) return std::nullopt;
    return path;
  };
  services.loadBundle = [](const std::string& path) -> Engine::IoResult<std::unique_ptr<Util::MovieBundle>> {
    auto bytes = Engine::FileSystem::ReadAll(path);
    if (!bytes) return bytes.failure();
    auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(*bytes));
    if (!bundle) return bundle.failure();
    return std::unique_ptr<Util::MovieBundle>(std::make_unique<StoredMovieBundle>(std::move(*bundle), path));
  };
  return services;
}

}  // namespace Velmo::AppDownload

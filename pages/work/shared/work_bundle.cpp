#include "pages/work/shared/work_bundle.h"

#include <memory>

#include "assets/download_asset_manager.h"
#include "engine/io/asset_bundle.h"

namespace Velmo::Pages::Work {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

void LoadWorkBundle(const std::string& bundle, std::function<void(bool loaded)> then) {
  // Shared so that whichever callback comes first runs `then`, once.
  // A bundle the catalog does not list is not asked for: the download
  // layer would take it for a broken file and send the player to the title.
  if (!DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) {
    then(false);
    return;
  }
  auto pending = std::make_shared<std::function<void(bool)>>(std::move(then));
  const auto finish = [pending](bool loaded) {
    if (!*pending) return;
    auto action = std::move(*pending);
    *pending = nullptr;
    action(loaded);
  };
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle, [finish](const LoadBundleData&) { finish(true); },
      Networking::DownloadAsset::TextErrorCallback([finish](const std::string&) { finish(false); }));
}

void ShowWorkSprite(const std::string& bundle, const std::string& name, const Engine::Handle<Engine::Image>& image) {
  if (name.empty() || !DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) return;
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [image, name](const LoadBundleData& data) {
        Engine::Image* target = image.get();
        auto loader = data.assetBundleLoader();
        if (!target || !loader) return;
        if (auto sprite = loader->LoadAsset<Engine::SpriteAsset>(name)) {
          target->sprite = sprite->name();
          target->spriteWidth = sprite->width();
          target->spriteHeight = sprite->height();
        }
      },
      Networking::DownloadAsset::TextErrorCallback([](const std::string&) {}));
}

}  // namespace Velmo::Pages::Work

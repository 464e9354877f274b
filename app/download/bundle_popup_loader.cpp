/*
 * Turns a list of bundle names into parsed popup layouts, all or nothing. LoadLayouts makes one
 * request to the asset facade; once the bundles arrive, ReadLayout parses them in turn and the
 * finished set goes out in one call. A facade error and a layout that does not parse end in the
 * same error callback, as text naming the bundle.
 */
#include "app/download/bundle_popup_loader.h"

#include <map>
#include <memory>
#include <utility>

#include "assets/download_asset_manager.h"
#include "assets/error_type.h"
#include "engine/ui/layout_reader.h"

namespace Velmo::AppDownload {

namespace {

namespace DA = Networking::DownloadAsset;

// The layout of a loaded popup bundle, or none with `error` set.
Engine::Prototype ReadLayout(const std::string& name, const DA::LoadBundleData& data, std::string& error) {
  const std::shared_ptr<DA::AssetBundleAssetLoader> loader = data.assetBundleLoader();
  // A missing loader, a missing asset and an asset that is not text all give null here, so one
  // check covers the three.
  const auto text =
      loader ? std::dynamic_pointer_cast<Engine::TextAsset>(loader->LoadAsset(Engine::AssetType::Text)) : nullptr;
  if (!text) {
    error = "bundle " + name + " holds no layout";
    return nullptr;
  }
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(text->text());
  if (!read) {
    error = "bundle " + name + ": " + read.error;
    return nullptr;
  }
  return Engine::Prototype(std::move(read.root));
}

}  // namespace

void BundlePopupLoader::LoadLayouts(const std::vector<std::string>& bundleNames,
                                    std::function<void(const Layouts&)> onLoaded,
                                    std::function<void(const std::string& error)> onError) {
  // The facade calls back once: the map with every bundle, or the first
  // error.
  auto failed = std::make_shared<std::function<void(const std::string&)>>(std::move(onError));
  DA::DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundleNames,
      [onLoaded = std::move(onLoaded), failed](const std::map<std::string, DA::LoadBundleData>& loaded) {
        // The map runs in name order and stops at the first failure: with a, b and c loaded and b
        // unreadable, a's layout is dropped, c is not read and the error names b.
        Layouts layouts;
        for (const auto& [name, data] : loaded) {
          std::string error;
          Engine::Prototype layout = ReadLayout(name, data, error);
          if (!layout) {
            if (*failed) (*failed)(error);
            return;
          }
          layouts.emplace(name, std::move(layout));
        }
        if (onLoaded) onLoaded(layouts);
      },
      [failed](DA::ErrorType type, const std::string& name) {
        if (*failed) (*failed)("bundle " + name + ": " + std::string(DA::ErrorTypeName(type)));
      });
}

void BundlePopupLoader::KeepLoaded(const std::string& bundleName) {
  DA::DownloadAssetManager::instance().SetDontAutoReleaseFlagWithDependency(bundleName, false);
}

}  // namespace Velmo::AppDownload

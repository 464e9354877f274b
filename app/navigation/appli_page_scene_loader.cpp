#include "app/navigation/appli_page_scene_loader.h"

#include "app/navigation/navigation_seams.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/ui/layout_reader.h"

namespace Velmo::Game {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::ErrorType;
using Networking::DownloadAsset::LoadBundleData;

namespace {

// The page template of a loaded page bundle: its layout "MainContent".
Engine::Prototype ReadPageTemplate(const std::string& bundleName, const LoadBundleData& data) {
  auto loader = data.assetBundleLoader();
  auto text = loader ? loader->LoadAsset<Engine::TextAsset>(AppliPageSceneLoader::kPageTemplateName) : nullptr;
  if (!text) {
    Engine::Console::Error("Page bundle \"" + bundleName + "\" holds no page template");
    return nullptr;
  }
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(text->text());
  if (!read) {
    Engine::Console::Error("Page template of \"" + bundleName + "\" does not read: " + read.error);
    return nullptr;
  }
  return Engine::Prototype(std::move(read.root));
}

}  // namespace

std::string AppliPageSceneLoader::GetPageAssetPath(const std::string& path) {
  if (path.find('/') == std::string::npos) return "initial/page/" + path + "/index";
  return "initial/page/" + path;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a routine keeps its parameters; a reference would dangle
Engine::Routine AppliPageSceneLoader::LoadWithPath(std::shared_ptr<PageSceneTransitionParamWithPath> param,
                                                   OnTemplate onLoaded) {
  const std::string bundleName = GetPageAssetPath(param ? param->sceneName : std::string());
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundleName, [bundleName, onLoaded](const LoadBundleData& data) { onLoaded(ReadPageTemplate(bundleName, data)); },
      Networking::DownloadAsset::ErrorCallback([bundleName, onLoaded](ErrorType type, const std::string& error) {
        // A page that no catalog lists does not exist: the change ends and
        // the page-load failure hook answers. A failed download of a page
        // that exists is the bundle error handler's: its popup retries
        // (the page still comes) or returns to the title, so the change
        // waits, unless no such handler is installed to offer either.
        if (type != ErrorType::NotFindBundle && NavigationSeams::HasBundleErrorHandler()) return;
        Engine::Console::Error("Page bundle \"" + bundleName + "\" could not be loaded: " + error);
        onLoaded(nullptr);
      }));
  co_await Engine::NextFrame();
}

}  // namespace Velmo::Game

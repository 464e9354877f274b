/*
 * Fills the summary page with one downloaded block. Create checks the path and starts the load;
 * when the bundle arrives, its first text asset goes to OnBlockLoaded, which reads it as a layout,
 * creates it under the page and initialises it. A failure on the way leaves _block empty, so
 * container() answers null. The header and footer are set apart from this, when the page's
 * in-animation begins.
 */
#include "pages/home/summary_info/summary_info_controller.h"

#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "pages/home/navigation/sub_navigation_utils.h"
#include "pages/home/summary_info/summary_info_containers.h"
#include "ui/footer.h"

namespace Velmo::Pages::Home {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

void SummaryInfoController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SummaryInfoController>("SummaryInfoController");
}

void SummaryInfoController::Create(std::shared_ptr<App::CommonInfoControllerParam> param) {
  // A null parameter becomes a default one, so _param can be read without a test from here on.
  _param = param ? std::move(param) : std::make_shared<App::CommonInfoControllerParam>();
  const std::string& path = _param->AssetPath;
  // No path means no block, and is not worth a warning.
  if (path.empty()) return;
  if (!Pages::Home::SubNavigationUtils::IsCatalogKey(path)) {
    Engine::Console::Warning("summary block refused: its path is not a catalog key");
    return;
  }
  // The load may finish after the page is gone, so the callback holds a handle and tests it
  // instead of keeping this.
  const Engine::Handle<SummaryInfoController> self(this);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      kContainerFolder + path,
      [self](const LoadBundleData& data) {
        SummaryInfoController* page = self.get();
        auto loader = data.assetBundleLoader();
        if (!page || !loader) return;
        for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Text)) {
          if (auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset)) {
            page->OnBlockLoaded(std::string(text->text()));
            return;
          }
        }
        Engine::Console::Warning("summary block bundle holds no layout");
      },
      Networking::DownloadAsset::TextErrorCallback(
          [](const std::string& error) { Engine::Console::Warning("summary block not loaded: " + error); }));
}

void SummaryInfoController::OnBlockLoaded(const std::string& layoutText) {
  // The reader builds only the component types this client registered; a
  // layout naming any other type does not read.
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(layoutText);
  if (!read) {
    Engine::Console::Warning("summary block layout does not read: " + read.error);
    return;
  }
  // Tested on the read tree before anything is created, so a layout of another kind never enters
  // the page; the Initialize call below relies on it.
  if (!read.root->GetComponent<SummaryInfoContainerBase>()) {
    Engine::Console::Warning("summary block layout has no content block at its root");
    return;
  }
  Engine::GameObject* block = Engine::Runtime::Current().Instantiate(*read.root, gameObject());
  if (!block) return;
  _block = Engine::Handle<Engine::GameObject>(block);
  block->GetComponent<SummaryInfoContainerBase>()->Initialize();
}

SummaryInfoContainerBase* SummaryInfoController::container() const {
  Engine::GameObject* block = _block.get();
  return block ? block->GetComponent<SummaryInfoContainerBase>() : nullptr;
}

void SummaryInfoController::OnInAnimationBegin(const Game::HandlerParam& param) {
  // The event also names the scene being entered; a transition to another page must not change the
  // header here.
  if (param.nextSceneName() == kPageName) SetUpHeaderAndFooter();
}

void SummaryInfoController::SetUpHeaderAndFooter() {
  if (App::Header::exists()) {
    App::Header::instance().SetVisible(true, false);
    App::Header::instance().ChangeType(App::HeaderType::Home);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
}

}  // namespace Velmo::Pages::Home

// The summary information page "summary_info/index": one downloaded content
// block that a home banner names (its asset_path), a picture block or a
// movie block (summary_info_containers.h). The block's bundle is
// "partial/page/summary_info/containers/" + the path; a path the catalog
// cannot hold, a bundle that does not load or a layout that does not read
// (or names a type this client does not know) leaves the page empty with
// its header and footer, and the back key leads home.
#pragma once

#include <memory>

#include "app/navigation/campaign_page_params.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"

namespace Velmo::Pages::Home {

class SummaryInfoContainerBase;

class SummaryInfoController
    : public Engine::ComponentBase<SummaryInfoController, Game::PageSceneRoot<App::CommonInfoControllerParam>>,
      public Game::IPageSceneInAnimationBeginEventHandler {
 public:
  static constexpr const char* kPageName = "summary_info/index";
  static constexpr const char* kContainerFolder = "partial/page/summary_info/containers/";

  static void RegisterLayoutType();

  using Game::PageSceneRoot<App::CommonInfoControllerParam>::Create;
  void Create(std::shared_ptr<App::CommonInfoControllerParam> param) override;
  void OnInAnimationBegin(const Game::HandlerParam& param) override;
  static void SetUpHeaderAndFooter();

  // The block created under the page, or null.
  SummaryInfoContainerBase* container() const;

 private:
  void OnBlockLoaded(const std::string& layoutText);

  std::shared_ptr<App::CommonInfoControllerParam> _param;
  Engine::Handle<Engine::GameObject> _block;
};

}  // namespace Velmo::Pages::Home

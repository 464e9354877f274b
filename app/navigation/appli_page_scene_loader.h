// AppliPageSceneLoader: the page loader the navigator installs into the
// page controller. A page path names the bundle that holds the page; the
// page template is that bundle's layout "MainContent", loaded through the
// asset facade (from the cache, downloading it first when missing).
//
//   AppliPageSceneLoader::GetPageAssetPath("mypage")             // "initial/page/mypage/index"
//   AppliPageSceneLoader::GetPageAssetPath("work/detail/index")  // "initial/page/work/detail/index"
//
// A page whose bundle cannot be had, or whose bundle holds no readable
// template, is handed on as no template: the transition then ends and the
// framework's page-load failure hook tells the navigator, instead of the
// screen waiting for ever.
#pragma once

#include <memory>
#include <string>

#include "framework/scene/page_scene_loader.h"

namespace Velmo::Game {

class AppliPageSceneLoader : public PageSceneLoader {
 public:
  // The name of the page template inside a page bundle.
  static constexpr const char* kPageTemplateName = "MainContent";

  static std::string GetPageAssetPath(const std::string& path);

  Engine::Routine LoadWithPath(std::shared_ptr<PageSceneTransitionParamWithPath> param, OnTemplate onLoaded) override;
};

}  // namespace Velmo::Game

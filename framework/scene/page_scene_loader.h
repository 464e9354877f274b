// The page loaders: obtain the page's template (by path, or the template the
// request carries), instantiate it under the transition's parent and report
// the page root of the copy. A loader that cannot obtain a template reports
// that by handing none to its callback; the page loader then reports none as
// the root and the transition ends without a new page instead of waiting.
#pragma once

#include <functional>
#include <memory>

#include "framework/scene/scene_loader.h"

namespace Velmo::Game {

class PageSceneLoader : public ISceneLoader {
 public:
  // Gets the template, or none when it cannot be had. May be called after
  // the routine that was given it has ended.
  using OnTemplate = std::function<void(Engine::Prototype tmpl)>;

  LoadMode mode() const override { return _mode; }
  void set_mode(LoadMode mode) override { _mode = mode; }
  Engine::Routine Load(TransitionParamPtr param, OnLoaded onFinish) override;

  virtual Engine::Routine LoadWithPath(std::shared_ptr<PageSceneTransitionParamWithPath> param,
                                       OnTemplate onLoaded) = 0;
  virtual Engine::Routine LoadWithTemplate(std::shared_ptr<PageSceneTransitionParamWithTemplate> param,
                                           OnTemplate onLoaded);

  // Instantiates the template under `parent` (the top level when none) and
  // returns the page root of the copy.
  SceneRootHandle CreatePageScene(const Engine::Prototype& tmpl, Engine::GameObject* parent);

 private:
  static Engine::Routine Run(std::shared_ptr<PageSceneLoader> self, TransitionParamPtr param, OnLoaded onFinish);
  LoadMode _mode = LoadMode::Change;
};

// Pages from the layouts built into the app, by path.
class ResourcesPageSceneLoader : public PageSceneLoader {
 public:
  Engine::Routine LoadWithPath(std::shared_ptr<PageSceneTransitionParamWithPath> param, OnTemplate onLoaded) override;
};

}  // namespace Velmo::Game

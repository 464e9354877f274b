// The requests a caller of the scene manager makes: which host scene or page
// to open, with which parameter object, and how. A controller turns each
// into a fresh transition parameter with CreateTransitionParam.
#pragma once

#include <memory>
#include <string>

#include "framework/scene/transition_param.h"

namespace Velmo::Game {

class ChangeSceneGeneralParam {
 public:
  virtual ~ChangeSceneGeneralParam() = default;

  ParamPtr param;                                     // handed to the new root
  bool isPushStack = false;                           // remembered on the controller's history
  HideSceneType hideSceneType = HideSceneType::NONE;  // how the pages below are hidden
  AnimaterPtr animater;                               // one-shot animater, or none

 protected:
  void CopyGeneralTo(TransitionParam& out) const {
    out.transferParam = param;
    out.isStopperEnable = true;
    out.isPushStack = isPushStack;
    out.animater = animater;
    out.hideSceneType = hideSceneType;
  }
};

class ChangeSceneParam : public ChangeSceneGeneralParam {
 public:
  std::string sceneName;

  std::shared_ptr<SceneTransitionParam> CreateTransitionParam() const {
    auto out = std::make_shared<SceneTransitionParam>();
    CopyGeneralTo(*out);
    out->sceneName = sceneName;
    return out;
  }
};

class ChangePageSceneParam : public ChangeSceneGeneralParam {
 public:
  Engine::Handle<Engine::GameObject> nextSceneRootParent;  // none: the scene's top level
  bool isForceClear = false;                               // release downloads, bundles and memory around the change

  virtual std::shared_ptr<PageSceneTransitionParam> CreateTransitionParam() const = 0;

 protected:
  void CopyPageTo(PageSceneTransitionParam& out) const {
    CopyGeneralTo(out);
    out.nextSceneRootParent = nextSceneRootParent;
    out.isForceClear = isForceClear;
  }
};

class ChangePageSceneParamWithPath : public ChangePageSceneParam {
 public:
  std::string path;

  std::shared_ptr<PageSceneTransitionParam> CreateTransitionParam() const override {
    auto out = std::make_shared<PageSceneTransitionParamWithPath>();
    CopyPageTo(*out);
    out->sceneName = path;
    return out;
  }
};

class ChangePageSceneParamWithTemplate : public ChangePageSceneParam {
 public:
  Engine::Prototype nextSceneRootTemplate;

  // The transition is named after the template object, not a path.
  std::shared_ptr<PageSceneTransitionParam> CreateTransitionParam() const override {
    auto out = std::make_shared<PageSceneTransitionParamWithTemplate>();
    CopyPageTo(*out);
    out->sceneName = nextSceneRootTemplate ? nextSceneRootTemplate->name() : std::string();
    out->nextSceneRootTemplate = nextSceneRootTemplate;
    return out;
  }
};

using ChangePageSceneParamPtr = std::shared_ptr<ChangePageSceneParam>;

}  // namespace Velmo::Game

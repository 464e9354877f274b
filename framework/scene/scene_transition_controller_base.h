// What both controllers share: the roots they list under their names, the
// history of the transitions that asked to be remembered (five entries), the
// loader handed to every operator, and the latest operator. A controller
// turns each request into a transition parameter and a fresh operator,
// applies the history rules, installs a request's one-shot animater, and
// updates its list of roots when the operator reports the end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/scene/scene_loader.h"
#include "framework/scene/scene_stack.h"
#include "framework/scene/transition_operator.h"
#include "framework/scene/transition_param.h"

namespace Velmo::Game {

class SceneRootInfo {
 public:
  SceneRootInfo(std::string rootName, SceneRootHandle sceneRoot)
      : _rootName(std::move(rootName)), _sceneRoot(sceneRoot) {}

  const std::string& rootName() const { return _rootName; }
  void set_rootName(std::string value) { _rootName = std::move(value); }
  const SceneRootHandle& sceneRoot() const { return _sceneRoot; }
  void set_sceneRoot(SceneRootHandle value) { _sceneRoot = value; }

 private:
  std::string _rootName;
  SceneRootHandle _sceneRoot;
};

class SceneTransitionControllerBase : public std::enable_shared_from_this<SceneTransitionControllerBase> {
 public:
  static constexpr int kSceneStackCapacity = 5;

  const TransitionParamPtr& latestTransitionParam() const { return _latestTransitionParam; }
  const std::string& Current() const { return _current; }

  bool isProgressing() const { return _transitionOperator && _transitionOperator->isProgressing(); }
  bool canPopScene() const { return _sceneRootInfos.size() > 1; }
  bool canBackScene() const { return _sceneStack.count() > 1; }

  void SetLoader(SceneLoaderPtr loader) { _loader = std::move(loader); }
  const SceneLoaderPtr& loader() const { return _loader; }
  void Abort();
  // Hides every listed root whose object still exists.
  void HideScenes(HideSceneType type);
  void ClearSceneStack() { _sceneStack.Clear(); }

  template <class Op>
  std::shared_ptr<Op> CreateOperator(const SceneLoaderPtr& loader, LoadMode mode) {
    if (loader) loader->set_mode(mode);
    auto op = std::make_shared<Op>();
    op->SetSceneLoader(loader);
    return op;
  }
  void ExecuteSceneOperate(const TransitionOperatorPtr& ope, const TransitionParamPtr& param);

  void AddSceneRootInfo(const std::string& rootName, SceneRootHandle sceneRoot);
  bool IsExistsSceneRoot(const std::string& rootName) const;
  // The last listed root of that name, or none.
  const SceneRootInfo* FindSceneRootInfo(const std::string& rootName) const;
  void RemoveSceneRootInfo(const std::string& rootName);
  void PushSceneStack(const TransitionParamPtr& param);
  // Pops the current entry, then pops and returns the one before it.
  TransitionParamPtr PopPrevSceneInfo();
  // What is on top once the operation on `operateSceneName` is done.
  NextSceneInfo CreateNextSceneInfo(const std::string& operateSceneName, bool isRemoveScene) const;

  const std::vector<SceneRootInfo>& sceneRootInfos() const { return _sceneRootInfos; }
  const SceneStack<TransitionParamPtr>& sceneStack() const { return _sceneStack; }
  const TransitionOperatorPtr& transitionOperator() const { return _transitionOperator; }

 protected:
  SceneTransitionControllerBase() = default;
  ~SceneTransitionControllerBase() = default;

  // Finish handlers bound weakly: a run that ends after its controller is
  // gone changes nothing.
  template <class C>
  OnTransitionFinish Bind(void (C::*handler)(const std::string&, const SceneRootHandle&)) {
    std::weak_ptr<C> self = std::static_pointer_cast<C>(shared_from_this());
    return [self, handler](const std::string& name, const SceneRootHandle& root) {
      if (auto c = self.lock()) ((*c).*handler)(name, root);
    };
  }

  TransitionParamPtr _latestTransitionParam;
  std::string _current;
  TransitionOperatorPtr _transitionOperator;
  std::vector<SceneRootInfo> _sceneRootInfos;
  SceneLoaderPtr _loader;
  SceneStack<TransitionParamPtr> _sceneStack{kSceneStackCapacity};
};

}  // namespace Velmo::Game

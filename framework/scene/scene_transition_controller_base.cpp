/*
 * Keeps the root list and the history in step with each request and passes the request to an
 * operator. ExecuteSceneOperate settles the history and the one-shot animater first, then starts
 * the run. It leaves the root list alone, which changes through AddSceneRootInfo and
 * RemoveSceneRootInfo. Searches go from the end of the list, so among equal names the latest added
 * wins.
 */
#include "framework/scene/scene_transition_controller_base.h"

#include <algorithm>

#include "framework/scene/transition_scene_animation_manager.h"

namespace Velmo::Game {

void SceneTransitionControllerBase::Abort() {
  if (_transitionOperator) _transitionOperator->Abort();
  _transitionOperator = nullptr;
}

void SceneTransitionControllerBase::HideScenes(HideSceneType type) {
  // Copied: hiding a page may make it list or drop others.
  std::vector<SceneRootInfo> roots = _sceneRootInfos;
  for (const SceneRootInfo& info : roots)
    if (ISceneRoot* root = info.sceneRoot().get())
      if (root->gameObj()) root->Hide(type);
}

void SceneTransitionControllerBase::ExecuteSceneOperate(const TransitionOperatorPtr& ope,
                                                        const TransitionParamPtr& param) {
  if (!ope || !param) return;
  _latestTransitionParam = param;
  // A name already in the history takes this branch even when isPushStack is set, so it isn't
  // pushed as a new entry.
  if (_sceneStack.Contains(param->sceneName)) {
    _sceneStack.RemoveAtFromSceneNameToLast(param->sceneName, param);
  } else if (param->isPushStack) {
    _sceneStack.Push(param->sceneName, param);
  }
  if (param->animater) TransitionSceneAnimationManager::instance().SetHighPriorityAnimater(param->animater);
  // The callback shares ownership of the parameter, so it stays valid until the run ends. The
  // animater is cleared before the requester's callback, or a transition started there would lose
  // the animater it had just installed.
  OnTransitionFinish finish = [param](const std::string& sceneName, const SceneRootHandle& root) {
    if (TransitionSceneAnimationManager::exists())
      TransitionSceneAnimationManager::instance().SetHighPriorityAnimater(nullptr);
    if (param->onTransitionFinish) param->onTransitionFinish(sceneName, root);
  };
  if (param->isOuting) {
    ope->ExecuteOuting(param, std::move(finish));
  } else {
    ope->Execute(param, std::move(finish));
  }
}

void SceneTransitionControllerBase::AddSceneRootInfo(const std::string& rootName, SceneRootHandle sceneRoot) {
  _sceneRootInfos.emplace_back(rootName, sceneRoot);
}

bool SceneTransitionControllerBase::IsExistsSceneRoot(const std::string& rootName) const {
  return FindSceneRootInfo(rootName) != nullptr;
}

// The pointer leads into the vector: adding or removing a root can invalidate it.
const SceneRootInfo* SceneTransitionControllerBase::FindSceneRootInfo(const std::string& rootName) const {
  for (auto it = _sceneRootInfos.rbegin(); it != _sceneRootInfos.rend(); ++it)
    if (it->rootName() == rootName) return &*it;
  return nullptr;
}

void SceneTransitionControllerBase::RemoveSceneRootInfo(const std::string& rootName) {
  for (auto it = _sceneRootInfos.rbegin(); it != _sceneRootInfos.rend(); ++it) {
    if (it->rootName() != rootName) continue;
    // A reverse iterator's base lies one past its element, hence the step. In [A, B, A], removing
    // A erases index 2.
    _sceneRootInfos.erase(std::next(it).base());
    return;
  }
}

void SceneTransitionControllerBase::PushSceneStack(const TransitionParamPtr& param) {
  if (param) _sceneStack.Push(param->sceneName, param);
}

TransitionParamPtr SceneTransitionControllerBase::PopPrevSceneInfo() {
  // Both entries leave the history: [A, B] returns A and ends empty, so A must be pushed again to
  // be remembered.
  _sceneStack.Pop();
  return _sceneStack.Pop();
}

NextSceneInfo SceneTransitionControllerBase::CreateNextSceneInfo(const std::string& operateSceneName,
                                                                 bool isRemoveScene) const {
  if (!isRemoveScene) return {operateSceneName, SceneRootHandle()};
  if (_sceneRootInfos.empty()) return {};
  const SceneRootInfo& last = _sceneRootInfos.back();
  // With roots [A, B], removing A leaves B on top, and removing B uncovers A. With [A] alone,
  // removing A gives an empty result.
  if (last.rootName() != operateSceneName) return {last.rootName(), last.sceneRoot()};
  if (_sceneRootInfos.size() < 2) return {};
  const SceneRootInfo& below = _sceneRootInfos[_sceneRootInfos.size() - 2];
  return {below.rootName(), below.sceneRoot()};
}

}  // namespace Velmo::Game

/*
 * Turns host-scene requests into transitions: an operation that passes its checks fills a
 * SceneTransitionParam, binds the callback for its outcome and goes through `Run`, which starts a
 * new operator with a load mode. Two records are kept apart: `_sceneRootInfos` lists the scenes
 * that are up, `_sceneStack` the history to go back through. The root list is not touched when a
 * request starts; the finish callbacks update it from the name and root they are given.
 */
#include "framework/scene/scene_transition_controller.h"

#include "engine/core/runtime.h"
#include "framework/scene/scene_transition_operator.h"

namespace Velmo::Game {

void SceneTransitionController::Initialize() {
  // Only a parameterless root matches, since SceneRoot<T> for another T is an unrelated type. With
  // no match the list gets no entry here.
  if (auto* root = Engine::Runtime::Current().FindObjectOfType<SceneRoot<>>())
    AddSceneRootInfo(kInitSceneName, SceneRootHandle(root));
  auto loader = std::make_shared<BasicSceneLoader>();
  loader->set_mode(LoadMode::Change);
  SetLoader(loader);
}

std::shared_ptr<SceneTransitionParam> SceneTransitionController::CreateTransitionParam(
    const std::shared_ptr<ChangeSceneParam>& request, bool isRemoveScene) const {
  auto param = request->CreateTransitionParam();
  // The next scene is worked out once, when the request is made, and travels with the parameter.
  NextSceneInfo next = CreateNextSceneInfo(param->sceneName, isRemoveScene);
  param->nextSceneName = next.sceneName;
  param->nextSceneRoot = next.sceneRoot;
  return param;
}

void SceneTransitionController::Run(const std::shared_ptr<SceneTransitionParam>& param, LoadMode mode) {
  auto op = CreateOperator<SceneTransitionOperator>(_loader, mode);
  // Stored before it starts, because ChangeSceneOuting stops a run through this pointer.
  _transitionOperator = op;
  ExecuteSceneOperate(op, param);
}

void SceneTransitionController::ChangeScene(const std::shared_ptr<ChangeSceneParam>& request) {
  if (!request || isProgressing()) return;
  auto param = CreateTransitionParam(request, false);
  param->onTransitionFinish = Bind(&SceneTransitionController::OnChangeSceneFinish);
  Run(param, LoadMode::Change);
}

// Has no busy check, and turns the stoppers off for its own run.
void SceneTransitionController::ChangeSceneForce(const std::shared_ptr<ChangeSceneParam>& request) {
  if (!request) return;
  auto param = CreateTransitionParam(request, false);
  param->isStopperEnable = false;
  param->onTransitionFinish = Bind(&SceneTransitionController::OnChangeSceneFinish);
  Run(param, LoadMode::Change);
}

void SceneTransitionController::ChangeSceneOuting(const std::shared_ptr<ChangeSceneParam>& request) {
  if (!request) return;
  // Must come before `Run`, which overwrites the pointer to the earlier operator.
  if (_transitionOperator) _transitionOperator->Stop();
  auto param = CreateTransitionParam(request, false);
  param->isOuting = true;
  param->onTransitionFinish = Bind(&SceneTransitionController::OnChangeSceneFinish);
  Run(param, LoadMode::Change);
}

void SceneTransitionController::AddScene(const std::shared_ptr<ChangeSceneParam>& request) {
  if (!request || isProgressing()) return;
  auto param = CreateTransitionParam(request, false);
  param->onTransitionFinish = Bind(&SceneTransitionController::OnAddSceneFinish);
  Run(param, LoadMode::Add);
}

void SceneTransitionController::PopScene(AnimaterPtr animater) {
  // The last root is never popped: with A and B listed B goes, with A alone nothing happens.
  if (_sceneRootInfos.size() <= 1) return;
  RemoveScene(std::string(_sceneRootInfos.back().rootName()), std::move(animater));
}

void SceneTransitionController::RemoveScene(const std::string& removeScene, AnimaterPtr animater) {
  if (!IsExistsSceneRoot(removeScene)) return;
  auto param = std::make_shared<SceneTransitionParam>();
  param->sceneName = removeScene;
  param->onTransitionFinish = Bind(&SceneTransitionController::OnRemoveSceneFinish);
  param->animater = std::move(animater);
  NextSceneInfo next = CreateNextSceneInfo(removeScene, true);
  param->nextSceneName = next.sceneName;
  param->nextSceneRoot = next.sceneRoot;
  Run(param, LoadMode::Remove);
}

void SceneTransitionController::BackScene(AnimaterPtr animater) {
  if (_sceneStack.count() <= 1) return;
  // The history entry itself becomes the request, so the scene gets back the name and parameter it
  // was pushed with; the animater is replaced by the caller's, even by none.
  auto param = std::dynamic_pointer_cast<SceneTransitionParam>(PopPrevSceneInfo());
  if (!param) return;
  param->isPushStack = true;
  param->onTransitionFinish = Bind(&SceneTransitionController::OnChangeSceneFinish);
  param->animater = std::move(animater);
  Run(param, LoadMode::Change);
}

void SceneTransitionController::BackOrPopScene(AnimaterPtr animater) {
  // Added scenes are taken off first: with two or more roots the newest is removed, otherwise the
  // history is used.
  if (_sceneRootInfos.size() < 2) {
    BackScene(std::move(animater));
  } else {
    PopScene(std::move(animater));
  }
}

void SceneTransitionController::PushBootSceneStack(const std::string& nextScene, ParamPtr param) {
  if (_sceneStack.count() != 0) return;
  PushSceneStack(nextScene, std::move(param));
}

void SceneTransitionController::PushSceneStack(const std::string& nextScene, ParamPtr param) {
  // Stored as a SceneTransitionParam because BackScene casts entries back to that type.
  auto entry = std::make_shared<SceneTransitionParam>();
  entry->sceneName = nextScene;
  entry->transferParam = std::move(param);
  SceneTransitionControllerBase::PushSceneStack(entry);
}

void SceneTransitionController::OnChangeSceneFinish(const std::string& name, const SceneRootHandle& root) {
  // A change replaces all that was listed: A and B followed by a change to C leaves C alone.
  _sceneRootInfos.clear();
  _sceneRootInfos.emplace_back(name, root);
  _current = name;
}

// `_current` keeps its value: after a change to A and an add of B it still names A.
void SceneTransitionController::OnAddSceneFinish(const std::string& name, const SceneRootHandle& root) {
  _sceneRootInfos.emplace_back(name, root);
}

void SceneTransitionController::OnRemoveSceneFinish(const std::string& name, const SceneRootHandle& /*root*/) {
  RemoveSceneRootInfo(name);
}

}  // namespace Velmo::Game

/*
 * Connects the host-scene steps to the animation manager and the scene manager. A removal shows
 * and reports the root recorded in the parameter, while other modes report the root the run
 * created.
 */
#include "framework/scene/scene_transition_operator.h"

#include "framework/scene/scene_manager.h"
#include "framework/scene/transition_scene_animation_manager.h"

namespace Velmo::Game {

void SceneTransitionOperator::PlayOutAnimation(std::function<void()> onFinish) {
  TransitionSceneAnimationManager::instance().PlayTransitionSceneOut(std::move(onFinish));
}

void SceneTransitionOperator::PlayInAnimation(std::function<void()> onFinish) {
  TransitionSceneAnimationManager::instance().PlayTransitionSceneIn(std::move(onFinish));
}

void SceneTransitionOperator::HideScene() {
  if (_transitionParam && _transitionParam->hideSceneType != HideSceneType::NONE) HideCurrentScene();
}

// Reads the parameter unchecked, so it relies on the null test in HideScene.
void SceneTransitionOperator::HideCurrentScene() {
  SceneManager::instance().HideScenes(_transitionParam->hideSceneType);
}

void SceneTransitionOperator::ShowScene() {
  if (_loadMode == LoadMode::Remove && _transitionParam) ShowCurrentScene(_transitionParam->nextSceneRoot.get());
}

void SceneTransitionOperator::ShowCurrentScene(ISceneRoot* root) {
  if (root) root->Show();
}

HandlerParam SceneTransitionOperator::CreateHandlerParam() {
  HandlerParam param;
  if (_transitionParam) param.set_nextSceneName(_transitionParam->nextSceneName);
  if (_loadMode == LoadMode::Remove) {
    if (_transitionParam) param.set_nextScene(_transitionParam->nextSceneRoot);
  } else {
    // Still empty in events raised before loading ends, because the base stores the created root
    // only then.
    param.set_nextScene(_operatedSceneRoot);
  }
  // Without a parameter, the events still go out, with the next scene name left unset.
  return param;
}

}  // namespace Velmo::Game

// The host-scene operator: plays the scene animater, raises the host-scene
// events, and always releases downloads, bundles and memory around the
// operation. Whether it changes, adds or removes a scene follows its
// loader's mode; the loading itself is the loader's.
#pragma once

#include "framework/scene/transition_events.h"
#include "framework/scene/transition_operator.h"

namespace Velmo::Game {

class SceneTransitionOperator : public TransitionOperatorBase<SceneTransitionParam> {
 protected:
  void OnOutAnimationFinish() override { ReleaseScenePreCreate(); }
  void OnLoadFinish(const SceneRootHandle& /*root*/, bool /*isRemove*/) override { ReleaseScenePostCreate(); }
  void PlayOutAnimation(std::function<void()> onFinish) override;
  void PlayInAnimation(std::function<void()> onFinish) override;
  void ShowScene() override;
  void HideScene() override;
  HandlerParam CreateHandlerParam() override;

  void InvokeEventTransitionSceneRequest() override {
    InvokeEvent(&ITransitionSceneRequestEventHandler::OnTransitionSceneRequest);
  }
  void InvokeEventOutAnimationBegin() override {
    InvokeEvent(&ISceneOutAnimationBeginEventHandler::OnOutAnimationBegin);
  }
  void InvokeEventOutAnimationFinish() override {
    InvokeEvent(&ISceneOutAnimationFinishEventHandler::OnOutAnimationFinish);
  }
  void InvokeEventDestoryScene() override { InvokeEvent(&IDestorySceneEventHandler::OnDestoryScene); }
  void InvokeEventCreateScene() override { InvokeEvent(&ICreateSceneEventHandler::OnCreateScene); }
  void InvokeEventInAnimationBegin() override { InvokeEvent(&ISceneInAnimationBeginEventHandler::OnInAnimationBegin); }
  void InvokeEventInAnimationFinish() override {
    InvokeEvent(&ISceneInAnimationFinishEventHandler::OnInAnimationFinish);
  }
  void InvokeEventTransitionSceneFinish() override {
    InvokeEvent(&ITransitionSceneFinishEventHandler::OnTransitionSceneFinish);
  }

  void HideCurrentScene();
  void ShowCurrentScene(ISceneRoot* root);
};

}  // namespace Velmo::Game

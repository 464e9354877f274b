// The three page operators: change (the new page replaces every page that
// was current at the request), add (the new page goes on top) and remove
// (the top page goes and the one below is shown again). They play the page
// animater, raise the page events, and release downloads, bundles and
// memory around a clearing change.
#pragma once

#include "framework/scene/transition_events.h"
#include "framework/scene/transition_operator.h"

namespace Velmo::Game {

class PageSceneTransitionOperatorBase : public TransitionOperatorBase<PageSceneTransitionParam> {
 protected:
  void PlayOutAnimation(std::function<void()> onFinish) override;
  void PlayInAnimation(std::function<void()> onFinish) override;
  void OnOutAnimationFinish() override;
  void OnLoadFinish(const SceneRootHandle& root, bool isRemove) override;
  void HideScene() override;

  void InvokeEventTransitionSceneRequest() override {
    InvokeEvent(&ITransitionPageSceneRequestEventHandler::OnTransitionSceneRequest);
  }
  void InvokeEventOutAnimationBegin() override {
    InvokeEvent(&IPageSceneOutAnimationBeginEventHandler::OnOutAnimationBegin);
  }
  void InvokeEventOutAnimationFinish() override {
    InvokeEvent(&IPageSceneOutAnimationFinishEventHandler::OnOutAnimationFinish);
  }
  void InvokeEventDestoryScene() override { InvokeEvent(&IDestoryPageSceneEventHandler::OnDestoryScene); }
  void InvokeEventCreateScene() override { InvokeEvent(&ICreatePageSceneEventHandler::OnCreateScene); }
  void InvokeEventInAnimationBegin() override {
    InvokeEvent(&IPageSceneInAnimationBeginEventHandler::OnInAnimationBegin);
  }
  void InvokeEventInAnimationFinish() override {
    InvokeEvent(&IPageSceneInAnimationFinishEventHandler::OnInAnimationFinish);
  }
  void InvokeEventTransitionSceneFinish() override {
    InvokeEvent(&ITransitionPageSceneFinishEventHandler::OnTransitionSceneFinish);
  }

  // A page run again from the history goes where its first run put it.
  void UpdateNextSceneRootParent();
  void HideCurrentScene();
};

class AddPageSceneTransitionOperator : public PageSceneTransitionOperatorBase {
 protected:
  void ShowScene() override {}
  HandlerParam CreateHandlerParam() override;
  void PostLoadScene() override { UpdateNextSceneRootParent(); }
};

class ChangePageSceneTransitionOperator : public PageSceneTransitionOperatorBase {
 protected:
  void ShowScene() override {}
  HandlerParam CreateHandlerParam() override;
  // The pages current at the request go once the new one is in place.
  void PostLoadScene() override;
};

class RemovePageSceneTransitionOperator : public PageSceneTransitionOperatorBase {
 protected:
  void ShowScene() override { ShowCurrentScene(); }
  HandlerParam CreateHandlerParam() override;
  void PostLoadScene() override;
  void ShowCurrentScene();
};

}  // namespace Velmo::Game

// An operator carries out one transition run: it makes the run's state
// machine and serves as its handler, raises the transition events, plays the
// out and in animations, runs the controller's loader to get the new root,
// creates the root with its parameter and releases what a clearing page
// change frees. A controller makes a fresh operator for every request.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "framework/scene/handler_param.h"
#include "framework/scene/scene_loader.h"
#include "framework/scene/scene_scan.h"
#include "framework/scene/transition_param.h"
#include "framework/scene/transition_state.h"

namespace Velmo::Game {

class ITransitionOperator {
 public:
  virtual ~ITransitionOperator() = default;
  // A run has started and has neither finished nor been aborted.
  virtual bool isProgressing() const = 0;
  // The root the run created; none before it exists and for removals.
  virtual SceneRootHandle operatedSceneRoot() const = 0;
  virtual void SetSceneLoader(SceneLoaderPtr loader) = 0;
  virtual void Execute(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) = 0;
  // No request wait and no out animation.
  virtual void ExecuteOuting(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) = 0;
  // No request event, no request wait and no animations.
  virtual void ExecuteSkipAnimation(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) = 0;
  virtual void Stop() = 0;
  virtual void Abort() = 0;
};

using TransitionOperatorPtr = std::shared_ptr<ITransitionOperator>;

// T is the transition parameter type the operator works with; a parameter
// of another type leaves `transitionParam` none.
template <class T>
class TransitionOperatorBase : public ITransitionOperator,
                               public ITransitionStateHandler,
                               public std::enable_shared_from_this<TransitionOperatorBase<T>> {
 public:
  bool isProgressing() const override { return _isProgressing; }
  SceneRootHandle operatedSceneRoot() const override { return _operatedSceneRoot; }
  // The loader's mode at this moment is the mode of this operator's run: the
  // controller sets it right before it makes the operator.
  void SetSceneLoader(SceneLoaderPtr loader) override;
  void Execute(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) override;
  void ExecuteOuting(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) override;
  void ExecuteSkipAnimation(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) override;
  void Stop() override;
  void Abort() override;

  // The handler side, called by the state machine.
  void PlayOut(std::function<void()> onFinish) override;
  void PlayIn(std::function<void()> onFinish) override;
  void PreSceneOperate() override;
  void ExecuteSceneOperate(std::function<void()> onFinish) override;
  void OnStateFinish() override;
  bool IsSceneInitializeFinish() override;

  // The loader reported no root for a run that should have made one (no
  // template, or one without a page root).
  bool isLoadFailed() const { return _isLoadFailed; }
  const std::shared_ptr<T>& transitionParam() const { return _transitionParam; }
  const std::shared_ptr<TransitionState>& state() const { return _state; }
  LoadMode loadMode() const { return _loadMode; }
  void ReOperate(TransitionParamPtr param) { _transitionParam = std::dynamic_pointer_cast<T>(param); }

 protected:
  virtual void OnOutAnimationFinish() = 0;
  virtual void OnLoadFinish(const SceneRootHandle& root, bool isRemove) = 0;
  virtual void PlayOutAnimation(std::function<void()> onFinish) = 0;
  virtual void PlayInAnimation(std::function<void()> onFinish) = 0;
  virtual void ShowScene() = 0;
  virtual void HideScene() = 0;
  virtual HandlerParam CreateHandlerParam() = 0;
  virtual void PostLoadScene() {}
  virtual void InvokeEventTransitionSceneRequest() = 0;
  virtual void InvokeEventOutAnimationBegin() = 0;
  virtual void InvokeEventOutAnimationFinish() = 0;
  virtual void InvokeEventDestoryScene() = 0;
  virtual void InvokeEventCreateScene() = 0;
  virtual void InvokeEventInAnimationBegin() = 0;
  virtual void InvokeEventInAnimationFinish() = 0;
  virtual void InvokeEventTransitionSceneFinish() = 0;

  void Initialize(TransitionParamPtr param, OnTransitionFinish onFinish);
  void ReleaseScenePreCreate();
  void ReleaseScenePostCreate();

  template <class H>
  static std::vector<LiveRef<H>> FindEventHandlers() {
    return SceneScan::Find<H>();
  }
  // Calls `operation` on every receiver found now, each with a parameter of
  // its own. A receiver destroyed by an earlier one in the same raise is
  // skipped; one that throws is reported and the others still hear it.
  template <class H>
  void InvokeEvent(void (H::*operation)(const HandlerParam&)) {
    for (const LiveRef<H>& receiver : FindEventHandlers<H>()) {
      H* h = receiver.get();
      if (!h) continue;
      HandlerParam param = CreateHandlerParam();
      Engine::Runtime::Guard([&] { (h->*operation)(param); });
    }
  }

  // A frozen or abandoned run does nothing more, whatever finishes later.
  bool IsHalted() const { return _state && _state->isStop(); }

  std::shared_ptr<T> _transitionParam;
  std::shared_ptr<TransitionState> _state;
  SceneLoaderPtr _loader;
  LoadMode _loadMode = LoadMode::Change;
  OnTransitionFinish _onFinish;
  SceneRootHandle _operatedSceneRoot;
  bool _isProgressing = false;
  bool _isLoadFailed = false;

 private:
  void StopLoading();
  Engine::RoutineHandle _loading;
};

}  // namespace Velmo::Game

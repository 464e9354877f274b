/*
 * Runs one transition as the handler of its state machine. The Execute variants store the request
 * and start the machine, which calls back to play animations, load and finish. Work that completes
 * later holds the operator weakly and checks IsHalted, so a stopped or released run goes no
 * further.
 */
#include "framework/scene/transition_operator.h"

#include "engine/core/runtime.h"
#include "framework/game/main_thread_delegator.h"
#include "framework/scene/page_change_releaser.h"

namespace Velmo::Game {

template <class T>
void TransitionOperatorBase<T>::SetSceneLoader(SceneLoaderPtr loader) {
  _loader = std::move(loader);
  // Without a loader the mode stays at its default, Change.
  if (_loader) _loadMode = _loader->mode();
}

template <class T>
void TransitionOperatorBase<T>::Initialize(TransitionParamPtr param, OnTransitionFinish onFinish) {
  _transitionParam = std::dynamic_pointer_cast<T>(param);
  _onFinish = std::move(onFinish);
  _isProgressing = true;
  // Requires an operator owned by a shared_ptr, as CreateOperator makes it; otherwise
  // shared_from_this throws.
  std::shared_ptr<ITransitionStateHandler> handler = this->shared_from_this();
  _state = std::make_shared<TransitionState>(handler);
}

template <class T>
void TransitionOperatorBase<T>::Execute(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) {
  Initialize(transitionParam, std::move(onFinish));
  // Comes after Initialize because the event's parameter is built from the stored transition
  // parameter.
  InvokeEventTransitionSceneRequest();
  _state->Start(transitionParam && transitionParam->isStopperEnable);
}

template <class T>
void TransitionOperatorBase<T>::ExecuteOuting(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) {
  Initialize(std::move(transitionParam), std::move(onFinish));
  InvokeEventTransitionSceneRequest();
  _state->StartOuting();
}

template <class T>
void TransitionOperatorBase<T>::ExecuteSkipAnimation(TransitionParamPtr transitionParam, OnTransitionFinish onFinish) {
  Initialize(std::move(transitionParam), std::move(onFinish));
  _state->StartAnimationSkip();
}

// Unlike Abort, this leaves isProgressing true, so a stopped run still counts as under way.
template <class T>
void TransitionOperatorBase<T>::Stop() {
  if (_state) _state->Stop();
  StopLoading();
}

template <class T>
void TransitionOperatorBase<T>::Abort() {
  if (_state) _state->Abort();
  _isProgressing = false;
  StopLoading();
}

// A run that was stopped or abandoned must not go on to place its page over
// whatever replaced it.
template <class T>
void TransitionOperatorBase<T>::StopLoading() {
  if (!_loading.IsRunning()) return;
  if (Engine::Runtime::HasCurrent() && MainThreadDelegator::exists())
    MainThreadDelegator::instance().StopRoutine(_loading);
}

template <class T>
void TransitionOperatorBase<T>::PlayOut(std::function<void()> onFinish) {
  InvokeEventOutAnimationBegin();
  std::weak_ptr<TransitionOperatorBase> self = this->weak_from_this();
  PlayOutAnimation([self, onFinish = std::move(onFinish)] {
    auto op = self.lock();
    if (!op || op->IsHalted()) return;
    // The release hook runs before listeners hear the event and before the machine moves on.
    op->OnOutAnimationFinish();
    op->InvokeEventOutAnimationFinish();
    if (onFinish) onFinish();
  });
}

template <class T>
void TransitionOperatorBase<T>::PlayIn(std::function<void()> onFinish) {
  // Hiding comes first, so a root that the hide step also covers still ends up shown.
  HideScene();
  ShowScene();
  InvokeEventInAnimationBegin();
  std::weak_ptr<TransitionOperatorBase> self = this->weak_from_this();
  PlayInAnimation([self, onFinish = std::move(onFinish)] {
    auto op = self.lock();
    if (!op || op->IsHalted()) return;
    op->InvokeEventInAnimationFinish();
    if (onFinish) onFinish();
  });
}

template <class T>
void TransitionOperatorBase<T>::PreSceneOperate() {
  // Change and Remove announce a destroy; Add and Create do not.
  if (_loadMode != LoadMode::Add && _loadMode != LoadMode::Create) InvokeEventDestoryScene();
}

template <class T>
void TransitionOperatorBase<T>::ExecuteSceneOperate(std::function<void()> onFinish) {
  std::weak_ptr<TransitionOperatorBase> self = this->weak_from_this();
  auto completion = [self, onFinish = std::move(onFinish)](const SceneRootHandle& root) {
    auto op = self.lock();
    if (!op || op->IsHalted()) return;
    // A removal has no new root by nature, so an empty handle means failure only in the other
    // modes.
    op->_isLoadFailed = !root && op->_loadMode != LoadMode::Remove;
    op->PostLoadScene();
    // Must be stored before the create event, whose parameter may carry this root.
    op->_operatedSceneRoot = root;
    op->OnLoadFinish(root, op->_loadMode == LoadMode::Remove);
    if (ISceneRoot* created = root.get()) {
      const auto& param = op->_transitionParam;
      // The root gets its parameter before anyone hears of its creation. The guard keeps an
      // exception in Create from cutting off the event and onFinish.
      Engine::Runtime::Guard(
          [&] { created->Create(param ? param->transferParam : nullptr, param ? param->sceneName : std::string()); });
      op->InvokeEventCreateScene();
    }
    // Called even when no root came back, so a failed load still lets the run reach its end.
    if (onFinish) onFinish();
  };
  if (!_loader) {
    // Completes at once, within this call; in any mode but Remove the run is then marked as a
    // failed load.
    completion(SceneRootHandle());
    return;
  }
  // Runs may overlap on one controller's loader; each loads in its own mode.
  _loader->set_mode(_loadMode);
  // The handle is kept so that Stop and Abort can end a load that is still running.
  _loading = MainThreadDelegator::instance().StartRoutine(_loader->Load(_transitionParam, std::move(completion)));
}

template <class T>
void TransitionOperatorBase<T>::OnStateFinish() {
  InvokeEventTransitionSceneFinish();
  if (_onFinish) {
    // The callback gets local copies, so its arguments hold even if it changes this operator's
    // state.
    const std::string name = _transitionParam ? _transitionParam->sceneName : std::string();
    SceneRootHandle root = _operatedSceneRoot;
    Engine::Runtime::Guard([&] { _onFinish(name, root); });
  }
  // Cleared last: during the finish event and callback the run still reports itself as
  // progressing.
  _isProgressing = false;
}

template <class T>
bool TransitionOperatorBase<T>::IsSceneInitializeFinish() {
  ISceneRoot* root = _operatedSceneRoot.get();
  // A run without a root, such as a removal, counts as initialized and has nothing to wait for.
  return !root || root->isLoadingFinish();
}

template <class T>
void TransitionOperatorBase<T>::ReleaseScenePreCreate() {
  ReleaseBeforePageCreate();
}

template <class T>
void TransitionOperatorBase<T>::ReleaseScenePostCreate() {
  ReleaseAfterPageCreate();
}

// The member definitions live in this source file, so each parameter type needs its instantiation
// here; an operator on a new type would otherwise fail to link.
template class TransitionOperatorBase<PageSceneTransitionParam>;
template class TransitionOperatorBase<SceneTransitionParam>;

}  // namespace Velmo::Game

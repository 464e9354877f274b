/*
 * Fills in the page-specific steps of a transition: animation, release, hiding, destruction and
 * the data sent with events. The steps share the transition parameter and the flag for a failed
 * load; when that flag is set, hiding, the release after creation and the destruction of old pages
 * are all skipped.
 */
#include "framework/scene/page_scene_transition_operators.h"

#include "engine/core/runtime.h"
#include "framework/scene/scene_manager.h"
#include "framework/scene/transition_scene_animation_manager.h"

namespace Velmo::Game {

void PageSceneTransitionOperatorBase::PlayOutAnimation(std::function<void()> onFinish) {
  TransitionSceneAnimationManager::instance().PlayTransitionPageSceneOut(std::move(onFinish));
}

void PageSceneTransitionOperatorBase::PlayInAnimation(std::function<void()> onFinish) {
  TransitionSceneAnimationManager::instance().PlayTransitionPageSceneIn(std::move(onFinish));
}

void PageSceneTransitionOperatorBase::OnOutAnimationFinish() {
  // The first half of a clearing transition; OnLoadFinish does the second half, and both depend on
  // isForceClear.
  if (_transitionParam && _transitionParam->isForceClear) ReleaseScenePreCreate();
}

// A page that could not be loaded replaced nothing: the pages that stay keep
// what they hold, and stay visible.
void PageSceneTransitionOperatorBase::OnLoadFinish(const SceneRootHandle& /*root*/, bool /*isRemove*/) {
  if (_isLoadFailed) return;
  if (_transitionParam && _transitionParam->isForceClear) ReleaseScenePostCreate();
}

void PageSceneTransitionOperatorBase::HideScene() {
  if (_isLoadFailed) return;
  if (_transitionParam && _transitionParam->hideSceneType != HideSceneType::NONE) HideCurrentScene();
}

void PageSceneTransitionOperatorBase::HideCurrentScene() {
  // Reads _transitionParam unchecked, so callers must make sure it is set, as HideScene does.
  SceneManager::instance().HidePageScenes(_transitionParam->hideSceneType);
}

void PageSceneTransitionOperatorBase::UpdateNextSceneRootParent() {
  // A parent named by the request wins. Otherwise the last current page lends its own: with roots
  // A under X and B under Y, the parameter gets Y. It stays in the parameter, where a later run
  // from the history finds it. With no current page, or a last one already gone, the field stays
  // empty.
  if (!_transitionParam || _transitionParam->nextSceneRootParent) return;
  const auto& current = _transitionParam->currentSceneRoots;
  if (current.empty()) return;
  if (ISceneRoot* last = current.back().get())
    if (Engine::GameObject* o = last->gameObj()) _transitionParam->nextSceneRootParent = o->parent();
}

HandlerParam AddPageSceneTransitionOperator::CreateHandlerParam() {
  HandlerParam param;
  if (_transitionParam) param.set_nextSceneName(_transitionParam->nextSceneName);
  param.set_nextScene(_operatedSceneRoot);
  return param;
}

HandlerParam ChangePageSceneTransitionOperator::CreateHandlerParam() {
  HandlerParam param;
  if (_transitionParam) param.set_nextSceneName(_transitionParam->nextSceneName);
  param.set_nextScene(_operatedSceneRoot);
  return param;
}

void ChangePageSceneTransitionOperator::PostLoadScene() {
  // Must come before the loop below, since the parent is read from a page that the loop destroys.
  UpdateNextSceneRootParent();
  // Without a new page the current ones stay, rather than leave none.
  if (!_transitionParam || _isLoadFailed) return;
  // Only the roots captured at the request are destroyed, so the new page is not touched. Handles
  // whose page has gone in the meantime are skipped.
  for (const SceneRootHandle& root : _transitionParam->currentSceneRoots)
    if (ISceneRoot* r = root.get())
      if (Engine::GameObject* o = r->gameObj()) Engine::Runtime::Current().Destroy(o);
}

HandlerParam RemovePageSceneTransitionOperator::CreateHandlerParam() {
  HandlerParam param;
  if (_transitionParam) {
    param.set_nextSceneName(_transitionParam->nextSceneName);
    // A removal makes no page, so the next scene comes from the parameter and not from
    // _operatedSceneRoot as in the other two operators.
    param.set_nextScene(_transitionParam->nextSceneRoot);
  }
  return param;
}

void RemovePageSceneTransitionOperator::PostLoadScene() {
  // Only the removal parameter names the page to destroy; with any other type nothing is removed.
  auto remove = std::dynamic_pointer_cast<PageSceneRemoveParam>(_transitionParam);
  if (!remove) return;
  if (ISceneRoot* r = remove->removeRoot.get())
    if (Engine::GameObject* o = r->gameObj()) Engine::Runtime::Current().Destroy(o);
}

void RemovePageSceneTransitionOperator::ShowCurrentScene() {
  if (!_transitionParam) return;
  // The handle is empty when no page remains below, and then nothing is shown.
  if (ISceneRoot* next = _transitionParam->nextSceneRoot.get()) next->Show();
}

}  // namespace Velmo::Game

/*
 * Runs page transitions and keeps two records: the list of pages in place and the history of
 * parameters to go back through. An entry point turns its request into a parameter, pairs it with
 * a new operator and leaves the list alone until the finish action runs. For runs that make a
 * page, that action either updates the list or, after a failed load, puts back the saved history.
 * The finish action and the history snapshot must therefore be in place before the operator is
 * executed.
 */
#include "framework/scene/page_scene_transition_controller.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "framework/scene/page_scene_loader.h"
#include "framework/scene/page_scene_transition_operators.h"

namespace Velmo::Game {

void PageSceneTransitionController::Initialize() {
  // Listing the page found at start lets it count as the bottom page: after one AddScene the list
  // holds two entries, so PopScene may remove the added one.
  if (auto* root = Engine::Runtime::Current().FindObjectOfType<PageSceneRoot<>>())
    AddSceneRootInfo(kInitPageSceneName, SceneRootHandle(root));
  auto loader = std::make_shared<ResourcesPageSceneLoader>();
  loader->set_mode(LoadMode::Change);
  SetLoader(loader);
}

std::vector<SceneRootHandle> PageSceneTransitionController::FindSceneRoots() const {
  std::vector<SceneRootHandle> roots;
  for (const LiveRef<IPageSceneRoot>& found : SceneScan::Find<IPageSceneRoot>())
    if (auto* root = dynamic_cast<ISceneRoot*>(found.get())) roots.emplace_back(root);
  // Scanned roots come first, then listed ones the scan missed. If the scan finds A and B and the
  // list holds B and C, the result is A, B, C. The order matters, because
  // UpdateNextSceneRootParent reads the parent of the last entry.
  for (const SceneRootInfo& info : _sceneRootInfos) {
    if (!info.sceneRoot()) continue;
    if (std::find(roots.begin(), roots.end(), info.sceneRoot()) == roots.end()) roots.push_back(info.sceneRoot());
  }
  return roots;
}

std::shared_ptr<PageSceneTransitionParam> PageSceneTransitionController::CreateTransitionParam(
    const ChangePageSceneParamPtr& request, bool isRemoveScene) const {
  std::shared_ptr<PageSceneTransitionParam> param = request->CreateTransitionParam();
  // The roots are captured at request time, before the new page exists, so a change later destroys
  // these and not the page it has just made. The request must not be null; the callers check it.
  param->currentSceneRoots = FindSceneRoots();
  NextSceneInfo next = CreateNextSceneInfo(param->sceneName, isRemoveScene);
  param->nextSceneName = next.sceneName;
  param->nextSceneRoot = next.sceneRoot;
  return param;
}

void PageSceneTransitionController::StartChange(const std::shared_ptr<PageSceneTransitionParam>& param,
                                                History historyBefore) {
  auto op = CreateOperator<ChangePageSceneTransitionOperator>(_loader, LoadMode::Change);
  param->onTransitionFinish = FinishOf(op, &PageSceneTransitionController::OnChangeSceneFinish, param);
  // The snapshot is passed in rather than read from _sceneStack here, because BackScene has
  // already popped the stack by now and needs the state from before that.
  _historyBeforeLatest = std::move(historyBefore);
  _transitionOperator = op;
  ExecuteSceneOperate(op, param);
}

OnTransitionFinish PageSceneTransitionController::FinishOf(const std::shared_ptr<PageSceneTransitionOperatorBase>& op,
                                                           FinishHandler onLoaded, const TransitionParamPtr& param) {
  // The controller and the operator are held weakly. The action is stored in the parameter, which
  // the operator holds, so a strong pointer to the operator would close a cycle and keep both
  // alive. Once the controller is gone the action does nothing.
  std::weak_ptr<PageSceneTransitionController> self =
      std::static_pointer_cast<PageSceneTransitionController>(shared_from_this());
  std::weak_ptr<PageSceneTransitionOperatorBase> weakOp = op;
  // The parameter is held weakly too: it holds this very action.
  std::weak_ptr<TransitionParam> weakParam = param;
  return [self, weakOp, onLoaded, weakParam](const std::string& name, const SceneRootHandle& root) {
    auto controller = self.lock();
    if (!controller) return;
    auto ran = weakOp.lock();
    if (ran && ran->isLoadFailed()) {
      controller->OnLoadFailed(name, weakParam.lock());
    } else {
      ((*controller).*onLoaded)(name, root);
    }
  };
}

// For example, CreateScene for C turns the history A, B into C alone; if C cannot be loaded, A, B
// comes back. The list of roots needs no repair, since it is changed only in the success handlers.
void PageSceneTransitionController::OnLoadFailed(const std::string& name, const TransitionParamPtr& param) {
  // Unless a later run has taken the history on since, it goes back to
  // what it was: the failed page was never shown.
  if (param && _latestTransitionParam == param) _sceneStack = _historyBeforeLatest;
  // The handler runs after the history is restored, so a page it opens starts from the restored
  // state.
  if (_onPageLoadFailed) Engine::Runtime::Guard([&] { _onPageLoadFailed(name); });
}

void PageSceneTransitionController::ChangeScene(const ChangePageSceneParamPtr& request) {
  if (!request || isProgressing()) return;
  auto param = CreateTransitionParam(request, false);
  param->isOuting = false;
  StartChange(param, _sceneStack);
}

// Has no busy check, so it can start over a run that is still under way.
void PageSceneTransitionController::ChangeSceneForce(const ChangePageSceneParamPtr& request) {
  if (!request) return;
  auto param = CreateTransitionParam(request, false);
  param->isStopperEnable = false;
  param->isOuting = false;
  StartChange(param, _sceneStack);
}

void PageSceneTransitionController::ChangeSceneOuting(const ChangePageSceneParamPtr& request) {
  if (!request) return;
  // The current run is stopped before the parameter is made, so FindSceneRoots sees the pages as
  // that run left them.
  if (_transitionOperator) _transitionOperator->Stop();
  auto param = CreateTransitionParam(request, false);
  param->isOuting = true;
  // An outing change made from a template is kept out of the history whatever the request says;
  // one made from a path keeps the setting its parameter came with.
  if (std::dynamic_pointer_cast<ChangePageSceneParamWithTemplate>(request)) param->isPushStack = false;
  StartChange(param, _sceneStack);
}

void PageSceneTransitionController::AddScene(const ChangePageSceneParamPtr& request) {
  if (!request || isProgressing()) return;
  auto param = CreateTransitionParam(request, false);
  param->isOuting = false;
  // An added page is left through the root list, by PopScene, and not through the history.
  param->isPushStack = false;
  auto op = CreateOperator<AddPageSceneTransitionOperator>(_loader, LoadMode::Add);
  param->onTransitionFinish = FinishOf(op, &PageSceneTransitionController::OnAddSceneFinish, param);
  _historyBeforeLatest = _sceneStack;
  _transitionOperator = op;
  ExecuteSceneOperate(op, param);
}

// Each creation carries its own finish action, so two creations that
// overlap each run their own when they end.
void PageSceneTransitionController::CreateScene(const ChangePageSceneParamPtr& request,
                                                std::function<void()> onFinish) {
  if (!request) return;
  auto param = CreateTransitionParam(request, false);
  param->isOuting = false;
  // This path calls the operator directly instead of ExecuteSceneOperate, so it keeps the records
  // itself. The latest parameter lets OnLoadFailed tell whether this run is still the newest, and
  // the snapshot has to come before Clear, or a failure would restore an empty history.
  _latestTransitionParam = param;
  _historyBeforeLatest = _sceneStack;
  _sceneStack.Clear();
  if (param->isPushStack) _sceneStack.Push(param->sceneName, param);
  if (_loader) _loader->set_mode(LoadMode::Create);
  auto op = std::make_shared<ChangePageSceneTransitionOperator>();
  op->SetSceneLoader(_loader);
  _transitionOperator = op;
  op->ExecuteSkipAnimation(param,
                           [finish = FinishOf(op, &PageSceneTransitionController::OnChangeSceneFinish, param),
                            onFinish = std::move(onFinish)](const std::string& name, const SceneRootHandle& root) {
                             // The controller's own action goes first, so onFinish sees the
                             // updated list or the restored history. onFinish runs on both
                             // outcomes, which SceneManager relies on to lower its stop flag.
                             finish(name, root);
                             if (onFinish) onFinish();
                           });
}

void PageSceneTransitionController::PopScene(AnimaterPtr animater) {
  // The bottom page cannot be popped: with one entry or none the call does nothing.
  if (_sceneRootInfos.size() <= 1) return;
  // A copy of the entry is passed on, because a reference into the list would dangle once the list
  // changes.
  RemoveScene(SceneRootInfo(_sceneRootInfos.back()), std::move(animater));
}

void PageSceneTransitionController::RemoveScene(const std::string& removeScene, AnimaterPtr animater) {
  const SceneRootInfo* info = FindSceneRootInfo(removeScene);
  if (!info) return;
  RemoveScene(SceneRootInfo(*info), std::move(animater));
}

void PageSceneTransitionController::RemoveScene(const SceneRootInfo& info, AnimaterPtr animater) {
  auto param = std::make_shared<PageSceneRemoveParam>();
  param->sceneName = info.rootName();
  param->removeRoot = info.sceneRoot();
  param->onTransitionFinish = Bind(&PageSceneTransitionController::OnRemoveSceneFinish);
  param->animater = std::move(animater);
  // The root found here is the one the remove operator calls Show on.
  NextSceneInfo next = CreateNextSceneInfo(info.rootName(), true);
  param->nextSceneName = next.sceneName;
  param->nextSceneRoot = next.sceneRoot;
  auto op = CreateOperator<RemovePageSceneTransitionOperator>(_loader, LoadMode::Remove);
  _transitionOperator = op;
  ExecuteSceneOperate(op, param);
}

void PageSceneTransitionController::BackScene(AnimaterPtr animater) {
  if (_sceneStack.count() <= 1) return;
  // Copied before PopPrevSceneInfo touches the stack, so that a page that fails to load on the way
  // back leaves the history as it was.
  History historyBefore = _sceneStack;
  auto param = std::dynamic_pointer_cast<PageSceneTransitionParam>(PopPrevSceneInfo());
  if (!param) return;
  // The parameter is the object kept from an earlier run, so what belonged to that run is
  // refreshed. Without this, the roots to destroy would be the old ones and a page first opened by
  // an outing change would still be marked as outing.
  param->currentSceneRoots = FindSceneRoots();
  param->isOuting = false;
  param->isPushStack = true;
  param->animater = std::move(animater);
  StartChange(param, std::move(historyBefore));
}

void PageSceneTransitionController::BackOrPopScene(AnimaterPtr animater) {
  // Pages lying on top go before the history is used: with A, B listed, B is popped; with A alone,
  // the previous page in the history is opened.
  if (_sceneRootInfos.size() < 2) {
    BackScene(std::move(animater));
  } else {
    PopScene(std::move(animater));
  }
}

void PageSceneTransitionController::OnChangeSceneFinish(const std::string& name, const SceneRootHandle& root) {
  // A change leaves one page, however many were stacked: A, B followed by a change to C gives C.
  _sceneRootInfos.clear();
  _sceneRootInfos.emplace_back(name, root);
}

void PageSceneTransitionController::OnAddSceneFinish(const std::string& name, const SceneRootHandle& root) {
  _sceneRootInfos.emplace_back(name, root);
}

// The root is ignored because the page loader reports an empty one for a removal; the entry is
// found by name.
void PageSceneTransitionController::OnRemoveSceneFinish(const std::string& name, const SceneRootHandle& /*root*/) {
  RemoveSceneRootInfo(name);
}

}  // namespace Velmo::Game

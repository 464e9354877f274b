/*
 * The common entry point for opening pages and host scenes: it builds request objects and passes
 * them to one of two controllers. Most overloads funnel into the one that takes a finished
 * request. Initialize has to run first, since the other calls use the controllers without a check.
 * The two sides meet in _isStopEnable, which a page creation raises during a host-scene transition
 * and lowers when it ends.
 */
#include "framework/scene/scene_manager.h"

#include <algorithm>

namespace Velmo::Game {

void SceneManager::Initialize() {
  // The controllers must be owned by shared pointers, because the page controller calls
  // shared_from_this when it builds finish actions. A second call replaces both, and their page
  // lists and histories go with the old ones; registered releasers stay.
  _sceneController = std::make_shared<SceneTransitionController>();
  _sceneController->Initialize();
  _pageSceneController = std::make_shared<PageSceneTransitionController>();
  _pageSceneController->Initialize();
  _isStopEnable = false;
}

void SceneManager::AbortSceneTransition() {
  _sceneController->Abort();
  _pageSceneController->Abort();
  // Lowered here as well, because an aborted creation may not reach the action that would lower
  // it, and a later host-scene transition would then be held for nothing.
  _isStopEnable = false;
}

void SceneManager::AddPageChangeReleaser(std::shared_ptr<IPageChangeReleaser> releaser) {
  // Null and repeated releasers are dropped, so each is listed once however often it is added.
  if (!releaser || std::find(_releasers.begin(), _releasers.end(), releaser) != _releasers.end()) return;
  _releasers.push_back(std::move(releaser));
}

void SceneManager::RemovePageChangeReleaser(const std::shared_ptr<IPageChangeReleaser>& releaser) {
  // Compares by pointer; a releaser that is not listed changes nothing.
  std::erase(_releasers, releaser);
}

// Leaves isPushStack at the request's default. Callers that need a definite value set it on the
// returned object before passing it on.
std::shared_ptr<ChangePageSceneParamWithPath> SceneManager::MakePageRequest(const std::string& path,
                                                                            Engine::GameObject* parent,
                                                                            bool isForceClear, ParamPtr param) {
  auto request = std::make_shared<ChangePageSceneParamWithPath>();
  request->path = path;
  request->nextSceneRootParent = parent;
  request->isForceClear = isForceClear;
  request->param = std::move(param);
  return request;
}

// The request holds the template itself, so the loader has nothing to look up and answers without
// a path.
std::shared_ptr<ChangePageSceneParamWithTemplate> SceneManager::MakePageRequest(const Engine::Prototype& tmpl,
                                                                                Engine::GameObject* parent,
                                                                                bool isForceClear, ParamPtr param) {
  auto request = std::make_shared<ChangePageSceneParamWithTemplate>();
  request->nextSceneRootTemplate = tmpl;
  request->nextSceneRootParent = parent;
  request->isForceClear = isForceClear;
  request->param = std::move(param);
  return request;
}

std::shared_ptr<ChangeSceneParam> SceneManager::MakeSceneRequest(const std::string& sceneName, ParamPtr param) {
  auto request = std::make_shared<ChangeSceneParam>();
  request->sceneName = sceneName;
  request->param = std::move(param);
  return request;
}

// Page changes -------------------------------------------------------------

void SceneManager::ChangePageScene(const std::string& path) { ChangePageScene(path, nullptr, true, nullptr); }

void SceneManager::ChangePageScene(const std::string& path, Engine::GameObject* parent, bool isForceClear,
                                   ParamPtr param) {
  ChangePageScene(MakePageRequest(path, parent, isForceClear, std::move(param)));
}

// The short form by template does not ask for a clear, while the short form by path does. Only the
// latter therefore runs the release steps around the change.
void SceneManager::ChangePageScene(const Engine::Prototype& tmpl) { ChangePageScene(tmpl, nullptr, false, nullptr); }

void SceneManager::ChangePageScene(const Engine::Prototype& tmpl, Engine::GameObject* parent, bool isForceClear,
                                   ParamPtr param) {
  ChangePageScene(MakePageRequest(tmpl, parent, isForceClear, std::move(param)));
}

void SceneManager::ChangePageScene(const ChangePageSceneParamPtr& request) {
  // The controller silently drops a null request and any request made while it is busy, so a
  // caller cannot count on the change having started.
  _pageSceneController->ChangeScene(request);
}

void SceneManager::ChangePageSceneForce(const std::string& path, Engine::GameObject* parent, bool isForceClear,
                                        ParamPtr param) {
  ChangePageSceneForce(MakePageRequest(path, parent, isForceClear, std::move(param)));
}

void SceneManager::ChangePageSceneForce(const Engine::Prototype& tmpl, Engine::GameObject* parent, bool isForceClear,
                                        ParamPtr param) {
  ChangePageSceneForce(MakePageRequest(tmpl, parent, isForceClear, std::move(param)));
}

void SceneManager::ChangePageSceneForce(const ChangePageSceneParamPtr& request) {
  // Unlike ChangePageScene, this is not dropped while a transition runs.
  _pageSceneController->ChangeSceneForce(request);
}

void SceneManager::ChangePageSceneAndPushStack(const std::string& path, Engine::GameObject* parent, bool isForceClear,
                                               ParamPtr param) {
  auto request = MakePageRequest(path, parent, isForceClear, std::move(param));
  // The flag has to be set before the request goes to the controller, which builds its transition
  // parameter from it during the call.
  request->isPushStack = true;
  ChangePageSceneAndPushStack(request);
}

void SceneManager::ChangePageSceneAndPushStack(const Engine::Prototype& tmpl, Engine::GameObject* parent,
                                               bool isForceClear, ParamPtr param) {
  auto request = MakePageRequest(tmpl, parent, isForceClear, std::move(param));
  request->isPushStack = true;
  ChangePageSceneAndPushStack(request);
}

// Sets no flag itself: a ready-made request enters the history only if its own isPushStack says
// so. The two overloads above set it for their callers.
void SceneManager::ChangePageSceneAndPushStack(const ChangePageSceneParamPtr& request) {
  _pageSceneController->ChangeScene(request);
}

void SceneManager::ChangePageSceneOuting(const std::string& path, Engine::GameObject* parent, bool isForceClear,
                                         ParamPtr param) {
  ChangePageSceneOuting(MakePageRequest(path, parent, isForceClear, std::move(param)));
}

void SceneManager::ChangePageSceneOuting(const Engine::Prototype& tmpl, Engine::GameObject* parent, bool isForceClear,
                                         ParamPtr param) {
  // A page opened this way from a template is not pushed to the history, because the controller
  // clears the flag on its parameter.
  ChangePageSceneOuting(MakePageRequest(tmpl, parent, isForceClear, std::move(param)));
}

void SceneManager::ChangePageSceneOuting(const ChangePageSceneParamPtr& request) {
  _pageSceneController->ChangeSceneOuting(request);
}

// Both short forms ask for a clear, so the release steps run around the add even though the pages
// below stay.
void SceneManager::AddPageScene(const std::string& path) {
  AddPageScene(MakePageRequest(path, nullptr, true, nullptr));
}

void SceneManager::AddPageScene(const Engine::Prototype& tmpl) {
  AddPageScene(MakePageRequest(tmpl, nullptr, true, nullptr));
}

void SceneManager::AddPageScene(const std::string& path, Engine::GameObject* parent, bool isForceClear,
                                ParamPtr param) {
  auto request = MakePageRequest(path, parent, isForceClear, std::move(param));
  request->isPushStack = false;
  AddPageScene(request);
}

void SceneManager::AddPageScene(const Engine::Prototype& tmpl, Engine::GameObject* parent, bool isForceClear,
                                ParamPtr param) {
  auto request = MakePageRequest(tmpl, parent, isForceClear, std::move(param));
  request->isPushStack = false;
  AddPageScene(request);
}

// The controller clears isPushStack on the parameter, so a ready-made request with the flag set is
// still kept out of the history.
void SceneManager::AddPageScene(const ChangePageSceneParamPtr& request) { _pageSceneController->AddScene(request); }

// Creation, also while a host-scene transition runs: that transition then
// holds before its fade-in until the page is there.
void SceneManager::CreatePageScene(const ChangePageSceneParamPtr& request) {
  // The check must come before the flag is raised. CreateScene drops a null request without
  // calling the finish action, so nothing would lower the flag again.
  if (!request) return;
  // Raised before CreateScene is called; if the creation ended within that call, raising it
  // afterwards would leave it up. With no host-scene transition running there is nothing to hold.
  if (_sceneController->isProgressing()) _isStopEnable = true;
  // The action may run after this manager is gone, so it holds a handle and tests it instead of
  // capturing this.
  Engine::Handle<SceneManager> self(this);
  _pageSceneController->CreateScene(request, [self] {
    if (SceneManager* manager = self.get()) manager->_isStopEnable = false;
  });
}

void SceneManager::CreatePageScene(const std::string& path, Engine::GameObject* parent, ParamPtr param) {
  // Creation by path or template does not ask for a clear, so neither release step runs.
  CreatePageScene(MakePageRequest(path, parent, false, std::move(param)));
}

void SceneManager::CreatePageScene(const Engine::Prototype& tmpl, Engine::GameObject* parent, ParamPtr param) {
  CreatePageScene(MakePageRequest(tmpl, parent, false, std::move(param)));
}

void SceneManager::CreatePageSceneAndPushStack(const std::string& path, Engine::GameObject* parent, ParamPtr param) {
  auto request = MakePageRequest(path, parent, false, std::move(param));
  // CreateScene empties the history first, so with this flag the new page becomes its only entry;
  // without it the history stays empty.
  request->isPushStack = true;
  CreatePageScene(request);
}

void SceneManager::CreatePageSceneAndPushStack(const Engine::Prototype& tmpl, Engine::GameObject* parent,
                                               ParamPtr param) {
  auto request = MakePageRequest(tmpl, parent, false, std::move(param));
  request->isPushStack = true;
  CreatePageScene(request);
}

// The same as CreatePageScene for a ready-made request, whose own isPushStack decides whether the
// page enters the history.
void SceneManager::CreatePageSceneAndPushStack(const ChangePageSceneParamPtr& request) { CreatePageScene(request); }

// Host scenes --------------------------------------------------------------

void SceneManager::ChangeScene(const std::string& nextScene, ParamPtr param) {
  // Host scenes go through their own controller, so their history is separate from that of the
  // pages.
  _sceneController->ChangeScene(MakeSceneRequest(nextScene, std::move(param)));
}

void SceneManager::ChangeSceneAndPushStack(const std::string& nextScene, ParamPtr param) {
  auto request = MakeSceneRequest(nextScene, std::move(param));
  // Set before the hand-over, since the overload below passes the request on unchanged.
  request->isPushStack = true;
  ChangeSceneAndPushStack(request);
}

void SceneManager::ChangeSceneAndPushStack(const std::shared_ptr<ChangeSceneParam>& request) {
  _sceneController->ChangeScene(request);
}

void SceneManager::ChangeSceneForce(const std::string& nextScene, ParamPtr param) {
  _sceneController->ChangeSceneForce(MakeSceneRequest(nextScene, std::move(param)));
}

void SceneManager::ChangeSceneOuting(const std::string& nextScene, ParamPtr param) {
  _sceneController->ChangeSceneOuting(MakeSceneRequest(nextScene, std::move(param)));
}

void SceneManager::AddScene(const std::string& addScene, ParamPtr param) {
  _sceneController->AddScene(MakeSceneRequest(addScene, std::move(param)));
}

}  // namespace Velmo::Game

/*
 * Turns a page request into a live page root in two stages: a template is fetched, then copied
 * under the wanted parent and searched for its root. Load hands over to the static routine Run,
 * which picks the fetch by the parameter's dynamic type and waits for the template callback. Each
 * path through Run ends by reporting a root, or an empty handle, through onFinish.
 */
#include "framework/scene/page_scene_loader.h"

#include "engine/core/console.h"

namespace Velmo::Game {

namespace {

// Owned jointly by Run and the callback it hands out, so a callback that comes late still writes
// to live memory.
struct TemplateWait {
  bool done = false;
  Engine::Prototype tmpl;
};

Engine::Routine CallBackWith(Engine::Prototype tmpl, PageSceneLoader::OnTemplate onLoaded) {
  if (onLoaded) onLoaded(std::move(tmpl));
  co_return;
}

}  // namespace

Engine::Routine PageSceneLoader::Load(TransitionParamPtr param, OnLoaded onFinish) {
  // Run receives the loader as a shared pointer by value, and the coroutine frame keeps it, so the
  // loader outlives every suspension. The loader must itself be owned by a shared_ptr, or
  // shared_from_this throws.
  return Run(std::static_pointer_cast<PageSceneLoader>(shared_from_this()), std::move(param), std::move(onFinish));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a routine keeps its parameters; a reference would dangle
Engine::Routine PageSceneLoader::LoadWithTemplate(std::shared_ptr<PageSceneTransitionParamWithTemplate> param,
                                                  OnTemplate onLoaded) {
  return CallBackWith(param ? param->nextSceneRootTemplate : nullptr, std::move(onLoaded));
}

Engine::Routine PageSceneLoader::Run(std::shared_ptr<PageSceneLoader> self, TransitionParamPtr param,
                                     OnLoaded onFinish) {
  // Removing loads nothing, so an empty root is reported at once; the page itself is destroyed by
  // the remove operator's PostLoadScene.
  if (self->_mode == LoadMode::Remove) {
    if (onFinish) onFinish(SceneRootHandle());
    co_return;
  }
  auto wait = std::make_shared<TemplateWait>();
  OnTemplate store = [wait](Engine::Prototype tmpl) {
    // The first answer counts; a second call must not swap the template while Run is using it.
    if (wait->done) return;
    wait->done = true;
    wait->tmpl = std::move(tmpl);
  };
  if (auto withPath = std::dynamic_pointer_cast<PageSceneTransitionParamWithPath>(param)) {
    co_await self->LoadWithPath(withPath, store);
  } else {
    // A null parameter, or one of another type, also lands here: the cast gives null, the base
    // LoadWithTemplate answers with no template, and the wait below still ends.
    co_await self->LoadWithTemplate(std::dynamic_pointer_cast<PageSceneTransitionParamWithTemplate>(param), store);
  }
  // A loader may call back well after its routine has ended.
  while (!wait->done) co_await Engine::NextFrame();

  const std::string name = param ? param->sceneName : std::string();
  if (!wait->tmpl) {
    Engine::Console::Error("Page template could not be loaded: \"" + name + "\"");
    if (onFinish) onFinish(SceneRootHandle());
    co_return;
  }
  auto page = std::dynamic_pointer_cast<PageSceneTransitionParam>(param);
  Engine::GameObject* parent = page ? page->nextSceneRootParent.get() : nullptr;
  SceneRootHandle root = self->CreatePageScene(wait->tmpl, parent);
  if (!root) Engine::Console::Error("Page template has no page root: \"" + name + "\"");
  if (onFinish) onFinish(root);
}

SceneRootHandle PageSceneLoader::CreatePageScene(const Engine::Prototype& tmpl, Engine::GameObject* parent) {
  if (!tmpl) return SceneRootHandle();
  Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*tmpl, parent);
  if (!made) return SceneRootHandle();
  ISceneRoot* root = made->GetComponent<ISceneRoot>();
  // A copy without a root cannot be created, shown or removed by anyone;
  // it goes at once rather than linger over the pages.
  if (!root) {
    Engine::Runtime::Current().Destroy(made);
    return SceneRootHandle();
  }
  return SceneRootHandle(root);
}

Engine::Routine ResourcesPageSceneLoader::LoadWithPath(std::shared_ptr<PageSceneTransitionParamWithPath> param,
                                                       OnTemplate onLoaded) {
  auto request = Engine::Resources::LoadAsync(param ? param->sceneName : std::string());
  while (!request->isDone) co_await Engine::NextFrame();
  // Nothing under the path: reported as no template, so the transition ends.
  if (onLoaded) onLoaded(request->asset);
}

}  // namespace Velmo::Game

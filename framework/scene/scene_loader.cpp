/*
 * Loads, adds or unloads host scenes and reports the root of the scene that results. Run picks the
 * step by mode and awaits it before searching, because the scene can be found by name only once it
 * is loaded. BasicSceneLoader maps each step to a host operation that is polled once a frame.
 */
#include "framework/scene/scene_loader.h"

#include "framework/scene/host_scenes.h"

namespace Velmo::Game {

Engine::Routine SceneLoaderBase::Load(TransitionParamPtr param, OnLoaded onFinish) {
  return Run(std::static_pointer_cast<SceneLoaderBase>(shared_from_this()), std::move(param), std::move(onFinish));
}

Engine::Routine SceneLoaderBase::Run(std::shared_ptr<SceneLoaderBase> self, TransitionParamPtr param,
                                     OnLoaded onFinish) {
  if (self->_mode == LoadMode::Remove) {
    co_await self->RemoveScene(param);
    if (onFinish) onFinish(SceneRootHandle());
    co_return;
  }
  if (self->_mode == LoadMode::Add) {
    co_await self->AddScene(param);
  } else {
    // Every mode other than Remove and Add comes here, Create included.
    co_await self->LoadScene(param);
  }
  SceneRootHandle root = param ? self->FindSceneRoot(*param) : SceneRootHandle();
  if (onFinish) onFinish(root);
}

SceneRootHandle SceneLoaderBase::FindSceneRoot(const TransitionParam& param) const {
  std::vector<ILargeSceneRoot*> found = FindClassInScene<ILargeSceneRoot>(param.sceneName);
  if (found.size() != 1) return SceneRootHandle();
  // The two root interfaces are linked only through the object's own class, so a root that does
  // not implement ISceneRoot gives a null handle.
  return SceneRootHandle(dynamic_cast<ISceneRoot*>(found.front()));
}

namespace {
// Taking the pointer by value keeps the operation alive in the coroutine frame until it is done.
Engine::Routine AwaitOperation(std::shared_ptr<SceneOperation> op) {
  while (!op->isDone) co_await Engine::NextFrame();
}
}  // namespace

Engine::Routine BasicSceneLoader::LoadScene(TransitionParamPtr param) {
  return AwaitOperation(HostScenes::LoadSceneAsync(param ? param->sceneName : std::string(), false));
}

Engine::Routine BasicSceneLoader::AddScene(TransitionParamPtr param) {
  return AwaitOperation(HostScenes::LoadSceneAsync(param ? param->sceneName : std::string(), true));
}

Engine::Routine BasicSceneLoader::RemoveScene(TransitionParamPtr param) {
  return AwaitOperation(HostScenes::UnloadSceneAsync(param ? param->sceneName : std::string()));
}

}  // namespace Velmo::Game

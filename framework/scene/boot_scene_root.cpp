/*
 * Awake pushes the active scene's name first, so the history has its entry before Create runs.
 */
#include "framework/scene/boot_scene_root.h"

#include "framework/scene/host_scenes.h"
#include "framework/scene/scene_manager.h"

namespace Velmo::Game {

void BootSceneRoot::Awake() {
  SceneManager::instance().PushBootSceneStack(HostScenes::ActiveSceneName(), nullptr);
  Create();
}

}  // namespace Velmo::Game

#include "framework/scene/page_change_releaser.h"

#include "engine/core/resources.h"
#include "framework/game/scene_object_manager.h"
#include "framework/scene/scene_manager.h"

namespace Velmo::Game {

void BasicPageChangeReleaser::AutoReleaseSceneObjects() { SceneObjectManager::instance().AutoRelease(); }

void BasicPageChangeReleaser::UnloadUnusedAssets() { Engine::Resources::UnloadUnusedAssets(); }

IPageChangeReleaser& CurrentPageChangeReleaser() {
  static BasicPageChangeReleaser basic;
  if (SceneManager::exists())
    if (IPageChangeReleaser* installed = SceneManager::instance().pageChangeReleaser()) return *installed;
  return basic;
}

}  // namespace Velmo::Game

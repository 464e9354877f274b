#include "framework/scene/page_change_releaser.h"

#include <malloc.h>

#include <vector>

#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "framework/game/scene_object_manager.h"
#include "framework/scene/scene_manager.h"

namespace Velmo::Game {

void BasicPageChangeReleaser::AutoReleaseSceneObjects() { SceneObjectManager::instance().AutoRelease(); }

void BasicPageChangeReleaser::UnloadUnusedAssets() { Engine::Resources::UnloadUnusedAssets(); }

// The heap keeps what the old page freed for later use; a page change is
// the moment to hand the free pages back, as the platform's collection
// would.
void BasicPageChangeReleaser::CollectMemory() { malloc_trim(0); }

namespace {

// Copied: a step may install or remove releasers.
std::vector<std::shared_ptr<IPageChangeReleaser>> Releasers() {
  static const auto basic = std::make_shared<BasicPageChangeReleaser>();
  std::vector<std::shared_ptr<IPageChangeReleaser>> all;
  if (SceneManager::exists()) all = SceneManager::instance().pageChangeReleasers();
  all.push_back(basic);
  return all;
}

template <class Step>
void RunStep(const std::vector<std::shared_ptr<IPageChangeReleaser>>& releasers, Step step) {
  for (const auto& releaser : releasers) Engine::Runtime::Guard([&] { step(*releaser); });
}

}  // namespace

void ReleaseBeforePageCreate() {
  const auto releasers = Releasers();
  RunStep(releasers, [](IPageChangeReleaser& r) { r.ClearDownloadRequest(); });
  RunStep(releasers, [](IPageChangeReleaser& r) { r.AbortDownloads(); });
  RunStep(releasers, [](IPageChangeReleaser& r) { r.ClearRegisteredDownloads(); });
  RunStep(releasers, [](IPageChangeReleaser& r) { r.AutoReleaseBundles(false); });
}

void ReleaseAfterPageCreate() {
  const auto releasers = Releasers();
  RunStep(releasers, [](IPageChangeReleaser& r) { r.AutoReleaseSceneObjects(); });
  RunStep(releasers, [](IPageChangeReleaser& r) { r.UnloadUnusedAssets(); });
  RunStep(releasers, [](IPageChangeReleaser& r) { r.CollectMemory(); });
}

}  // namespace Velmo::Game

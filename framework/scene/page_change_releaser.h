// What a page change that clears (`isForceClear`) frees, step by step, and
// the narrow seam through which it reaches the subsystems that own those
// things. The framework always frees its own share; the download queue and
// the bundle cache add theirs with SceneManager::AddPageChangeReleaser.
#pragma once

#include <memory>

namespace Velmo::Game {

// A releaser overrides the steps of what it owns; the others do nothing.
class IPageChangeReleaser {
 public:
  virtual ~IPageChangeReleaser() = default;

  // After the out animation, in this order:
  virtual void ClearDownloadRequest() {}                // drop the bundle downloads still waiting
  virtual void AbortDownloads() {}                      // abort the running downloads
  virtual void ClearRegisteredDownloads() {}            // forget every registered download request
  virtual void AutoReleaseBundles(bool /*isForce*/) {}  // release bundles marked for it (called with false)

  // After the new page is loaded, in this order:
  virtual void AutoReleaseSceneObjects() {}  // destroy scene objects registered for it
  virtual void UnloadUnusedAssets() {}       // unload assets nothing refers to any more
  virtual void CollectMemory() {}            // reclaim free memory
};

// The framework's own share: the scene objects registered for automatic
// release, the unused built-in layouts, and the free heap memory given back
// to the system.
class BasicPageChangeReleaser : public IPageChangeReleaser {
 public:
  void AutoReleaseSceneObjects() override;
  void UnloadUnusedAssets() override;
  void CollectMemory() override;
};

// The two halves of the releases. Each step goes to every releaser
// installed on the scene manager, in the order of installation, and then
// does the framework's own share, so the memory is reclaimed after every
// owner has freed its part. Each share of each step is guarded on its own:
// one owner failing does not keep the others from freeing theirs.
void ReleaseBeforePageCreate();
void ReleaseAfterPageCreate();

}  // namespace Velmo::Game

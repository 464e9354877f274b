// What a page change that clears (`isForceClear`) frees, step by step, and
// the narrow seam through which it reaches the subsystems that own those
// things. The download queue and the bundle cache implement their steps when
// they exist; until then the basic releaser does what the framework itself
// owns. Install one with SceneManager::SetPageChangeReleaser.
#pragma once

#include <memory>

namespace Velmo::Game {

class IPageChangeReleaser {
 public:
  virtual ~IPageChangeReleaser() = default;

  // After the out animation, in this order:
  virtual void ClearDownloadRequest() = 0;  // drop the bundle downloads still waiting
  virtual void AbortDownloads() = 0;  // abort the running downloads
  virtual void ClearRegisteredDownloads() = 0;  // forget every registered download request
  virtual void AutoReleaseBundles(bool isForce) = 0;  // release bundles marked for it (called with false)

  // After the new page is loaded, in this order:
  virtual void AutoReleaseSceneObjects() = 0;  // destroy scene objects registered for it
  virtual void UnloadUnusedAssets() = 0;  // unload assets nothing refers to any more
  virtual void CollectMemory() = 0;  // reclaim free memory
};

// The framework's own share: the scene objects registered for automatic
// release and the unused built-in layouts. The download steps do nothing
// until the download subsystem provides a releaser of its own.
class BasicPageChangeReleaser : public IPageChangeReleaser {
 public:
  void ClearDownloadRequest() override {}
  void AbortDownloads() override {}
  void ClearRegisteredDownloads() override {}
  void AutoReleaseBundles(bool /*isForce*/) override {}
  void AutoReleaseSceneObjects() override;
  void UnloadUnusedAssets() override;
  void CollectMemory() override {}
};

// The releaser of the current scene manager, or the basic one when none is
// installed (or there is no scene manager).
IPageChangeReleaser& CurrentPageChangeReleaser();

}  // namespace Velmo::Game

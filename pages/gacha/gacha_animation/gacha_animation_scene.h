// The draw animation page "gacha_animation": downloads the drawn cards'
// pictures, readies the animation (the page's own, or the downloaded one
// of the gacha's kind, which falls back to the page's own when its bundle
// or its layout is missing or does not answer in time), plays it once and
// then opens the results "gacha_result".
#pragma once

#include <memory>

#include "app/navigation/gacha_page_params.h"
#include "framework/scene/scene_root.h"
#include "pages/gacha/gacha_animation/gacha_animation.h"
#include "pages/gacha/shared/gacha_pictures.h"

namespace Velmo::Pages::Gacha {

class GachaAnimationScene
    : public Engine::ComponentBase<GachaAnimationScene, Game::PageSceneRoot<GachaAnimationParam>> {
 public:
  static constexpr const char* kPageName = GachaAnimationParam::kPageName;
  static constexpr const char* kAnimationBundle = "initial/animations/zemra/prefab";
  static constexpr const char* kAnimationLayoutPrefix = "gachaAnimation_";
  // Neither the pictures nor the animation bundle may hold the page longer.
  static constexpr float kLoadWaitSeconds = kPictureWaitSeconds;

  // Set by the layout: the page's own animation.
  Engine::Handle<GachaAnimation> _animation;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<GachaAnimationParam>::Create;
  void Create(std::shared_ptr<GachaAnimationParam> param) override;
  void OnAnimationEnded();
  // The animation in use (the downloaded one once it has loaded).
  GachaAnimation* animation() const { return _animation.get(); }
  bool usesDownloadedAnimation() const { return _downloaded; }

  void RemapReferences(const Engine::ReferenceMap& map) override { _animation.Remap(map); }

 private:
  void LoadAnimation();
  void UseDownloadedAnimation(const Engine::GameObject& layout);
  void LoadCardPictures();
  void StartWhenReady();

  std::shared_ptr<GachaAnimationParam> _param;
  bool _isFinishedDownloadAsset = false;
  bool _isFinishInitAnimationAsset = false;
  bool _started = false;
  bool _downloaded = false;
};

}  // namespace Velmo::Pages::Gacha

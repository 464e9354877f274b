// The results page "gacha_result": the gacha's background behind the
// result popup of the draw, opened once the page has come in.
#pragma once

#include <memory>

#include "app/navigation/gacha_page_params.h"
#include "engine/ui/image.h"
#include "framework/scene/scene_root.h"

namespace Velmo::Pages::Gacha {

class GachaResultScene : public Engine::ComponentBase<GachaResultScene, Game::PageSceneRoot<GachaResultParam>> {
 public:
  static constexpr const char* kPageName = GachaResultParam::kPageName;

  // Set by the layout.
  Engine::Handle<Engine::Image> _backgroundImage;

  static void RegisterLayoutType();

  using Game::PageSceneRoot<GachaResultParam>::Create;
  void Create(std::shared_ptr<GachaResultParam> param) override;

  void RemapReferences(const Engine::ReferenceMap& map) override { _backgroundImage.Remap(map); }

 private:
  void ShowResult();

  std::shared_ptr<GachaResultParam> _param;
  bool _shown = false;
};

}  // namespace Velmo::Pages::Gacha

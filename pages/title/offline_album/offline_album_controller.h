// The offline album's page, built into the app.
#pragma once

#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Title {

// The album page "page/offline_album/index/MainContent": the saved
// player's name, and a way back to the title.
class OfflineAlbumController : public Engine::ComponentBase<OfflineAlbumController, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageTemplate = "page/offline_album/index/MainContent";
  static void RegisterLayoutType();
  using Game::PageSceneRoot<>::Create;
  void Create() override;
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Text> _playerName;
  Engine::Handle<UI::ButtonBase> _backButton;
};

}  // namespace Velmo::Pages::Title

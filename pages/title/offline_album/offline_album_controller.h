// The offline album's page, built into the app.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Title {

// The album page "page/offline_album/index/MainContent": the saved
// player's name, the ways to the album top and to the member memories
// (their pictures in the UI language), and a way back to the title.
class OfflineAlbumController : public Engine::ComponentBase<OfflineAlbumController, Game::PageSceneRoot<>> {
 public:
  static constexpr const char* kPageTemplate = "page/offline_album/index/MainContent";
  static void RegisterLayoutType();
  using Game::PageSceneRoot<>::Create;
  void Create() override;
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void OnClickOpenStory();
  void OnClickOpenMemories();

 private:
  Engine::Handle<Engine::Text> _playerName;
  Engine::Handle<UI::ButtonBase> _backButton;
  Engine::Handle<Engine::Image> _story;
  Engine::Handle<Engine::Image> _memory;
  // The buttons' pictures by language, set in the layout.
  std::string _jpStoryImg;
  std::string _jpMemoryImg;
  std::string _krStoryImg;
  std::string _krMemoryImg;
};

}  // namespace Velmo::Pages::Title

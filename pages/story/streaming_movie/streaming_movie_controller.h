// The page "streaming_movie/index": plays one campaign video streamed from
// the movie site with the control panel. The stream's address must stay on
// the movie site of the settings; any other address, like a stream that
// fails, is not played and the page goes back at once.
#pragma once

#include <memory>

#include "framework/scene/scene_root.h"
#include "pages/story/streaming_movie/streaming_movie_player.h"
#include "pages/story/streaming_movie/streaming_movie_ui.h"

namespace Velmo::Pages::Story {

class StreamingMovieController
    : public Engine::ComponentBase<StreamingMovieController, Game::PageSceneRoot<StreamingParam>> {
 public:
  static constexpr const char* kPageName = "streaming_movie/index";

  // Set by the layout.
  Engine::Handle<StreamingMoviePlayer> _player;
  Engine::Handle<StreamingMovieUI> _ui;

  using Game::PageSceneRoot<StreamingParam>::Create;
  void Create(std::shared_ptr<StreamingParam> param) override;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _player.Remap(map);
    _ui.Remap(map);
  }
};

}  // namespace Velmo::Pages::Story

// The page "streaming_movie/index": plays one campaign video streamed from
// the movie site with the control panel. The stream's address must stay on
// the movie site of the settings; any other address, like a stream that
// fails, is not played and the page goes back at once. The player id is
// printed over the picture; going to the background closes every popup.
#pragma once

#include <memory>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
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
  // Optional: each one the layout has shows the player id.
  Engine::Handle<Engine::Text> _playerId1;
  Engine::Handle<Engine::Text> _playerId2;

  using Game::PageSceneRoot<StreamingParam>::Create;
  void Create(std::shared_ptr<StreamingParam> param) override;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _player.Remap(map);
    _ui.Remap(map);
    _playerId1.Remap(map);
    _playerId2.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  void OnApplicationPause(bool pause);
  Engine::Runtime::PauseListenerId _pauseListener = 0;
};

}  // namespace Velmo::Pages::Story

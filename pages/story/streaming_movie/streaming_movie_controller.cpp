/*
 * Prepares the streaming page and starts the player only once the address has passed the site
 * check. Create registers a pause listener, silences the music and hides header and footer before
 * it decides between playing and leaving. A missing part, a refused address and a player error all
 * end in leaving the page. The listener's id is held until OnDestroy removes it.
 */
#include "pages/story/streaming_movie/streaming_movie_controller.h"

#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "engine/core/console.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "pages/story/streaming_movie/stream_address.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Story {

void StreamingMovieController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<StreamingMovieController>("StreamingMovieController")
      .Field("_player", &StreamingMovieController::_player)
      .Field("_ui", &StreamingMovieController::_ui)
      .Field("_playerId1", &StreamingMovieController::_playerId1)
      .Field("_playerId2", &StreamingMovieController::_playerId2);
}

void StreamingMovieController::OnApplicationPause(bool pause) {
  if (pause && UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
}

void StreamingMovieController::OnDestroy() {
  // The runtime may already be gone at teardown. Zero means no listener, so a repeated call does
  // nothing.
  if (_pauseListener != 0 && Engine::Runtime::HasCurrent())
    Engine::Runtime::Current().RemovePauseListener(_pauseListener);
  _pauseListener = 0;
}

void StreamingMovieController::Create(std::shared_ptr<StreamingParam> param) {
  for (const auto* id : {&_playerId1, &_playerId2})
    if (Engine::Text* text = id->get()) text->text = Game::VelmoSaveData::playerID();
  // Keeps a second Create from registering another listener.
  if (_pauseListener == 0) {
    // The listener holds a handle instead of this, and looks the page up on each call, so it does
    // nothing once the page is gone.
    const Engine::Handle<StreamingMovieController> self(this);
    _pauseListener = Engine::Runtime::Current().AddPauseListener([self](bool pause) {
      if (StreamingMovieController* page = self.get()) page->OnApplicationPause(pause);
    });
  }
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().StopBGM();
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);

  // Leaves through the panel if there is one, otherwise by stepping back in the scene history, so
  // a broken layout does not strand the player.
  const auto leave = [this] {
    if (_ui) {
      _ui->Leave();
    } else if (Game::AppliSceneManager::exists()) {
      Game::AppliSceneManager::instance().HistoryPopBackScene();
    }
  };
  if (!_player || !_ui) {
    Engine::Console::Error("The streaming page's layout lacks its player or its panel");
    leave();
    return;
  }
  // A null param gives an empty address, which has no scheme and fails the check below, so the
  // player is never started with a null param.
  const std::string address = param ? param->moviePath : std::string();
  const std::string site = App::AppliSaveData::Url().movieUrl;
  if (!IsStreamOnMovieSite(address, site)) {
    Engine::Console::Warning("Stream address '" + address + "' is not on the movie site; it is not played");
    leave();
    return;
  }
  Engine::Handle<StreamingMovieUI> ui(_ui.get());
  // Set before the player starts, so that an error during start-up also reaches it.
  _player->onError = [ui](const std::string& message) {
    Engine::Console::Warning("The stream cannot be played: " + message);
    if (StreamingMovieUI* panel = ui.get()) panel->Leave();
  };
  _player->InitStreamingPlayer(param);
}

}  // namespace Velmo::Pages::Story

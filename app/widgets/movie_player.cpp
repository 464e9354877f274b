#include "app/widgets/movie_player.h"

#include "engine/core/console.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void MoviePlayer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<Engine::VideoPlayer>("VideoPlayer")
      .Field("isLooping", &Engine::VideoPlayer::isLooping);
  Engine::ComponentRegistry::Register<MoviePlayer>("MoviePlayer").Field("_videoPlayer", &MoviePlayer::_videoPlayer);
}

void MoviePlayer::Awake() {
  if (!_videoPlayer) _videoPlayer = gameObject()->GetComponent<Engine::VideoPlayer>();
  if (!_videoPlayer) _videoPlayer = gameObject()->AddComponent<Engine::VideoPlayer>();
  Connect(*_videoPlayer);
}

// The host player's reports reach the callbacks in force at that moment.
void MoviePlayer::Connect(Engine::VideoPlayer& player) {
  Engine::Handle<MoviePlayer> self(this);
  player.started = [self] {
    MoviePlayer* p = self.get();
    if (p && p->began_) p->began_();
  };
  player.loopPointReached = [self] {
    MoviePlayer* p = self.get();
    if (p && p->ended_ && !p->videoPlayer()->isLooping) p->ended_();
  };
  player.errorReceived = [self](const std::string& message) {
    MoviePlayer* p = self.get();
    if (!p) return;
    p->lastError_ = message;
    Engine::Console::Warning(message);
    if (p->ended_) p->ended_();
  };
}

void MoviePlayer::set_RenderTexture(std::shared_ptr<Engine::RenderTexture> texture) {
  if (Engine::VideoPlayer* player = _videoPlayer.get()) player->targetTexture = std::move(texture);
}

void MoviePlayer::Initialize(Engine::VideoClip clip) {
  lastError_.clear();
  if (Engine::VideoPlayer* player = _videoPlayer.get()) player->SetClip(std::move(clip));
}

void MoviePlayer::Initialize(std::string url) {
  lastError_.clear();
  if (Engine::VideoPlayer* player = _videoPlayer.get()) player->SetUrl(std::move(url));
}

void MoviePlayer::Prepare(std::function<void()> onPrepared) {
  Engine::VideoPlayer* player = _videoPlayer.get();
  if (!player) return;
  player->prepareCompleted = std::move(onPrepared);
  player->Prepare();
}

void MoviePlayer::Play() {
  if (Engine::VideoPlayer* player = _videoPlayer.get()) player->Play();
}

}  // namespace Velmo::App

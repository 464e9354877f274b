/*
 * Drives the host's video player through a small state machine and tells its owner when a movie
 * begins and ends. Awake finds or adds the host player and connects its reports; a source must
 * then be set before the other controls do anything. State changes come both from the calls made
 * here and from the host's reports, and Update brings it in line with the host each frame. The end
 * of the clip, an error and Stop all go through the same ended callback.
 */
#include "app/widgets/movie_player.h"

#include "engine/core/console.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void MoviePlayer::RegisterLayoutType() {
  // The host player is registered here too, so that a layout can carry one and set its looping
  // flag.
  Engine::ComponentRegistry::Register<Engine::VideoPlayer>("VideoPlayer")
      .Field("isLooping", &Engine::VideoPlayer::isLooping);
  Engine::ComponentRegistry::Register<MoviePlayer>("MoviePlayer").Field("_videoPlayer", &MoviePlayer::_videoPlayer);
}

// A player bound by the layout wins, then one already on the object; a new one is added only when
// both are lacking.
void MoviePlayer::Awake() {
  if (!_videoPlayer) _videoPlayer = gameObject()->GetComponent<Engine::VideoPlayer>();
  if (!_videoPlayer) _videoPlayer = gameObject()->AddComponent<Engine::VideoPlayer>();
  Connect(*_videoPlayer);
}

// The host player's reports reach the callbacks in force at that moment.
void MoviePlayer::Connect(Engine::VideoPlayer& player) {
  // The reports may come after this component is gone, so they go through a handle and then do
  // nothing.
  Engine::Handle<MoviePlayer> self(this);
  player.started = [self] {
    MoviePlayer* p = self.get();
    if (!p) return;
    p->state_ = State::Playing;
    if (p->began_) p->began_();
  };
  player.loopPointReached = [self] {
    if (MoviePlayer* p = self.get()) p->OnEndOfClip();
  };
  player.errorReceived = [self](const std::string& message) {
    MoviePlayer* p = self.get();
    if (!p) return;
    p->lastError_ = message;
    Engine::Console::Warning(message);
    // After a failure Idle lets Play be tried again; None stays, as no source was set.
    if (p->state_ != State::None) p->state_ = State::Idle;
    p->RunEnded();
  };
}

void MoviePlayer::OnEndOfClip() {
  Engine::VideoPlayer* player = _videoPlayer.get();
  if (isPlayInScene_ && player && player->isLooping) return;
  // A looping clip is still running; one that does not loop holds its end.
  if (player && player->isPlaying()) player->Stop();
  state_ = State::Idle;
  RunEnded();
}

void MoviePlayer::RunEnded() {
  // Copied: the callback may set the next one.
  if (std::function<void()> ended = ended_) ended();
}

// A host that is neither playing nor paused leaves the state alone, so Idle, Preparing and
// Prepared survive this.
void MoviePlayer::Update() {
  const Engine::VideoPlayer* player = _videoPlayer.get();
  if (state_ == State::None || !player) return;
  if (player->isPlaying()) {
    state_ = State::Playing;
  } else if (player->isPaused()) {
    state_ = State::Pausing;
  }
}

void MoviePlayer::set_RenderTexture(std::shared_ptr<Engine::RenderTexture> texture) {
  if (Engine::VideoPlayer* player = _videoPlayer.get()) player->targetTexture = std::move(texture);
}

void MoviePlayer::Initialize(Engine::VideoClip clip) {
  lastError_.clear();
  Engine::VideoPlayer* player = _videoPlayer.get();
  if (!player) return;
  player->SetClip(std::move(clip));
  state_ = State::Idle;
}

void MoviePlayer::Initialize(std::string url) {
  lastError_.clear();
  Engine::VideoPlayer* player = _videoPlayer.get();
  if (!player) return;
  player->SetUrl(std::move(url));
  state_ = State::Idle;
}

// A second call replaces the earlier callback, since the host holds only one.
void MoviePlayer::Prepare(std::function<void()> onPrepared) {
  Engine::VideoPlayer* player = _videoPlayer.get();
  if (!player || state_ == State::None) return;
  state_ = State::Preparing;
  Engine::Handle<MoviePlayer> self(this);
  player->prepareCompleted = [self, onPrepared = std::move(onPrepared)] {
    MoviePlayer* p = self.get();
    if (!p) return;
    // Play is allowed while preparing, so the movie may be running by now; the test keeps it from
    // falling back to Prepared.
    if (p->state_ == State::Preparing) p->state_ = State::Prepared;
    if (onPrepared) onPrepared();
  };
  player->Prepare();
}

// The state is not set here: it becomes Playing when the host reports the start or when Update
// sees it playing.
void MoviePlayer::Play() {
  Engine::VideoPlayer* player = _videoPlayer.get();
  if (!player) return;
  if (state_ == State::Idle || state_ == State::Preparing || state_ == State::Prepared) player->Play();
}

void MoviePlayer::Pause() {
  Engine::VideoPlayer* player = _videoPlayer.get();
  if (!player || state_ != State::Playing) return;
  player->Pause();
  state_ = State::Pausing;
}

void MoviePlayer::Resume() {
  Engine::VideoPlayer* player = _videoPlayer.get();
  if (!player || state_ != State::Pausing) return;
  player->Play();
  state_ = State::Playing;
}

void MoviePlayer::Stop() {
  Engine::VideoPlayer* player = _videoPlayer.get();
  if (!player || (state_ != State::Playing && state_ != State::Pausing)) return;
  player->Stop();
  // Set before the callback runs, so that a callback which starts the next movie finds the player
  // Idle and its new state is not overwritten.
  state_ = State::Idle;
  RunEnded();
}

}  // namespace Velmo::App

/*
 * Drives the host's video player for one stream and converts between its seconds and the page's
 * milliseconds. Awake hooks the host's reports, InitStreamingPlayer opens a stream and Close ends
 * it. The _closed flag ties these together: while it is set, reports are dropped and Play does
 * nothing. Without a host player the readings are false or 0.
 */
#include "pages/story/streaming_movie/streaming_movie_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Story {

void StreamingMoviePlayer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<StreamingMoviePlayer>("StreamingMoviePlayer")
      .Field("_mediaPlayer", &StreamingMoviePlayer::_mediaPlayer);
}

// The host's reports reach the actions in force when they come; none
// after the stream was closed.
void StreamingMoviePlayer::Awake() {
  Engine::VideoPlayer* player = _mediaPlayer.get();
  if (!player) return;
  // The callbacks hold a handle instead of this and look it up at each report, so a report that
  // finds no component does nothing.
  Engine::Handle<StreamingMoviePlayer> self(this);
  player->started = [self] {
    StreamingMoviePlayer* p = self.get();
    if (p && !p->_closed && p->onStarted) p->onStarted();
  };
  player->loopPointReached = [self] {
    StreamingMoviePlayer* p = self.get();
    if (p && !p->_closed && p->onFinished) p->onFinished();
  };
  player->errorReceived = [self](const std::string& message) {
    StreamingMoviePlayer* p = self.get();
    if (p && !p->_closed && p->onError) p->onError(message);
  };
}

void StreamingMoviePlayer::InitStreamingPlayer(std::shared_ptr<StreamingParam> param) {
  _param = std::move(param);
  Engine::VideoPlayer* player = _mediaPlayer.get();
  if (!player || !_param) return;
  // Reopened before Play, because the started report is dropped while _closed is set.
  _closed = false;
  player->SetUrl(_param->moviePath);
  player->Play();
}

void StreamingMoviePlayer::Play() {
  if (Engine::VideoPlayer* player = _mediaPlayer.get(); player && !_closed) player->Play();
}

void StreamingMoviePlayer::Pause() {
  if (Engine::VideoPlayer* player = _mediaPlayer.get()) player->Pause();
}

void StreamingMoviePlayer::Close() {
  // Set before Stop, so that a report raised by stopping is already ignored. The parameter is kept
  // and param() still returns it.
  _closed = true;
  if (Engine::VideoPlayer* player = _mediaPlayer.get()) player->Stop();
}

void StreamingMoviePlayer::Seek(int64_t ms) {
  Engine::VideoPlayer* player = _mediaPlayer.get();
  if (!player) return;
  // While the length is unknown durationMs() is 0, so any target becomes 0. With a length, 1500 ms
  // goes to the host as 1.5 seconds.
  const int64_t clamped = std::clamp<int64_t>(ms, 0, durationMs());
  player->Seek(static_cast<double>(clamped) / 1000.0);
}

bool StreamingMoviePlayer::isPlaying() const {
  const Engine::VideoPlayer* player = _mediaPlayer.get();
  return player && player->isPlaying();
}

bool StreamingMoviePlayer::isPaused() const {
  const Engine::VideoPlayer* player = _mediaPlayer.get();
  return player && player->isPaused();
}

int64_t StreamingMoviePlayer::currentTimeMs() const {
  const Engine::VideoPlayer* player = _mediaPlayer.get();
  // Rounded to the nearest millisecond, not cut: 12.3456 s gives 12346.
  return player ? static_cast<int64_t>(std::llround(player->time() * 1000.0)) : 0;
}

int64_t StreamingMoviePlayer::durationMs() const {
  const Engine::VideoPlayer* player = _mediaPlayer.get();
  return player ? static_cast<int64_t>(std::llround(player->length() * 1000.0)) : 0;
}

}  // namespace Velmo::Pages::Story

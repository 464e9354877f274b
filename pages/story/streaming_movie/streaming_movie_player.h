// The player of the streaming video page "streaming_movie/index": one
// stream from the movie site, played through the host's video player with
// its position and length in milliseconds and its started, finished and
// error reports for the page's controls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/navigation/streaming_param.h"
#include "engine/media/video_player.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Story {

class StreamingMoviePlayer : public Engine::ComponentBase<StreamingMoviePlayer> {
 public:
  using Action = std::function<void()>;

  // Set by the layout.
  Engine::Handle<Engine::VideoPlayer> _mediaPlayer;

  // Takes the parameter, sets the stream and starts it.
  void InitStreamingPlayer(std::shared_ptr<StreamingParam> param);

  void Play();
  void Pause();
  // Stops and forgets the stream; no report follows.
  void Close();
  // Moves to `ms`, clamped to the stream.
  void Seek(int64_t ms);

  bool isPlaying() const;
  bool isPaused() const;
  int64_t currentTimeMs() const;
  int64_t durationMs() const;
  const std::shared_ptr<StreamingParam>& param() const { return _param; }

  Action onStarted;
  Action onFinished;
  std::function<void(const std::string&)> onError;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _mediaPlayer.Remap(map); }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<StreamingParam> _param;
  bool _closed = false;
};

}  // namespace Velmo::Pages::Story

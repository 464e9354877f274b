// The app's video player wrapper over the host's player on the same object:
// where the pictures go (a render texture), whether the movie plays inside
// a page or full screen, the source (a clip or a stream address), and the
// began and ended callbacks. A source that cannot be played ends the
// playback through the ended callback, so whoever waits for the end is
// never left waiting.
//
// Its state follows the host player each frame: None until a source is
// set, then Idle, Preparing, Prepared, Playing and Pausing. Full screen, the
// first end of the clip ends the movie even when it loops; inside a page a
// looping movie goes on.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/media/video_player.h"

namespace Velmo::App {

class MoviePlayer : public Engine::ComponentBase<MoviePlayer> {
 public:
  enum class State { None = 0, Idle = 1, Preparing = 2, Prepared = 3, Playing = 4, Pausing = 5 };

  static void RegisterLayoutType();

  void set_RenderTexture(std::shared_ptr<Engine::RenderTexture> texture);
  void set_IsPlayInScene(bool inScene) { isPlayInScene_ = inScene; }
  bool IsPlayInScene() const { return isPlayInScene_; }

  void Initialize(Engine::VideoClip clip);
  void Initialize(std::string url);
  // `onPrepared` runs once the source is read. Nothing before a source.
  void Prepare(std::function<void()> onPrepared);
  // Plays when Idle, Preparing or Prepared.
  void Play();
  // Pauses when Playing; Resume plays again when Pausing.
  void Pause();
  void Resume();
  // When Playing or Pausing: stops, goes Idle and runs the ended callback.
  // In any other state it does nothing.
  void Stop();
  void SetCallbackBegan(std::function<void()> callback) { began_ = std::move(callback); }
  void SetCallbackEnded(std::function<void()> callback) { ended_ = std::move(callback); }

  State state() const { return state_; }
  bool isInitialized() const { return state_ != State::None; }
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPreparing() const { return state_ == State::Preparing; }
  bool isPausing() const { return state_ == State::Pausing; }

  // The host's player, for the page's display and for tests.
  Engine::VideoPlayer* videoPlayer() const { return _videoPlayer.get(); }
  // Why the last source could not be played; empty when it could.
  const std::string& lastError() const { return lastError_; }

  void RemapReferences(const Engine::ReferenceMap& map) override { _videoPlayer.Remap(map); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Connect(Engine::VideoPlayer& player);
  void OnEndOfClip();
  void RunEnded();

  Engine::Handle<Engine::VideoPlayer> _videoPlayer;
  std::function<void()> began_;
  std::function<void()> ended_;
  std::string lastError_;
  bool isPlayInScene_ = false;
  State state_ = State::None;
};

}  // namespace Velmo::App

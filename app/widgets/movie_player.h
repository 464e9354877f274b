// The app's video player wrapper over the host's player on the same object:
// where the pictures go (a render texture), whether the movie plays inside
// a page or full screen, the source (a clip or a stream address), and the
// began and ended callbacks. A source that cannot be played ends the
// playback through the ended callback, so whoever waits for the end is
// never left waiting.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/media/video_player.h"

namespace Velmo::App {

class MoviePlayer : public Engine::ComponentBase<MoviePlayer> {
 public:
  static void RegisterLayoutType();

  void set_RenderTexture(std::shared_ptr<Engine::RenderTexture> texture);
  void set_IsPlayInScene(bool inScene) { isPlayInScene_ = inScene; }
  bool IsPlayInScene() const { return isPlayInScene_; }

  void Initialize(Engine::VideoClip clip);
  void Initialize(std::string url);
  // `onPrepared` runs once the source is read.
  void Prepare(std::function<void()> onPrepared);
  void Play();
  void SetCallbackBegan(std::function<void()> callback) { began_ = std::move(callback); }
  void SetCallbackEnded(std::function<void()> callback) { ended_ = std::move(callback); }

  // The host's player, for the page's display and for tests.
  Engine::VideoPlayer* videoPlayer() const { return _videoPlayer.get(); }
  // Why the last source could not be played; empty when it could.
  const std::string& lastError() const { return lastError_; }

  void RemapReferences(const Engine::ReferenceMap& map) override { _videoPlayer.Remap(map); }

 protected:
  void Awake() override;

 private:
  void Connect(Engine::VideoPlayer& player);

  Engine::Handle<Engine::VideoPlayer> _videoPlayer;
  std::function<void()> began_;
  std::function<void()> ended_;
  std::string lastError_;
  bool isPlayInScene_ = false;
};

}  // namespace Velmo::App

// The host's video player: one component per player object. Its source is a
// clip (from a bundle) or a stream address; `Prepare` reads the clip's
// header (fetching the address first) and reports that it is ready or why
// it cannot be; `Play` then runs the movie on game time, advanced by the
// frame's scaled delta, so a paused game pauses it. Position, pause, seek
// and the end are reported as a phone player reports them. Nothing is
// decoded: the render target only records which movie it shows and where.
// Main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/media/video_clip.h"
#include "engine/net/http_client.h"

namespace Velmo::Engine {

// What a page shows of a playing movie.
class RenderTexture {
 public:
  std::string clipName;  // empty: nothing shown yet
  double time = 0;       // the position of the picture shown
};

class VideoPlayer final : public ComponentBase<VideoPlayer> {
 public:
  // A stream that sends nothing for this long (unscaled seconds) fails.
  static constexpr double kStallSeconds = 10;
  // A stream longer than this is refused: its header is read in memory.
  static constexpr std::int64_t kMaxStreamBytes = std::int64_t{64} * 1024 * 1024;

  VideoPlayer() = default;
  // A copy (a layout instantiated) takes the settings, not the playback.
  VideoPlayer(const VideoPlayer& other) : ComponentBase(other), isLooping(other.isLooping) {}
  VideoPlayer& operator=(const VideoPlayer&) = delete;
  ~VideoPlayer() override;

  std::shared_ptr<RenderTexture> targetTexture;
  bool isLooping = false;

  // Each runs once per event; a callback may replace the source or destroy
  // the player.
  std::function<void()> prepareCompleted;
  std::function<void()> started;
  std::function<void()> loopPointReached;
  std::function<void(const std::string&)> errorReceived;

  // A new source stops what played and forgets the preparation.
  void SetClip(VideoClip clip);
  void SetUrl(std::string url);
  const std::optional<VideoClip>& clip() const { return clip_; }
  const std::string& url() const { return url_; }

  // Reads the source: `prepareCompleted` in a later frame, or
  // `errorReceived` (no source, a stream that fails or does not read).
  void Prepare();
  // Plays from the position; without a preparation it prepares first and
  // plays as soon as it is ready. `started` runs when the movie starts.
  void Play();
  void Pause();
  // Back to the start, not playing; the preparation stays.
  void Stop();
  // Moves to a position clamped to the movie; false before it is prepared.
  bool Seek(double seconds);

  bool isPreparing() const { return preparing_; }
  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  double time() const { return time_; }
  double length() const { return prepared_ && clip_ ? clip_->length : 0; }

  // Moves a playing movie on by `seconds` of game time (the frame does it).
  void Advance(double seconds);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Reset();
  void BeginPlayback();
  void PollStream();
  void FinishPreparing();
  void Fail(const std::string& message);
  void Show();

  std::optional<VideoClip> clip_;
  std::string url_;
  std::unique_ptr<HttpClient> client_;
  std::unique_ptr<HttpRequest> request_;
  std::int64_t lastReceived_ = 0;
  double stalled_ = 0;
  bool preparing_ = false;
  bool readyToReport_ = false;
  bool prepared_ = false;
  bool playWhenPrepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
};

}  // namespace Velmo::Engine

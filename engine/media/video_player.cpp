/*
 * Prepares a movie from a clip or a stream address and moves a position through it on game time.
 * Prepare either arms a report for a later Update or starts a request that PollStream follows, and
 * both ways end in FinishPreparing, where a Play made too early takes effect. Update polls the
 * stream first, then either reports or advances. Failures go through Fail, with the player still
 * unprepared, so Prepare can be tried again.
 */
#include "engine/media/video_player.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Velmo::Engine {

namespace {

// The clip of a stream is named after the last part of its path.
std::string StreamName(const std::string& url) {
  // The query goes first, because it may hold slashes of its own: "media/intro.mp4?from=a/b" gives
  // "intro.mp4".
  std::string path = url.substr(0, url.find_first_of("?#"));
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Reset() {
  // Destroying the request also takes its transfer out of the client; the client itself stays for
  // the next stream.
  request_.reset();
  preparing_ = false;
  readyToReport_ = false;
  prepared_ = false;
  playWhenPrepared_ = false;
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void VideoPlayer::SetClip(VideoClip clip) {
  Reset();
  url_.clear();
  clip_ = std::move(clip);
}

void VideoPlayer::SetUrl(std::string url) {
  Reset();
  clip_.reset();
  url_ = std::move(url);
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  if (clip_) {
    // A clip's header was read when it was taken from its bundle; the
    // report comes in the next frame, as from a phone player.
    preparing_ = true;
    readyToReport_ = true;
    return;
  }
  if (url_.empty()) {
    Fail("video player: no source");
    return;
  }
  // The CA file is copied at every preparation, so a change to the default client's setting
  // reaches an existing client too.
  if (!client_) client_ = std::make_unique<HttpClient>();
  client_->SetCaFile(HttpClient::Default().CaFile());
  request_ = client_->CreateRequest(url_, "GET");
  if (!request_->Start()) {
    const std::string error = request_->Error();
    request_.reset();
    Fail("video player: cannot load " + url_ + (error.empty() ? "" : ": " + error));
    return;
  }
  preparing_ = true;
  lastReceived_ = 0;
  stalled_ = 0;
}

void VideoPlayer::Play() {
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  if (playing_ && !paused_) return;
  if (playing_) {
    paused_ = false;
    return;
  }
  BeginPlayback();
}

void VideoPlayer::BeginPlayback() {
  playing_ = true;
  paused_ = false;
  // A movie that ran to its end starts over; one that was stopped short or moved by Seek goes on
  // from its position.
  if (time_ >= length()) time_ = 0;
  Show();
  if (started) started();
}

void VideoPlayer::Pause() {
  if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
  playWhenPrepared_ = false;
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

bool VideoPlayer::Seek(double seconds) {
  if (!prepared_) return false;
  const double end = length();
  // Only NaN differs from itself, and it counts as 0. With a length of 12, -3 gives 0 and 20 gives
  // 12.
  time_ = seconds < 0 || seconds != seconds ? 0 : (seconds > end ? end : seconds);
  Show();
  return true;
}

void VideoPlayer::Advance(double seconds) {
  if (!playing_ || paused_ || seconds <= 0) return;
  const double end = length();
  time_ += seconds;
  if (time_ < end) {
    Show();
    return;
  }
  // The end > 0 test keeps a movie of no length out of the loop, where subtracting 0 would never
  // finish. With a length of 4, a step of 9 from 3.5 gives 12.5 and wraps to 0.5; the callback
  // still runs once, not three times.
  if (isLooping && end > 0) {
    while (time_ >= end) time_ -= end;
  } else {
    time_ = end;
    playing_ = false;
  }
  Show();
  if (loopPointReached) loopPointReached();
}

void VideoPlayer::Update() {
  if (!Runtime::HasCurrent()) return;
  if (request_) PollStream();
  if (readyToReport_) {
    readyToReport_ = false;
    FinishPreparing();
    return;  // the movie moves from the next frame on
  }
  Advance(Time::deltaTime());
}

void VideoPlayer::PollStream() {
  client_->Poll();
  if (!request_->IsDone()) {
    const std::int64_t received = request_->BytesReceived();
    if (request_->ExpectedBytes() > kMaxStreamBytes || received > kMaxStreamBytes) {
      request_.reset();
      Fail("video player: stream " + url_ + " is too large");
      return;
    }
    // Counted in unscaled time, so a game paused by its time scale still notices a dead stream.
    // Any change in the byte count starts the wait again.
    stalled_ = received == lastReceived_ ? stalled_ + Time::unscaledDeltaTime() : 0;
    lastReceived_ = received;
    if (stalled_ >= kStallSeconds) {
      request_.reset();
      Fail("video player: stream " + url_ + " stalled");
    }
    return;
  }
  // Taking the request out of the member ends the polling, while the local keeps the body alive
  // until the header is read.
  std::unique_ptr<HttpRequest> done = std::move(request_);
  const int status = done->StatusCode();
  if (done->HasNetworkError() || status < 200 || status >= 300) {
    Fail("video player: cannot load " + url_ + ": " +
         (done->HasNetworkError() ? done->Error() : "HTTP " + std::to_string(status)));
    return;
  }
  VideoClipResult read = ReadMovieClip(StreamName(url_), done->Body());
  if (!read) {
    Fail(read.message());
    return;
  }
  VideoClip clip = std::move(*read);
  clip.sourcePath = url_;
  clip_ = std::move(clip);
  readyToReport_ = true;  // reported by this frame's update, as for a clip
}

void VideoPlayer::FinishPreparing() {
  preparing_ = false;
  prepared_ = true;
  time_ = 0;
  // The handle is taken before the callback so the player can be looked up again afterwards. A
  // replaced source has cleared prepared_, so the old request to play does not start the new
  // movie.
  Handle<VideoPlayer> self(this);
  if (prepareCompleted) prepareCompleted();
  // The callback may have replaced the source or destroyed the player.
  VideoPlayer* still = self.get();
  if (still && still->prepared_ && still->playWhenPrepared_) {
    still->playWhenPrepared_ = false;
    still->BeginPlayback();
  }
}

void VideoPlayer::Fail(const std::string& message) {
  // The flags are cleared before the callback, which may then set a new source and prepare it.
  preparing_ = false;
  playWhenPrepared_ = false;
  if (errorReceived) errorReceived(message);
}

void VideoPlayer::Show() {
  if (!targetTexture || !clip_) return;
  targetTexture->clipName = clip_->name;
  targetTexture->time = time_;
}

void VideoPlayer::OnDisable() {
  // An inactive player stops as a phone player does; a running stream is
  // dropped and reports nothing.
  request_.reset();
  // prepared_ and time_ stay, so a later Play resumes from the same position, while an unfinished
  // preparation has to begin again.
  preparing_ = false;
  readyToReport_ = false;
  playWhenPrepared_ = false;
  playing_ = false;
  paused_ = false;
}

}  // namespace Velmo::Engine

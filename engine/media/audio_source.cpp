/*
 * Keeps the playing state, position and volume of one clip as game time passes. Update hands the
 * frame's delta to Advance, which moves the fade first and the position second, and calls Stop
 * when a closing fade ends or a clip that does not loop runs out. Starting or stopping drops a
 * running fade and leaves the volume where it had got to.
 */
#include "engine/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Velmo::Engine {

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  paused_ = false;
  time_ = 0;
  loops_ = 0;
  fadeLeft_ = 0;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  fadeLeft_ = 0;
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::FadeTo(float target, double seconds, bool stopAtEnd) {
  target = std::clamp(target, 0.0f, 1.0f);
  // Written as a negation so that NaN also takes the immediate path. This keeps fadeTotal_ above
  // zero for the division in Advance.
  if (!(seconds > 0)) {
    volume = target;
    fadeLeft_ = 0;
    if (stopAtEnd) Stop();
    return;
  }
  fadeFrom_ = volume;
  fadeTo_ = target;
  fadeTotal_ = seconds;
  fadeLeft_ = seconds;
  stopAtFadeEnd_ = stopAtEnd;
}

void AudioSource::Advance(double seconds) {
  if (!isPlaying() || !(seconds > 0)) return;
  if (fadeLeft_ > 0) {
    fadeLeft_ = std::max(0.0, fadeLeft_ - seconds);
    const double done = 1.0 - fadeLeft_ / fadeTotal_;
    volume = static_cast<float>(fadeFrom_ + (fadeTo_ - fadeFrom_) * done);
    if (fadeLeft_ == 0 && stopAtFadeEnd_) {
      Stop();
      return;
    }
  }
  const double length = clip ? clip->length : 0;
  time_ += seconds;
  if (time_ < length) return;
  if (!loop || !(length > 0)) {
    // A clip of no length ends in the frame it started; a looping one
    // would never end, so it stops too.
    Stop();
    return;
  }
  // One step can pass several ends: a 2 second clip at 6.5 wraps 3 times and goes on from 0.5.
  const double wraps = std::floor(time_ / length);
  loops_ += static_cast<int>(wraps);
  time_ -= wraps * length;
}

void AudioSource::Update() {
  if (Runtime::HasCurrent()) Advance(Time::deltaTime());
}

std::string AudioSource::Describe() const {
  if (!playing_ || !clip) return {};
  const char* state = paused_ ? "paused" : loop ? "looping" : "playing";
  return clip->name + ", " + state;
}

std::vector<std::string> AudioSource::DescribeAll() {
  std::vector<std::string> lines;
  if (!Runtime::HasCurrent()) return lines;
  for (const AudioSource* source : Runtime::Current().FindObjectsOfType<AudioSource>()) {
    const std::string what = source->Describe();
    if (!what.empty()) lines.push_back(source->channel + ": " + what);
  }
  return lines;
}

}  // namespace Velmo::Engine

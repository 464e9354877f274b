// The host's audio player: one component per source object, holding one
// clip. It plays, loops, pauses, fades and stops on game time (it advances
// with each frame's scaled delta, so a paused game pauses its sounds), and
// tells what it plays, so tests and the terminal front end can show every
// channel ("music: title, looping"). Main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/media/audio_clip.h"

namespace Velmo::Engine {

class AudioSource final : public ComponentBase<AudioSource> {
 public:
  // The channel the source belongs to, as the list of what plays names it.
  std::string channel;
  AudioClipPtr clip;
  bool loop = false;
  float volume = 1;

  // Starts the clip from its beginning (a playing clip restarts); ends any
  // fade. Nothing happens without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Moves the volume linearly to `target` over `seconds` of game time; with
  // `stopAtEnd` the source stops when the fade ends. Zero seconds sets it
  // at once.
  void FadeTo(float target, double seconds, bool stopAtEnd = false);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  bool isFading() const { return fadeLeft_ > 0; }
  // Seconds into the clip.
  double time() const { return time_; }
  // How often a looping clip wrapped round since it was started.
  int loopCount() const { return loops_; }

  // Moves the source on by `seconds` of game time (the frame does it).
  void Advance(double seconds);

  // "title, looping", "se_ok, playing", "05_001, paused"; empty when the
  // source is silent.
  std::string Describe() const;
  // Every sounding source of the live scenes, in scene order:
  // "<channel>: <description>".
  static std::vector<std::string> DescribeAll();

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  int loops_ = 0;
  float fadeFrom_ = 0;
  float fadeTo_ = 0;
  double fadeTotal_ = 0;
  double fadeLeft_ = 0;
  bool stopAtFadeEnd_ = false;
};

}  // namespace Velmo::Engine

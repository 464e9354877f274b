// The title page's music: the home music saved after the last download,
// read straight from the download cache, or else the built-in title tune.
// The built-in clips the app carries are registered once by the sound
// manager's start-up (RegisterBuiltInClips).
#pragma once

namespace Velmo::App {

class TitleMusic {
 public:
  // Plays the saved home music when its cache file reads as a bundle with
  // a clip; any failure forgets the saved music and plays the built-in tune.
  static void Play();
  // The app's own clips ("audio/bgm/tutorial_mypage", the title tune) as
  // built-in resources, unless a resource of that name is registered.
  static void RegisterBuiltInClips();
};

}  // namespace Velmo::App

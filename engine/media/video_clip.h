// A movie asset as a bundle hands it out and the video player takes it: its
// asset name and the file its pictures are read from. Decoding and playback
// are the player's.
#pragma once

#include <string>

namespace Velmo::Engine {

struct VideoClip {
  std::string name;
  std::string sourcePath;
};

}  // namespace Velmo::Engine

// A movie asset as a bundle hands it out and the video player takes it: its
// asset name, the file its pictures are read from, and what its ISO media
// header says about time (the movie header's time scale and duration, with
// the length worked out from them). No picture is decoded: the headless
// host only needs to know how long a movie lasts. Malformed data gives an
// error, never a clip.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Engine {

class BundleAsset;

enum class VideoClipError {
  None,
  NotMovie,   // no "ftyp" box at the start
  NoHeader,   // no "moov" box holding an "mvhd" box
  BadHeader,  // a movie header too short, of an unknown version, or with a zero time scale
  Truncated,  // a box runs past the end of its parent
  Missing,    // no such asset
};

std::string_view VideoClipErrorName(VideoClipError error);

struct VideoClip {
  std::string name;
  std::string sourcePath;
  std::uint32_t timeScale = 0;  // units per second
  std::uint64_t duration = 0;   // in time-scale units
  double length = 0;            // seconds
};

using VideoClipResult = Result<VideoClip, VideoClipError>;

// Reads the box structure of an ISO media file far enough to find the movie
// header.
VideoClipResult ReadMovieClip(std::string name, std::span<const std::uint8_t> bytes);
// A movie held by a bundle as raw bytes, named after the asset.
VideoClipResult LoadVideoClip(const BundleAsset* asset);

}  // namespace Velmo::Engine

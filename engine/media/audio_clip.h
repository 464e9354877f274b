// A sound as the audio sources play it: its name and what its WAVE header
// says (rate, channels, sample size) with the length worked out from them.
// No samples are decoded: the headless host only needs to know how long a
// clip lasts. A clip comes from the bytes of a bundle asset or from the
// app's built-in resources; malformed data gives an error, never a clip.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Engine {

class BundleAsset;

enum class AudioClipError {
  None,
  NotWave,      // no "RIFF" ... "WAVE" head
  NoFormat,     // no "fmt " chunk before the samples, or one too short
  Unsupported,  // a sample encoding other than integer or float PCM
  BadFormat,    // zero channels, rate or block size, or sizes that disagree
  NoData,       // no "data" chunk
  Truncated,    // a chunk runs past the end of the file
  Missing,      // no such asset or resource
};

std::string_view AudioClipErrorName(AudioClipError error);

struct AudioClip {
  std::string name;
  std::uint32_t sampleRate = 0;
  std::uint16_t channels = 0;
  std::uint16_t bitsPerSample = 0;
  std::uint64_t sampleFrames = 0;
  double length = 0;  // seconds
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
using AudioClipResult = Result<AudioClipPtr, AudioClipError>;

// Reads the header of a WAVE file.
AudioClipResult ReadWaveClip(std::string name, std::span<const std::uint8_t> bytes);
// A clip held by a bundle as raw bytes, named after the asset.
AudioClipResult LoadAudioClip(const BundleAsset* asset);
// A clip built into the app under `path` (Resources::RegisterBytes), named
// after the path's last component.
AudioClipResult LoadAudioClipFromResources(const std::string& path);

}  // namespace Velmo::Engine

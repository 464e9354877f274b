/*
 * Reads the header of a WAVE file held in memory and works out how long it plays. Both loaders
 * fetch bytes, from a bundle asset or from built-in resources, and hand them to ReadWaveClip,
 * which walks the chunks in file order: a format chunk fills a pending clip, and the first data
 * chunk completes and returns it. Failures go through Fail, which puts the clip name in the
 * message.
 */
#include "engine/media/audio_clip.h"

#include <optional>

#include "engine/core/resources.h"
#include "engine/io/bundle_asset.h"

namespace Velmo::Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr size_t kChunkHead = 8;
constexpr size_t kFormatSize = 16;

// WAVE numbers are little-endian: bytes 44 AC give 0xAC44, or 44100. Neither U16 nor U32 checks
// bounds, so callers must first make sure the bytes are there.
std::uint16_t U16(std::span<const std::uint8_t> b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> b, size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
bool Tag(std::span<const std::uint8_t> b, size_t at, std::string_view tag) {
  return b.size() >= at + 4 && std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

AudioClipResult Fail(AudioClipError error, std::string_view name, std::string_view what) {
  return AudioClipResult::Fail(error, "audio clip \"" + std::string(name) + "\": " + std::string(what));
}

std::string LastComponent(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string_view AudioClipErrorName(AudioClipError error) {
  switch (error) {
    case AudioClipError::None: return "none";
    case AudioClipError::NotWave: return "not a WAVE file";
    case AudioClipError::NoFormat: return "no format chunk";
    case AudioClipError::Unsupported: return "unsupported sample encoding";
    case AudioClipError::BadFormat: return "bad format";
    case AudioClipError::NoData: return "no data chunk";
    case AudioClipError::Truncated: return "truncated";
    case AudioClipError::Missing: return "missing";
  }
  return "unknown";
}

AudioClipResult ReadWaveClip(std::string name, std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
    return Fail(AudioClipError::NotWave, name, "no RIFF/WAVE head");
  }
  // The RIFF size may claim less or more than the file holds; the chunks
  // are walked over what is there.
  std::optional<AudioClip> format;
  size_t at = 12;
  // Fewer than eight bytes left over cannot hold a chunk head; they end the walk without an error
  // of their own.
  while (at + kChunkHead <= bytes.size()) {
    const std::uint32_t size = U32(bytes, at + 4);
    const size_t body = at + kChunkHead;
    // The loop condition keeps body within the file, so the subtraction cannot wrap. Once this
    // passes, reads inside the chunk need checking against size alone.
    if (size > bytes.size() - body) return Fail(AudioClipError::Truncated, name, "a chunk runs past the end");
    if (Tag(bytes, at, "fmt ")) {
      if (size < kFormatSize) return Fail(AudioClipError::NoFormat, name, "format chunk too short");
      const std::uint16_t encoding = U16(bytes, body);
      if (encoding != kFormatPcm && encoding != kFormatFloat && encoding != kFormatExtensible) {
        return Fail(AudioClipError::Unsupported, name, "sample encoding " + std::to_string(encoding));
      }
      AudioClip clip;
      clip.channels = U16(bytes, body + 2);
      clip.sampleRate = U32(bytes, body + 4);
      const std::uint16_t blockAlign = U16(bytes, body + 12);
      clip.bitsPerSample = U16(bytes, body + 14);
      // The block size must equal channels times whole bytes per sample: 12-bit stereo takes 2
      // bytes a sample, so 4. Refusing zeros here also keeps the divisions in the data branch from
      // dividing by zero.
      if (clip.channels == 0 || clip.sampleRate == 0 || blockAlign == 0 || clip.bitsPerSample == 0 ||
          blockAlign != clip.channels * ((clip.bitsPerSample + 7) / 8)) {
        return Fail(AudioClipError::BadFormat, name, "channels, rate and block size disagree");
      }
      format = clip;
    } else if (Tag(bytes, at, "data")) {
      if (!format) return Fail(AudioClipError::NoFormat, name, "samples before the format chunk");
      const std::uint32_t blockAlign = format->channels * ((format->bitsPerSample + 7u) / 8u);
      // Integer division drops a partial last frame. With 16-bit stereo at 44100 Hz, 176400 bytes
      // make 44100 frames, which is 1 second.
      format->sampleFrames = size / blockAlign;
      format->length = static_cast<double>(format->sampleFrames) / format->sampleRate;
      format->name = std::move(name);
      return AudioClipPtr(std::make_shared<AudioClip>(std::move(*format)));
    }
    // A chunk of 5 bytes with its body at 20 puts the next head at 26.
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  return Fail(format ? AudioClipError::NoData : AudioClipError::NoFormat, name,
              format ? "no data chunk" : "no format chunk");
}

AudioClipResult LoadAudioClip(const BundleAsset* asset) {
  if (asset == nullptr || asset->isUnloaded()) return Fail(AudioClipError::Missing, "", "no asset");
  if (asset->type() != AssetType::Bytes) return Fail(AudioClipError::NotWave, asset->name(), "not a bytes asset");
  return ReadWaveClip(asset->name(), asset->bytes());
}

AudioClipResult LoadAudioClipFromResources(const std::string& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = Resources::LoadBytes(path);
  // The error carries the full path, while a clip that loads is named by the last part: "sfx/ok"
  // becomes "ok".
  if (!bytes) return Fail(AudioClipError::Missing, path, "no such resource");
  return ReadWaveClip(LastComponent(path), *bytes);
}

}  // namespace Velmo::Engine

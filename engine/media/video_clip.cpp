/*
 * Works out the length of an ISO media file from its movie header, without decoding pictures or
 * sound. LoadVideoClip checks the asset and passes its bytes to ReadMovieClip, which steps over
 * the top-level boxes to moov, then over the boxes inside it to mvhd. ReadBox bounds each step by
 * the enclosing range, so a child cannot reach past its parent.
 */
#include "engine/media/video_clip.h"

#include <optional>

#include "engine/io/bundle_asset.h"

namespace Velmo::Engine {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr size_t kBoxHead = 8;
constexpr size_t kLargeSize = 8;
// The movie header after its version and flags: version 0 has 32-bit
// times (creation, modification, scale, duration), version 1 64-bit ones
// with a 32-bit scale.
constexpr size_t kHeaderV0 = 4 + 4 * 4;
// The sums also give the field offsets: in version 1 the scale sits at 4 + 8 + 8 = 20 and the
// duration at 24; in version 0 they sit at 12 and 16.
constexpr size_t kHeaderV1 = 4 + 8 + 8 + 4 + 8;

// Box numbers are big-endian: 00 00 02 58 gives 600. U32, U64 and Tag do not check bounds, so the
// caller must.
std::uint32_t U32(Bytes b, size_t at) {
  return (static_cast<std::uint32_t>(b[at]) << 24) | (static_cast<std::uint32_t>(b[at + 1]) << 16) |
         (static_cast<std::uint32_t>(b[at + 2]) << 8) | static_cast<std::uint32_t>(b[at + 3]);
}
std::uint64_t U64(Bytes b, size_t at) { return (std::uint64_t{U32(b, at)} << 32) | U32(b, at + 4); }
bool Tag(Bytes b, size_t at, std::string_view tag) {
  return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

VideoClipResult Fail(VideoClipError error, std::string_view name, std::string_view what) {
  return VideoClipResult::Fail(error, "video clip \"" + std::string(name) + "\": " + std::string(what));
}

struct Box {
  size_t body = 0;  // offset of the payload
  size_t end = 0;   // offset just past the box
  // Takes the start of the box, not of its payload, since the type follows the 32-bit size.
  bool isTag(Bytes b, size_t at, std::string_view tag) const { return Tag(b, at + 4, tag); }
};

// The box at `at` within [at, limit): a 32-bit size, or 1 and a 64-bit size
// after the type, or 0 for "up to the end of the parent".
std::optional<Box> ReadBox(Bytes b, size_t at, size_t limit) {
  if (limit - at < kBoxHead) return std::nullopt;
  std::uint64_t size = U32(b, at);
  size_t head = kBoxHead;
  if (size == 1) {
    if (limit - at < kBoxHead + kLargeSize) return std::nullopt;
    size = U64(b, at + kBoxHead);
    head += kLargeSize;
  } else if (size == 0) {
    size = limit - at;
  }
  // Refusing sizes below the head keeps end from falling before body, so each walk moves forward.
  // With at 100, limit 150 and size 40, body is 108 and end 140.
  if (size < head || size > limit - at) return std::nullopt;
  return Box{at + head, at + static_cast<size_t>(size)};
}

}  // namespace

std::string_view VideoClipErrorName(VideoClipError error) {
  switch (error) {
    case VideoClipError::None: return "none";
    case VideoClipError::NotMovie: return "not an ISO media file";
    case VideoClipError::NoHeader: return "no movie header";
    case VideoClipError::BadHeader: return "bad movie header";
    case VideoClipError::Truncated: return "truncated";
    case VideoClipError::Missing: return "missing";
  }
  return "unknown";
}

VideoClipResult ReadMovieClip(std::string name, Bytes bytes) {
  if (bytes.size() < kBoxHead || !Tag(bytes, 4, "ftyp")) return Fail(VideoClipError::NotMovie, name, "no ftyp box");
  for (size_t at = 0; at < bytes.size();) {
    const std::optional<Box> box = ReadBox(bytes, at, bytes.size());
    if (!box) return Fail(VideoClipError::Truncated, name, "a box runs past the end");
    if (box->isTag(bytes, at, "moov")) {
      for (size_t in = box->body; in < box->end;) {
        const std::optional<Box> child = ReadBox(bytes, in, box->end);
        if (!child) return Fail(VideoClipError::Truncated, name, "a box runs past the end of moov");
        if (child->isTag(bytes, in, "mvhd")) {
          const size_t body = child->body;
          const size_t size = child->end - body;
          // The version and flags must be present before the version byte can choose a layout.
          if (size < 4) return Fail(VideoClipError::BadHeader, name, "movie header too short");
          const std::uint8_t version = bytes[body];
          VideoClip clip;
          if (version == 0 && size >= kHeaderV0) {
            clip.timeScale = U32(bytes, body + 12);
            clip.duration = U32(bytes, body + 16);
          } else if (version == 1 && size >= kHeaderV1) {
            clip.timeScale = U32(bytes, body + 20);
            clip.duration = U64(bytes, body + 24);
          } else {
            // A version 0 or 1 header with too few bytes ends up here, as well as an unknown
            // version.
            return Fail(VideoClipError::BadHeader, name, "movie header of version " + std::to_string(version));
          }
          // A zero scale would divide by zero; the header is unusable.
          if (clip.timeScale == 0) return Fail(VideoClipError::BadHeader, name, "zero time scale");
          // 1500 units at a scale of 600 last 2.5 seconds.
          clip.length = static_cast<double>(clip.duration) / clip.timeScale;
          clip.name = std::move(name);
          return clip;
        }
        in = child->end;
      }
      // The first moov decides: boxes after it are not searched.
      return Fail(VideoClipError::NoHeader, name, "moov box without mvhd");
    }
    at = box->end;
  }
  return Fail(VideoClipError::NoHeader, name, "no moov box");
}

VideoClipResult LoadVideoClip(const BundleAsset* asset) {
  if (asset == nullptr || asset->isUnloaded()) return Fail(VideoClipError::Missing, "", "no asset");
  if (asset->type() != AssetType::Bytes) return Fail(VideoClipError::NotMovie, asset->name(), "not a bytes asset");
  return ReadMovieClip(asset->name(), asset->bytes());
}

}  // namespace Velmo::Engine

// Small ISO media files made in memory for the video tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Engine::Testing {

// Appends the highest byte first, as ISO media files store numbers: 0x01020304 becomes 01 02 03
// 04.
inline void PutBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}
inline void PutBe64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  PutBe32(out, static_cast<std::uint32_t>(v >> 32));
  PutBe32(out, static_cast<std::uint32_t>(v));
}

// The size field counts its own 8-byte head, so an empty payload gives a size of 8. The kind must
// have at least four characters, and just the first four are used.
inline std::vector<std::uint8_t> MovieBox(const char* kind, const std::vector<std::uint8_t>& payload) {
  std::vector<std::uint8_t> out;
  PutBe32(out, static_cast<std::uint32_t>(8 + payload.size()));
  out.insert(out.end(), kind, kind + 4);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// The movie header: version 0 (32-bit times) or 1 (64-bit).
inline std::vector<std::uint8_t> MovieHeader(std::uint32_t scale, std::uint64_t duration, int version = 0) {
  std::vector<std::uint8_t> body;
  // The version is the top byte of this word; the three flag bytes below it stay zero.
  PutBe32(body, static_cast<std::uint32_t>(version) << 24);
  if (version == 1) {
    PutBe64(body, 0);
    PutBe64(body, 0);
    PutBe32(body, scale);
    PutBe64(body, duration);
  } else {
    PutBe32(body, 0);
    PutBe32(body, 0);
    PutBe32(body, scale);
    // Version 0 keeps only the low 32 bits of the duration, so a longer one needs version 1.
    PutBe32(body, static_cast<std::uint32_t>(duration));
  }
  // The body is now 100 bytes for version 0 and 112 for version 1, which makes boxes of 108 and
  // 120.
  body.resize(body.size() + 80, 0);  // rate, volume, matrix, next track
  return MovieBox("mvhd", body);
}

// Joins the parts in order without changing any size field. The result can be a whole file or,
// passed to MovieBox, the children of one box.
inline std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline std::vector<std::uint8_t> FileType() {
  return MovieBox("ftyp", {'i', 's', 'o', 'm', 0, 0, 2, 0, 'i', 's', 'o', 'm'});
}

// A movie of `scale` units a second lasting `duration` units.
inline std::vector<std::uint8_t> Movie(std::uint32_t scale, std::uint64_t duration, int version = 0) {
  // The media data is 64 zero bytes, so the length can come only from the header: Movie(1000,
  // 3000) lasts 3 s.
  return Concat({FileType(), MovieBox("moov", MovieHeader(scale, duration, version)),
                 MovieBox("mdat", std::vector<std::uint8_t>(64, 0))});
}

}  // namespace Velmo::Engine::Testing

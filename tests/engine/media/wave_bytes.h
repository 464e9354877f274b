// Small WAVE files made in memory for the audio tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Engine::Testing {

inline void PutU16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// `frames` sample frames of 8-bit PCM at `rate`, with an optional chunk
// before the format.
inline std::vector<std::uint8_t> Wave(std::uint32_t rate, std::uint16_t channels, std::uint32_t frames,
                                      bool extraChunk = false) {
  std::vector<std::uint8_t> body;
  PutTag(body, "WAVE");
  if (extraChunk) {
    PutTag(body, "LIST");
    PutU32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});  // odd size, padded
  }
  PutTag(body, "fmt ");
  PutU32(body, 16);
  PutU16(body, 1);
  PutU16(body, channels);
  PutU32(body, rate);
  PutU32(body, rate * channels);
  PutU16(body, channels);
  PutU16(body, 8);
  PutTag(body, "data");
  PutU32(body, frames * channels);
  body.insert(body.end(), static_cast<size_t>(frames) * channels, 128);
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  PutU32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace Velmo::Engine::Testing

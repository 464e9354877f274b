// The WAVE header reader over any bytes: it gives a clip or an error, never
// a crash, and a clip it gives agrees with its own header.
#include <cmath>
#include <cstdint>

#include "engine/media/audio_clip.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    auto clip = Velmo::Engine::ReadWaveClip("fuzz", std::span<const std::uint8_t>(data, size));
    if (!clip) {
      VELMO_FUZZ_CHECK(!clip.message().empty());
      return;
    }
    const auto& c = **clip;
    VELMO_FUZZ_CHECK(c.sampleRate > 0 && c.channels > 0 && c.bitsPerSample > 0);
    VELMO_FUZZ_CHECK(std::isfinite(c.length) && c.length >= 0);
    VELMO_FUZZ_CHECK(c.sampleFrames * c.channels <= size);
  });
}

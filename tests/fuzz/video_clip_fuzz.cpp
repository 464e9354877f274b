// The ISO media header reader over any bytes: it gives a clip or an error,
// never a crash, and a clip it gives agrees with its own header.
#include <cmath>
#include <cstdint>

#include "engine/media/video_clip.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    auto clip = Velmo::Engine::ReadMovieClip("fuzz", std::span<const std::uint8_t>(data, size));
    if (!clip) {
      VELMO_FUZZ_CHECK(!clip.message().empty());
      return;
    }
    VELMO_FUZZ_CHECK(clip->timeScale > 0);
    VELMO_FUZZ_CHECK(std::isfinite(clip->length) && clip->length >= 0);
    VELMO_FUZZ_CHECK(clip->length == static_cast<double>(clip->duration) / clip->timeScale);
  });
}

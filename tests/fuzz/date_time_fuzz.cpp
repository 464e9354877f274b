// The server-time texts and the date texts: "yyyy-MM-dd HH:mm:ss" reads
// exactly when it names a real civil time, and then writes back as the same
// text; the server clock takes exactly the texts that read, and then shows
// that time; a timestamp of the server shows its instant.
//
// The input is the text; its first four bytes are also a timestamp.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "framework/game/game_date_time.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Engine::DateTime;
using Velmo::Engine::TimeSpan;
using Velmo::Engine::WallClock;
using Velmo::Game::GameDateTime;

// A fixed device clock, so "now" is the same before and after a reset.
const DateTime kDeviceNow = DateTime::FromCivil(2024, 2, 29, 23, 59, 58);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    WallClock::Pin(kDeviceNow);
    WallClock::SetOffsetFromUtc(TimeSpan::FromHours(9));
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto parsed = DateTime::Parse(text);
    GameDateTime::Reset(kDeviceNow);  // a known clock before the text reset
    const bool taken = GameDateTime::Reset(text);
    VELMO_FUZZ_CHECK(taken == parsed.has_value());
    if (parsed) {
      VELMO_FUZZ_CHECK_MSG(parsed->ToString() == text, parsed->ToString());
      VELMO_FUZZ_CHECK(DateTime::FromCivil(parsed->Year(), parsed->Month(), parsed->Day(), parsed->Hour(),
                                           parsed->Minute(), parsed->Second()) == *parsed);
      VELMO_FUZZ_CHECK(parsed->Date() <= *parsed && *parsed - parsed->Date() < TimeSpan::FromDays(1));
      VELMO_FUZZ_CHECK(parsed->DayOfWeek() >= 0 && parsed->DayOfWeek() <= 6);
      VELMO_FUZZ_CHECK(GameDateTime::Now() == *parsed);
      // The next day reads from its own text too.
      const DateTime next = *parsed + TimeSpan::FromDays(1);
      const auto nextText = next.ToString();
      if (next.Year() <= 9999) VELMO_FUZZ_CHECK_MSG(DateTime::Parse(nextText) == next, nextText);
    } else {
      VELMO_FUZZ_CHECK(GameDateTime::Now() == kDeviceNow);
    }

    Velmo::Fuzz::InputReader input(data, size);
    const uint32_t timestamp = input.U32();
    const DateTime instant = DateTime::FromUnixSeconds(timestamp);
    VELMO_FUZZ_CHECK(instant.ToUnixSeconds() == timestamp);
    const auto instantText = instant.ToString();
    VELMO_FUZZ_CHECK_MSG(DateTime::Parse(instantText) == instant, instantText);
    GameDateTime::Reset(timestamp);
    VELMO_FUZZ_CHECK(GameDateTime::Now() == instant + TimeSpan::FromHours(9));
  });
}

// The date reader of the event windows over any text: a moment or none,
// never a crash. A moment that reads is a real civil time (its parts in
// range), and written back in the server's "yyyy-MM-dd HH:mm:ss" form it
// reads to the same moment, through this reader and through the exact one.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "masterdata/event/event_term.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Engine::DateTime;
using Velmo::MasterData::EventTerm;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const std::string text(input.RestText());
    const std::optional<DateTime> read = EventTerm::ParseDate(text);
    if (!read) return;
    VELMO_FUZZ_CHECK_MSG(read->Millisecond() == 0, text);
    VELMO_FUZZ_CHECK_MSG(read->Year() >= 1 && read->Year() <= 9999, text);
    const std::string written = read->ToString();
    VELMO_FUZZ_CHECK_MSG(written.size() == 19, written);
    const std::optional<DateTime> back = EventTerm::ParseDate(written);
    VELMO_FUZZ_CHECK_MSG(back && *back == *read, written);
    const std::optional<DateTime> exact = DateTime::Parse(written);
    VELMO_FUZZ_CHECK_MSG(exact && *exact == *read, written);
    // The date alone reads as midnight of the same day.
    const std::optional<DateTime> day = EventTerm::ParseDate(written.substr(0, 10));
    VELMO_FUZZ_CHECK_MSG(day && *day == read->Date(), written);
  });
}

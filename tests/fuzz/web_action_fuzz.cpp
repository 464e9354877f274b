// The browser view's action reader over any request body: it never
// crashes, refuses with a reason whatever it does not take, and what it
// takes names a widget path (but for the commands that take none) and
// only text a typing, a choice or a date carries.
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/play/web_action.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    using Kind = Velmo::Cli::Play::Command::Kind;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto action = Velmo::Cli::Play::ParseWebAction(body, error);
    if (!action) {
      VELMO_FUZZ_CHECK(!error.empty());
      return;
    }
    VELMO_FUZZ_CHECK(body.size() <= Velmo::Cli::Play::kMaxWebActionBytes);
    const bool pathless = action->kind == Kind::Back || action->kind == Kind::Pause || action->kind == Kind::Resume ||
                          action->kind == Kind::Date;
    VELMO_FUZZ_CHECK(pathless || !action->path.empty());
    if (action->kind != Kind::Type && action->kind != Kind::Choose && action->kind != Kind::Date)
      VELMO_FUZZ_CHECK(action->text.empty());
  });
}

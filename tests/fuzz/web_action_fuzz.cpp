// The browser view's action reader over any request body: it never
// crashes, refuses with a reason whatever it does not take, and what it
// takes names a widget path (but for the back key) and only text a
// typing or a choice carries.
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/play/web_action.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    using Velmo::Cli::Play::WebAction;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto action = Velmo::Cli::Play::ParseWebAction(body, error);
    if (!action) {
      VELMO_FUZZ_CHECK(!error.empty());
      return;
    }
    VELMO_FUZZ_CHECK(body.size() <= Velmo::Cli::Play::kMaxWebActionBytes);
    VELMO_FUZZ_CHECK(action->kind == WebAction::Kind::Back || !action->path.empty());
    if (action->kind == WebAction::Kind::Back || action->kind == WebAction::Kind::Tap)
      VELMO_FUZZ_CHECK(action->text.empty());
  });
}

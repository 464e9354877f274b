// The link targets that mission tables write as texts, over any text and
// condition: a target or none, never a crash. A target's path is the
// lower-cased text before the first "&"; a parameter record only comes with
// a parameter part and fits its path; a number that reads is written back
// to the same number.
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "player/logic/challenge_transition.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    using namespace Velmo::Logic;
    Velmo::Fuzz::InputReader input(data, size);
    const std::string condition(input.TextUntil('\n'));
    const std::string text(input.RestText());

    if (std::optional<std::int32_t> number = ParseDecimal(condition)) {
      VELMO_FUZZ_CHECK_MSG(ParseDecimal(std::to_string(*number)) == number, condition);
    }

    const std::optional<ChallengeTransition> target = ParseTransition(text, "[:condition:]", condition);
    VELMO_FUZZ_CHECK_MSG(target.has_value() == !text.empty(), text);
    if (!target) return;
    VELMO_FUZZ_CHECK_MSG(target->path.find('&') == std::string::npos, text);
    for (char c : target->path) VELMO_FUZZ_CHECK_MSG(!std::isupper(static_cast<unsigned char>(c)), text);
    const bool hasPart = text.find('&') != std::string::npos;
    if (!hasPart) VELMO_FUZZ_CHECK_MSG(!target->param.has_value(), text);
    if (!target->param) return;
    const std::string& path = target->path;
    const size_t kind = target->param->index();
    const bool fits = (path == "memory_member" && kind == 0) || (path == "gacha_top" && kind == 1) ||
                      (path == "lesson_list" && kind == 2) || (path == "deck" && kind == 3) ||
                      (path == "friend" && kind == 4) || (path == "event/top/index" && kind == 5);
    VELMO_FUZZ_CHECK_MSG(fits, text);
  });
}

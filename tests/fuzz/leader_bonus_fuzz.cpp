// The guild leader's bonus over any benefit and any rate text (master
// constant 54): it never throws and is never below 0; a rate that is a
// plain small whole number gives exactly the benefit times it.
//
// First 8 bytes: the benefit (big-endian, two's complement); the rest: the
// rate text.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/popups/event_guild_benefit_popups.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const auto benefit = static_cast<std::int64_t>(input.U64());
    const std::string_view rate = input.RestText();
    const std::int64_t bonus = Velmo::App::GuildLeaderBonus(benefit, rate);
    VELMO_FUZZ_CHECK_MSG(bonus >= 0, std::string(rate));
    const bool digit = rate.size() == 1 && rate[0] >= '0' && rate[0] <= '9';
    if (digit && benefit >= 0 && benefit < (std::int64_t{1} << 58)) {
      VELMO_FUZZ_CHECK_MSG(bonus == benefit * (rate[0] - '0'), std::string(rate));
    }
    const auto values = Velmo::App::GuildLeaderBenefitValues(benefit, benefit, bonus);
    VELMO_FUZZ_CHECK_MSG(values.acquiredPoint >= 0, std::string(rate));
  });
}

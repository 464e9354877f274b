// What the news pages and notice texts hand the popups, over any bytes: an
// in-game link decides one place, a gacha id only when the part after the
// one "/" reads whole as a number; a notice text splits into blocks of at
// most 20 lines without trailing breaks, holding every line in order.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/popups/information_popup.h"
#include "app/popups/notation_popup.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    using Velmo::App::InformationPopup;
    using Velmo::App::NotationPopup;
    using Kind = InformationPopup::InGameLink::Kind;
    Velmo::Fuzz::InputReader input(data, size);
    const std::string from(input.TextUntil('\n'));
    const std::string text(input.RestText());

    const InformationPopup::InGameLink link = InformationPopup::ParseInGameLink(from, text);
    if (from != "mypage") VELMO_FUZZ_CHECK_MSG(link.kind == Kind::TitleStart, text);
    if (link.gachaId) {
      VELMO_FUZZ_CHECK_MSG(link.kind == Kind::GachaTop, text);
      VELMO_FUZZ_CHECK_MSG(std::count(text.begin(), text.end(), '/') == 1, text);
      const std::string id = text.substr(text.find('/') + 1);
      const std::size_t digits = id.find_first_not_of("0123456789", id.starts_with('-') ? 1 : 0);
      VELMO_FUZZ_CHECK_MSG(digits == std::string::npos && id != "-" && !id.empty(), text);
      VELMO_FUZZ_CHECK_MSG(std::stoll(id) == *link.gachaId, text);
    }

    const auto blocks = NotationPopup::SplitIntoBlocks(text);
    VELMO_FUZZ_CHECK(!blocks.empty());
    std::string joined;
    for (const std::string& block : blocks) {
      VELMO_FUZZ_CHECK_MSG(std::count(block.begin(), block.end(), '\n') < NotationPopup::kLinesPerBlock, block);
      VELMO_FUZZ_CHECK_MSG(block.empty() || block.back() != '\n', block);
      joined += block;
    }
    std::string lines = text;
    std::erase(lines, '\n');
    std::erase(joined, '\n');
    VELMO_FUZZ_CHECK_MSG(joined == lines, text);
  });
}

// What the web view shows of a page, over any bytes: never a crash, no tag
// survives (no "<" in the result unless the page wrote "&lt;"), the text
// stays within its limit, holds no empty or untrimmed line, and the title
// is one line.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/web/web_page_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Engine::WebPageText;

bool LinesAreTrimmed(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (line.empty() || line.front() == ' ' || line.back() == ' ') return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const WebPageText page = WebPageText::Read(html);
    VELMO_FUZZ_CHECK(page.text.size() <= WebPageText::kMaxShownText);
    VELMO_FUZZ_CHECK(page.title.size() <= WebPageText::kMaxShownText);
    VELMO_FUZZ_CHECK(page.title.find('\n') == std::string::npos);
    if (!page.text.empty()) VELMO_FUZZ_CHECK(LinesAreTrimmed(page.text));
    if (html.find("&lt;") == std::string_view::npos) {
      VELMO_FUZZ_CHECK(page.text.find('<') == std::string::npos);
      VELMO_FUZZ_CHECK(page.title.find('<') == std::string::npos);
    }
  });
}

// The diamond history's reason fill over any JSON text. It never fails on
// input; a text without placeholders comes back unchanged whatever the
// JSON, and anything but a readable JSON object changes no text.
//
// The input is the JSON text, a zero byte, and the reason text.
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "pages/shop/shop/currency_history_rules.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string_view json = input.substr(0, split);
  const std::string text(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));
  const std::string filled = Velmo::Pages::Shop::FillJsonPlaceholders(text, json);
  if (text.find("[:") == std::string::npos) VELMO_FUZZ_CHECK(filled == text);
  boost::system::error_code error;
  const boost::json::value parsed = boost::json::parse(json, error);
  if (error || !parsed.is_object()) VELMO_FUZZ_CHECK(filled == text);
  return 0;
}

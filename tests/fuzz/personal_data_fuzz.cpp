// The log redaction over any body: a JSON text comes back as JSON with
// every personal field's value left out (and leaving it out again changes
// nothing); any other text is not shown at all.
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "framework/debug/personal_data.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace json = boost::json;
namespace Personal = Velmo::Debug::PersonalData;

bool NothingPersonal(const json::value& value) {
  if (const json::object* object = value.if_object()) {
    for (const auto& [key, member] : *object) {
      const bool leftOut = member.is_string() && std::string_view(member.get_string()) == Personal::kLeftOut;
      if (Personal::IsPersonalField(key) ? !leftOut : !NothingPersonal(member)) return false;
    }
  } else if (const json::array* array = value.if_array()) {
    for (const json::value& element : *array) {
      if (!NothingPersonal(element)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shown = Personal::RedactedText(text);
    boost::system::error_code ec;
    const json::value original = json::parse(text, ec);
    if (ec) {
      VELMO_FUZZ_CHECK(shown == "(" + std::to_string(size) + " bytes, not JSON)");
      return;
    }
    const json::value redacted = json::parse(shown);
    VELMO_FUZZ_CHECK(NothingPersonal(redacted));
    VELMO_FUZZ_CHECK(Personal::RedactedText(shown) == shown);
    (void)original;
  });
}

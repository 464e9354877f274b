// Base64 over any input. Decoding any text either fails or gives bytes
// whose encoding is that same text (only the canonical encoding reads), so
// it decodes back to the same bytes; encoding any bytes gives a canonical
// text of the alphabet that decodes back to them.
//
// First byte: bit 0 set, the rest is bytes to encode; otherwise the rest is
// a text to decode.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/base64.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Engine::Base64Decode;
using Velmo::Engine::Base64Encode;
using Velmo::Engine::Bytes;

void CheckEncoding(const Bytes& bytes) {
  const std::string text = Base64Encode(bytes);
  VELMO_FUZZ_CHECK_MSG(text.size() == (bytes.size() + 2) / 3 * 4, text);
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  VELMO_FUZZ_CHECK_MSG(text.find_first_not_of(kAlphabet) == std::string::npos, text);
  const auto back = Base64Decode(text);
  VELMO_FUZZ_CHECK_MSG(back.ok(), text);
  VELMO_FUZZ_CHECK_MSG(*back == bytes, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t mode = input.Byte();
    if ((mode & 1) != 0) {
      const auto rest = input.Rest();
      return CheckEncoding(Bytes(rest.begin(), rest.end()));
    }
    const std::string_view text = input.RestText();
    const auto decoded = Base64Decode(text);
    if (!decoded.ok()) return;
    VELMO_FUZZ_CHECK_MSG(Base64Encode(*decoded) == text, text);
    CheckEncoding(*decoded);
  });
}

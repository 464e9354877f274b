#include "engine/crypto/guid.h"

#include "engine/crypto/random.h"

namespace Velmo::Engine {

CryptoResult<Guid> Guid::NewGuid() {
  std::array<uint8_t, 16> bytes{};
  if (!FillRandom(bytes)) {
    return CryptoResult<Guid>::Fail(CryptoError::RandomFailure, "the random generator failed");
  }
  // RFC 4122: version 4 in the high nibble of byte 6, variant 10xx in the
  // high bits of byte 8. The text is written in byte order, so these show
  // as the 13th digit "4" and the 17th digit 8, 9, a or b.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  return Guid(bytes);
}

std::string Guid::ToString(GuidFormat format) const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes_.size(); ++i) {
    if (format == GuidFormat::D && (i == 4 || i == 6 || i == 8 || i == 10)) {
      text += '-';
    }
    text += kDigits[bytes_[i] >> 4];
    text += kDigits[bytes_[i] & 0x0F];
  }
  return text;
}

CryptoResult<std::string> NewGuidString(GuidFormat format) {
  auto guid = Guid::NewGuid();
  if (!guid) return guid.failure();
  return guid->ToString(format);
}

}  // namespace Velmo::Engine

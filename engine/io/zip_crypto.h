// The zip format's traditional password scheme (three rolling keys over a
// CRC-32 table) and raw deflate, for protected entries. The system's zip
// library is built without working support for the scheme, so protected
// entries pass through it as raw bytes and are sealed and opened here.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/io/io_result.h"

namespace Velmo::Engine::ZipCrypto {

class Keys {
 public:
  explicit Keys(std::string_view password);
  uint8_t Decrypt(uint8_t cipher);
  uint8_t Encrypt(uint8_t plain);

 private:
  uint8_t Stream() const;
  void Update(uint8_t plain);
  uint32_t key0_ = 0x12345678;
  uint32_t key1_ = 0x23456789;
  uint32_t key2_ = 0x34567890;
};

constexpr size_t kHeaderSize = 12;

// The 12-byte header (ten random bytes, then the two high bytes of
// `checkValue`) followed by the sealed data.
std::vector<uint8_t> Seal(std::span<const uint8_t> data, std::string_view password, uint32_t checkValue);

// Opens sealed bytes; `checkByte` is what the last header byte must be
// (the high byte of the CRC, or of the DOS time for entries that carry a
// data descriptor). A mismatch means a wrong password.
IoResult<std::vector<uint8_t>> Open(std::span<const uint8_t> sealed, std::string_view password, uint8_t checkByte);

std::vector<uint8_t> DeflateRaw(std::span<const uint8_t> data, int level);
// Inflates to exactly `expectedSize` bytes; anything else is a failure.
IoResult<std::vector<uint8_t>> InflateRaw(std::span<const uint8_t> data, uint64_t expectedSize);

uint32_t Crc32(std::span<const uint8_t> data);

}  // namespace Velmo::Engine::ZipCrypto

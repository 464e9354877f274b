/*
 * Holds the checksum and the little-endian reading and writing primitives of the bundle format.
 * Every read goes through Take, which does the bounds check and moves the position; the writer
 * builds its wider integers from U8, low byte first, so both sides agree on any host.
 */
#include "engine/io/asset_bundle_format.h"

#include <zlib.h>

#include <limits>

namespace Velmo::Engine::BundleFormat {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  uLong crc = ::crc32(0L, Z_NULL, 0);
  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  // zlib takes a 32-bit length per call.
  while (left > 0) {
    const uInt chunk = static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
    crc = ::crc32(crc, data, chunk);
    data += chunk;
    left -= chunk;
  }
  return static_cast<std::uint32_t>(crc);
}

bool ByteReader::Take(std::size_t count, const std::uint8_t*& out) {
  // at_ never exceeds the size, so the subtraction cannot wrap. With 10 bytes and at_ at 8, a
  // request for 4 compares 4 > 2 and fails; from then on even a 1-byte read fails.
  if (failed_ || count > bytes_.size() - at_) {
    failed_ = true;
    return false;
  }
  out = bytes_.data() + at_;
  at_ += count;
  return true;
}

bool ByteReader::U8(std::uint8_t& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(1, p)) return false;
  out = p[0];
  return true;
}

bool ByteReader::U16(std::uint16_t& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(2, p)) return false;
  out = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
  return true;
}

bool ByteReader::U32(std::uint32_t& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(4, p)) return false;
  out = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  return true;
}

bool ByteReader::U64(std::uint64_t& out) {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  // If only the low half is present, out stays untouched and the reader is failed.
  if (!U32(low) || !U32(high)) return false;
  out = static_cast<std::uint64_t>(low) | (static_cast<std::uint64_t>(high) << 32);
  return true;
}

bool ByteReader::Text(std::size_t length, std::string_view& out) {
  const std::uint8_t* p = nullptr;
  if (!Take(length, p)) return false;
  // The view points into the reader's bytes and has no terminating zero; it is valid only as long
  // as they are.
  out = std::string_view(reinterpret_cast<const char*>(p), length);
  return true;
}

bool ByteReader::Skip(std::size_t count) {
  const std::uint8_t* p = nullptr;
  return Take(count, p);
}

void ByteWriter::U16(std::uint16_t value) {
  U8(static_cast<std::uint8_t>(value));
  U8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
  // Low half first: 0x01020304 is stored as 04 03 02 01.
  U16(static_cast<std::uint16_t>(value));
  U16(static_cast<std::uint16_t>(value >> 16));
}

void ByteWriter::U64(std::uint64_t value) {
  U32(static_cast<std::uint32_t>(value));
  U32(static_cast<std::uint32_t>(value >> 32));
}

void ByteWriter::Append(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

}  // namespace Velmo::Engine::BundleFormat

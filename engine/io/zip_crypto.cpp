/*
 * Encrypts and decrypts zip entry data, and packs and unpacks raw deflate. Both directions of the
 * cipher run on Keys, which takes in the password, then gives one keystream byte per data byte and
 * moves on by the plain byte. Seal and Open each run a single Keys over the header and then the
 * data, so that order is part of the result.
 */
#include "engine/io/zip_crypto.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <random>

namespace Velmo::Engine::ZipCrypto {
namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // For n = 128 seven plain shifts bring c down to 1 and the eighth yields 0xEDB88320, which
    // becomes table[128].
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// The bare table step, without the inversions zlib's crc32 applies before and after, so it cannot
// stand in for Crc32 below.
constexpr uint32_t CrcStep(uint32_t crc, uint8_t byte) { return kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8); }

}  // namespace

Keys::Keys(std::string_view password) {
  for (char c : password) Update(static_cast<uint8_t>(c));
}

void Keys::Update(uint8_t plain) {
  // Order matters: key1_ takes the low byte of the new key0_, and key2_ the top byte of the new
  // key1_.
  key0_ = CrcStep(key0_, plain);
  key1_ = (key1_ + (key0_ & 0xFF)) * 134775813u + 1;
  key2_ = CrcStep(key2_, static_cast<uint8_t>(key1_ >> 24));
}

uint8_t Keys::Stream() const {
  // At most 16 bits, so the product below fits in 32. A key2_ of 0x34567890 gives temp 0x7892, a
  // product ending in 0xABD6 and the stream byte 0xAB.
  const uint32_t temp = (key2_ | 2) & 0xFFFF;
  return static_cast<uint8_t>((temp * (temp ^ 1)) >> 8);
}

uint8_t Keys::Decrypt(uint8_t cipher) {
  const uint8_t plain = cipher ^ Stream();
  Update(plain);
  return plain;
}

uint8_t Keys::Encrypt(uint8_t plain) {
  const uint8_t cipher = plain ^ Stream();
  Update(plain);
  return cipher;
}

std::vector<uint8_t> Seal(std::span<const uint8_t> data, std::string_view password, uint32_t checkValue) {
  std::array<uint8_t, kHeaderSize> header{};
  std::random_device random;
  for (size_t i = 0; i < kHeaderSize - 2; ++i) header[i] = static_cast<uint8_t>(random());
  // A checkValue of 0xA1B2C3D4 puts 0xB2 here and 0xA1 in the last byte, the one Open compares.
  header[10] = static_cast<uint8_t>(checkValue >> 16);
  header[11] = static_cast<uint8_t>(checkValue >> 24);

  Keys keys(password);
  std::vector<uint8_t> out;
  out.reserve(kHeaderSize + data.size());
  for (uint8_t b : header) out.push_back(keys.Encrypt(b));
  for (uint8_t b : data) out.push_back(keys.Encrypt(b));
  return out;
}

IoResult<std::vector<uint8_t>> Open(std::span<const uint8_t> sealed, std::string_view password, uint8_t checkByte) {
  if (sealed.size() < kHeaderSize)
    return IoFailure{IoError::CorruptArchive, "Protected entry is shorter than its header"};
  Keys keys(password);
  uint8_t last = 0;
  // Only the last byte is compared, but all twelve must be decrypted to bring the keys to where
  // the data starts. A match is one byte wide, so a wrong password can also meet it by chance.
  for (size_t i = 0; i < kHeaderSize; ++i) last = keys.Decrypt(sealed[i]);
  if (last != checkByte) return IoFailure{IoError::WrongPassword, "Wrong password"};
  std::vector<uint8_t> out;
  out.reserve(sealed.size() - kHeaderSize);
  for (size_t i = kHeaderSize; i < sealed.size(); ++i) out.push_back(keys.Decrypt(sealed[i]));
  return out;
}

std::vector<uint8_t> DeflateRaw(std::span<const uint8_t> data, int level) {
  z_stream stream{};
  // Negative window bits select a bare deflate stream, with no zlib header or checksum; InflateRaw
  // has to use the same setting.
  deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  // deflateBound leaves room for the whole stream, so one call finishes it.
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

IoResult<std::vector<uint8_t>> InflateRaw(std::span<const uint8_t> data, uint64_t expectedSize) {
  auto damaged = [](const char* what) {
    return IoFailure{IoError::CorruptArchive, std::string("Damaged entry data: ") + what};
  };
  if (data.size() > UINT_MAX || expectedSize > UINT_MAX) return damaged("entry too large");
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return damaged("inflate cannot start");
  // A declared size is only grown into, never reserved whole up front.
  std::vector<uint8_t> out(static_cast<size_t>(std::min<uint64_t>(expectedSize, 1u << 20)));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  int rc = Z_OK;
  for (;;) {
    if (stream.total_out == out.size()) {
      if (out.size() >= expectedSize) {
        // Full: the stream must end here without producing more.
        uint8_t probe = 0;
        stream.next_out = &probe;
        stream.avail_out = 1;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc == Z_STREAM_END && stream.avail_out == 1) break;
        inflateEnd(&stream);
        return damaged(stream.avail_out == 0 ? "longer than declared" : "does not inflate");
      }
      out.resize(static_cast<size_t>(std::min<uint64_t>(expectedSize, out.size() * 2 + 1)));
    }
    stream.next_out = out.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
    rc = inflate(&stream, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) break;
    // Input that ends too early also lands here: a call that can make no progress returns
    // Z_BUF_ERROR, so the loop cannot spin.
    if (rc != Z_OK) {
      inflateEnd(&stream);
      return damaged("does not inflate");
    }
  }
  const uint64_t produced = stream.total_out;
  inflateEnd(&stream);
  if (produced != expectedSize) return damaged("shorter than declared");
  out.resize(static_cast<size_t>(produced));
  return out;
}

uint32_t Crc32(std::span<const uint8_t> data) { return static_cast<uint32_t>(crc32_z(0L, data.data(), data.size())); }

}  // namespace Velmo::Engine::ZipCrypto

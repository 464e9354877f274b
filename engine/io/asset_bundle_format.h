// The byte layout of our bundle files, shared by the reader (AssetBundle)
// and the writer (AssetBundleWriter). docs/architecture/engine.md ("The
// bundle store") describes it in prose. All integers are little-endian.
//
//   header (24 bytes)
//     0  magic "VLMB"
//     4  u16 format version (1)
//     6  u16 flags (0)
//     8  u32 asset count
//    12  u32 index size in bytes
//    16  u32 CRC-32 of the index bytes
//    20  u32 reserved (0)
//   index (index size bytes), one entry per asset, in file order
//     u8 asset type, u8 reserved, u16 name length,
//     u64 payload offset (from the start of the file), u64 payload size,
//     name bytes (UTF-8)
//   payloads, anywhere after the index, within the file; a sprite's payload
//     is u32 width, u32 height (1 to 16384 each), then the encoded picture
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Velmo::Engine::BundleFormat {

inline constexpr std::string_view kMagic = "VLMB";
inline constexpr std::uint16_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 24;
inline constexpr std::size_t kIndexEntryFixedSize = 20;
// Manifest payloads start with their own tag, so a manifest taken for
// another asset kind (or the reverse) cannot be misread.
inline constexpr std::string_view kManifestMagic = "VLMM";

// CRC-32 (the zip polynomial), over the index only: it catches a damaged or
// foreign file cheaply. Payload integrity is the download's validation hash.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// Bounds-checked little-endian reading; every read past the end fails and
// leaves the reader failed for good.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool U8(std::uint8_t& out);
  bool U16(std::uint16_t& out);
  bool U32(std::uint32_t& out);
  bool U64(std::uint64_t& out);
  bool Text(std::size_t length, std::string_view& out);
  bool Skip(std::size_t count);

  std::size_t position() const { return at_; }
  std::size_t remaining() const { return failed_ ? 0 : bytes_.size() - at_; }
  bool failed() const { return failed_; }

 private:
  bool Take(std::size_t count, const std::uint8_t*& out);

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

class ByteWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  void U64(std::uint64_t value);
  void Append(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void Append(std::string_view text);

  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace Velmo::Engine::BundleFormat

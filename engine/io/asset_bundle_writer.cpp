/*
 * Queues named payloads in memory, then lays them out as one bundle: header, index, payloads. The
 * typed variants turn their input into payload bytes and end in Add, which checks nothing. Build
 * checks names and sprite sizes, and must know the index size before it writes, since payload
 * offsets depend on it. It leaves the queue unchanged.
 */
#include "engine/io/asset_bundle_writer.h"

#include <unordered_set>

#include "engine/io/asset_bundle_format.h"

namespace Velmo::Engine {

void AssetBundleWriter::Add(std::string name, AssetType type, std::vector<std::uint8_t> payload) {
  items_.push_back({std::move(name), type, std::move(payload)});
}

void AssetBundleWriter::AddText(std::string name, std::string_view text) {
  Add(std::move(name), AssetType::Text, std::vector<std::uint8_t>(text.begin(), text.end()));
}

void AssetBundleWriter::AddBytes(std::string name, std::span<const std::uint8_t> bytes) {
  Add(std::move(name), AssetType::Bytes, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void AssetBundleWriter::AddSerialized(std::string name, std::string_view typeName, std::string_view json) {
  Add(std::move(name), AssetType::Serialized, SerializedAsset::Encode(typeName, json));
}

void AssetBundleWriter::AddSprite(std::string name, std::uint32_t width, std::uint32_t height,
                                  std::span<const std::uint8_t> picture) {
  Add(std::move(name), AssetType::Sprite, SpriteAsset::Encode(width, height, picture));
}

IoStatus AssetBundleWriter::AddManifest(std::string name, const ManifestData& manifest) {
  IoResult<std::vector<std::uint8_t>> payload = manifest.Encode();
  // Returning before Add leaves the queue as it was when the manifest cannot be encoded.
  if (!payload) return payload.status();
  Add(std::move(name), AssetType::Manifest, std::move(*payload));
  return IoStatus::Ok();
}

IoResult<std::vector<std::uint8_t>> AssetBundleWriter::Build() const {
  using namespace BundleFormat;
  std::unordered_set<std::string_view> names;
  std::uint64_t indexSize = 0;
  for (const Item& item : items_) {
    if (item.name.empty() || item.name.size() > 0xFFFF || !names.insert(item.name).second) {
      return IoFailure{IoError::InvalidArgument, "empty, overlong or repeated asset name: " + item.name};
    }
    if (item.type == AssetType::Sprite && !SpriteAsset::Check(item.payload).empty()) {
      return IoFailure{IoError::InvalidArgument, "sprite " + item.name + ": " + SpriteAsset::Check(item.payload)};
    }
    indexSize += kIndexEntryFixedSize + item.name.size();
  }
  // Each entry adds at least one name byte, so this limit also keeps the asset count within its
  // u32 field.
  if (indexSize > 0xFFFFFFFFu) return IoFailure{IoError::InvalidArgument, "index too large"};

  ByteWriter index;
  // Offsets count from the start of the file, and payloads follow in index order without padding:
  // after a 3-byte payload at offset 100, the next starts at 103.
  std::uint64_t offset = kHeaderSize + indexSize;
  for (const Item& item : items_) {
    index.U8(static_cast<std::uint8_t>(item.type));
    index.U8(0);
    index.U16(static_cast<std::uint16_t>(item.name.size()));
    index.U64(offset);
    index.U64(item.payload.size());
    index.Append(item.name);
    offset += item.payload.size();
  }

  ByteWriter file;
  file.bytes().reserve(static_cast<std::size_t>(offset));
  file.Append(kMagic);
  file.U16(kVersion);
  file.U16(0);
  file.U32(static_cast<std::uint32_t>(items_.size()));
  file.U32(static_cast<std::uint32_t>(indexSize));
  // The checksum covers the index only, not the header or the payloads.
  file.U32(Crc32(index.bytes()));
  file.U32(0);
  file.Append(index.bytes());
  for (const Item& item : items_) file.Append(item.payload);
  return std::move(file.bytes());
}

}  // namespace Velmo::Engine

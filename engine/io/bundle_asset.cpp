/*
 * Builds typed assets over the bytes of a loaded bundle, and encodes the payloads they are read
 * from. Each Create parses the leading fields and gives nullptr if they do not fit; the asset then
 * holds the shared buffer, so its views stay valid. Release ends that hold, after which the
 * accessors read as empty or 0.
 */
#include "engine/io/bundle_asset.h"

#include "engine/io/asset_bundle_format.h"

namespace Velmo::Engine {

std::string_view AssetTypeName(AssetType type) {
  switch (type) {
    case AssetType::Text: return "TextAsset";
    case AssetType::Bytes: return "BytesAsset";
    case AssetType::Manifest: return "AssetBundleManifest";
    case AssetType::Serialized: return "SerializedAsset";
    case AssetType::Sprite: return "Sprite";
  }
  return "Unknown";
}

// Accepts 1 to 4 and 6, so 0, 5 and everything from 7 up are refused.
bool IsKnownAssetType(std::uint8_t value) {
  return (value >= 1 && value <= 4) || value == static_cast<std::uint8_t>(AssetType::Sprite);
}

void BundleAsset::Release() {
  if (unloaded_) return;
  // Set first, so a repeated call does nothing and OnRelease already sees the asset as unloaded.
  // The buffer goes last because the payload view may point into it.
  unloaded_ = true;
  OnRelease();
  payload_ = {};
  buffer_.reset();
}

std::shared_ptr<SerializedAsset> SerializedAsset::Create(std::string name, BundleBuffer buffer,
                                                         std::span<const std::uint8_t> payload) {
  BundleFormat::ByteReader reader(payload);
  std::uint16_t length = 0;
  std::string_view typeName;
  if (!reader.U16(length) || !reader.Text(length, typeName)) return nullptr;
  std::shared_ptr<SerializedAsset> asset(new SerializedAsset(std::move(name), std::move(buffer), payload));
  asset->typeName_ = typeName;
  // The record is whatever follows the name and may be empty. With the type name "Item", bytes 0-1
  // hold the length 4, bytes 2-5 the name, and the JSON starts at byte 6.
  asset->json_ = std::string_view(reinterpret_cast<const char*>(payload.data()) + reader.position(),
                                  payload.size() - reader.position());
  return asset;
}

std::vector<std::uint8_t> SerializedAsset::Encode(std::string_view typeName, std::string_view json) {
  BundleFormat::ByteWriter writer;
  writer.U16(static_cast<std::uint16_t>(typeName.size()));
  writer.Append(typeName.substr(0, 0xFFFF));
  writer.Append(json);
  return std::move(writer.bytes());
}

// Looks at the two size fields only, so an 8-byte payload with no picture passes. A side of 16384
// is accepted, 16385 is not.
std::string SpriteAsset::Check(std::span<const std::uint8_t> payload) {
  BundleFormat::ByteReader reader(payload);
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  if (!reader.U32(width) || !reader.U32(height)) return "shorter than its size fields";
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    return "size " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
  }
  return {};
}

std::shared_ptr<SpriteAsset> SpriteAsset::Create(std::string name, BundleBuffer buffer,
                                                 std::span<const std::uint8_t> payload) {
  if (!Check(payload).empty()) return nullptr;
  BundleFormat::ByteReader reader(payload);
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  // These reads cannot fail, since Check has just read the same fields; its limit also keeps both
  // casts to int in range.
  reader.U32(width);
  reader.U32(height);
  std::shared_ptr<SpriteAsset> asset(new SpriteAsset(std::move(name), std::move(buffer), payload));
  asset->width_ = static_cast<int>(width);
  asset->height_ = static_cast<int>(height);
  return asset;
}

std::vector<std::uint8_t> SpriteAsset::Encode(std::uint32_t width, std::uint32_t height,
                                              std::span<const std::uint8_t> picture) {
  BundleFormat::ByteWriter writer;
  writer.U32(width);
  writer.U32(height);
  writer.Append(picture);
  return std::move(writer.bytes());
}

}  // namespace Velmo::Engine

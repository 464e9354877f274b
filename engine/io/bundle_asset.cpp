#include "engine/io/bundle_asset.h"

#include "engine/io/asset_bundle_format.h"

namespace Velmo::Engine {

std::string_view AssetTypeName(AssetType type) {
  switch (type) {
    case AssetType::Text: return "TextAsset";
    case AssetType::Bytes: return "BytesAsset";
    case AssetType::Manifest: return "AssetBundleManifest";
    case AssetType::Serialized: return "SerializedAsset";
  }
  return "Unknown";
}

bool IsKnownAssetType(std::uint8_t value) { return value >= 1 && value <= 4; }

void BundleAsset::Release() {
  if (unloaded_) return;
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

}  // namespace Velmo::Engine

// Writes bundle files in the layout of asset_bundle_format.h: the fixture
// builder, the tests and the benchmarks make their bundles with it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/asset_bundle_manifest.h"
#include "engine/io/bundle_asset.h"
#include "engine/io/io_result.h"

namespace Velmo::Engine {

class AssetBundleWriter {
 public:
  void Add(std::string name, AssetType type, std::vector<std::uint8_t> payload);
  void AddText(std::string name, std::string_view text);
  void AddBytes(std::string name, std::span<const std::uint8_t> bytes);
  void AddSerialized(std::string name, std::string_view typeName, std::string_view json);
  // A picture named `name` (the sprite's name) of that pixel size.
  void AddSprite(std::string name, std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> picture);
  // Fails on empty or repeated names in the manifest.
  IoStatus AddManifest(std::string name, const ManifestData& manifest);

  // Empty or repeated names, names over 65535 bytes and sprites whose size
  // the reader would refuse are an error.
  IoResult<std::vector<std::uint8_t>> Build() const;

 private:
  struct Item {
    std::string name;
    AssetType type;
    std::vector<std::uint8_t> payload;
  };
  std::vector<Item> items_;
};

}  // namespace Velmo::Engine

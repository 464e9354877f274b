// The bundle reader and the manifest reader over any bytes: a bundle or an
// error, never a crash. Every name a bundle lists is in it and loads as
// exactly one asset type (or, for a payload its type cannot hold, fails
// cleanly); the assets that load, written again by the bundle writer, read
// back with the same names, types and bytes. A manifest payload that reads
// encodes to a payload that reads back to the same encoding, and a bundle
// holding it lists the same bundles.
//
// First byte: bit 0 set, the rest is a manifest payload; otherwise the rest
// is a bundle file.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/asset_bundle.h"
#include "engine/io/asset_bundle_manifest.h"
#include "engine/io/asset_bundle_writer.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Engine::AssetBundle;
using Velmo::Engine::AssetBundleManifest;
using Velmo::Engine::AssetBundleWriter;
using Velmo::Engine::AssetType;
using Velmo::Engine::ManifestData;

constexpr std::array kTypes = {AssetType::Text, AssetType::Bytes, AssetType::Manifest, AssetType::Serialized,
                               AssetType::Sprite};

struct Loaded {
  std::string name;
  AssetType type;
  std::vector<uint8_t> bytes;
  bool operator==(const Loaded&) const = default;
};

// Every listed asset of `bundle` that loads, in the listed order.
std::vector<Loaded> LoadEvery(AssetBundle& bundle) {
  std::vector<Loaded> loaded;
  for (const std::string& name : bundle.GetAllAssetNames()) {
    VELMO_FUZZ_CHECK_MSG(bundle.Contains(name), name);
    int types = 0;
    for (const AssetType type : kTypes) {
      const auto asset = bundle.LoadAsset(name, type);
      if (!asset) continue;
      ++types;
      VELMO_FUZZ_CHECK_MSG(asset->name() == name, name);
      VELMO_FUZZ_CHECK_MSG(asset->type() == type, name);
      loaded.push_back({name, type, std::vector<uint8_t>(asset->bytes().begin(), asset->bytes().end())});
    }
    VELMO_FUZZ_CHECK_MSG(types <= 1, name);
  }
  return loaded;
}

void CheckBundle(AssetBundle& bundle) {
  const std::vector<Loaded> loaded = LoadEvery(bundle);
  AssetBundleWriter writer;
  for (const Loaded& asset : loaded) writer.Add(asset.name, asset.type, asset.bytes);
  const auto file = writer.Build();
  VELMO_FUZZ_CHECK_MSG(file.ok(), file.message());
  const auto back = AssetBundle::LoadFromMemory(*file);
  VELMO_FUZZ_CHECK_MSG(back.ok(), back.message());
  VELMO_FUZZ_CHECK(LoadEvery(**back) == loaded);
}

void CheckManifest(const ManifestData& manifest) {
  const auto encoded = manifest.Encode();
  VELMO_FUZZ_CHECK_MSG(encoded.ok(), encoded.message());
  const auto again = ManifestData::Parse(*encoded);
  VELMO_FUZZ_CHECK_MSG(again.ok(), again.message());
  const auto reencoded = again->Encode();
  VELMO_FUZZ_CHECK(reencoded.ok() && *reencoded == *encoded);

  AssetBundleWriter writer;
  const auto added = writer.AddManifest("assetbundlemanifest", manifest);
  if (!added.ok()) return;  // empty or repeated names: the writer refuses them
  const auto file = writer.Build();
  VELMO_FUZZ_CHECK_MSG(file.ok(), file.message());
  const auto bundle = AssetBundle::LoadFromMemory(*file);
  VELMO_FUZZ_CHECK_MSG(bundle.ok(), bundle.message());
  const auto asset = (*bundle)->LoadAsset<AssetBundleManifest>("assetbundlemanifest");
  VELMO_FUZZ_CHECK(asset != nullptr);
  std::vector<std::string> names;
  for (const auto& entry : manifest.bundles) names.push_back(entry.name);
  VELMO_FUZZ_CHECK(asset->GetAllAssetBundles() == names);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t mode = input.Byte();
    const auto rest = input.Rest();
    if ((mode & 1) != 0) {
      const auto manifest = ManifestData::Parse(rest);
      if (!manifest.ok()) {
        VELMO_FUZZ_CHECK(!manifest.message().empty());
        return;
      }
      return CheckManifest(*manifest);
    }
    const auto bundle = AssetBundle::LoadFromMemory(rest);
    if (!bundle.ok()) {
      VELMO_FUZZ_CHECK(!bundle.message().empty());
      return;
    }
    CheckBundle(**bundle);
  });
}

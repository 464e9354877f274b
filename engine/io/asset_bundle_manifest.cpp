/*
 * Converts a manifest, the list of bundles with their variant flags and dependencies, between its
 * byte form and ManifestData, and answers queries from the parsed data. Parse and Encode mirror
 * each other field by field, so a change to one needs the same change in the other. Create parses
 * first and builds the asset only on success; the asset then looks bundles up through a map from
 * name to position.
 */
#include "engine/io/asset_bundle_manifest.h"

#include <unordered_set>

#include "engine/io/asset_bundle_format.h"

namespace Velmo::Engine {

namespace {

IoFailure Corrupt(const std::string& what) { return IoFailure{IoError::CorruptArchive, "Not a manifest: " + what}; }

}  // namespace

IoResult<ManifestData> ManifestData::Parse(std::span<const std::uint8_t> payload) {
  using namespace BundleFormat;
  ByteReader reader(payload);
  std::string_view magic;
  std::uint32_t count = 0;
  if (!reader.Text(kManifestMagic.size(), magic) || magic != kManifestMagic) return Corrupt("wrong magic");
  if (!reader.U32(count)) return Corrupt("cut short");
  // A bundle entry takes at least seven bytes.
  if (count > reader.remaining() / 7) return Corrupt("bundle count larger than the payload");

  ManifestData data;
  data.bundles.reserve(count);
  // These views point into the payload, so the duplicate check copies no names.
  std::unordered_set<std::string_view> names;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint16_t nameLength = 0;
    std::string_view name;
    std::uint8_t flags = 0;
    std::uint32_t depCount = 0;
    if (!reader.U16(nameLength) || !reader.Text(nameLength, name) || !reader.U8(flags) || !reader.U32(depCount)) {
      return Corrupt("bundle entry " + std::to_string(i) + " is cut short");
    }
    if (name.empty() || !names.insert(name).second) return Corrupt("empty or repeated bundle name");
    // A dependency takes at least its two length bytes.
    if (depCount > reader.remaining() / 2) return Corrupt("dependency count larger than the payload");
    // Only the lowest flag bit is read; the others are ignored.
    ManifestBundle bundle{std::string(name), (flags & 1) != 0, {}};
    bundle.dependencies.reserve(depCount);
    for (std::uint32_t d = 0; d < depCount; ++d) {
      std::uint16_t depLength = 0;
      std::string_view dep;
      if (!reader.U16(depLength) || !reader.Text(depLength, dep) || dep.empty()) {
        return Corrupt("a dependency of " + bundle.name + " is cut short or empty");
      }
      // A dependency is not required to appear in the bundle list itself, and repeats are kept.
      bundle.dependencies.emplace_back(dep);
    }
    data.bundles.push_back(std::move(bundle));
  }
  if (reader.remaining() != 0) return Corrupt("trailing bytes");
  return data;
}

IoResult<std::vector<std::uint8_t>> ManifestData::Encode() const {
  std::unordered_set<std::string_view> names;
  BundleFormat::ByteWriter writer;
  writer.Append(BundleFormat::kManifestMagic);
  writer.U32(static_cast<std::uint32_t>(bundles.size()));
  for (const ManifestBundle& bundle : bundles) {
    // The length goes into a U16, so 65535 bytes is the longest name that can be written. Insert
    // both records the name and detects a repeat.
    if (bundle.name.empty() || bundle.name.size() > 0xFFFF || !names.insert(bundle.name).second) {
      return IoFailure{IoError::InvalidArgument, "empty, overlong or repeated bundle name: " + bundle.name};
    }
    writer.U16(static_cast<std::uint16_t>(bundle.name.size()));
    writer.Append(bundle.name);
    writer.U8(bundle.hasVariant ? 1 : 0);
    writer.U32(static_cast<std::uint32_t>(bundle.dependencies.size()));
    for (const std::string& dep : bundle.dependencies) {
      if (dep.empty() || dep.size() > 0xFFFF) {
        return IoFailure{IoError::InvalidArgument, "empty or overlong dependency of " + bundle.name};
      }
      writer.U16(static_cast<std::uint16_t>(dep.size()));
      writer.Append(dep);
    }
  }
  // bytes() returns a reference to the writer's member, so without the move the whole buffer would
  // be copied.
  return std::move(writer.bytes());
}

IoResult<std::shared_ptr<AssetBundleManifest>> AssetBundleManifest::Create(std::string name, BundleBuffer buffer,
                                                                           std::span<const std::uint8_t> payload) {
  IoResult<ManifestData> data = ManifestData::Parse(payload);
  if (!data) return data.failure();
  return std::shared_ptr<AssetBundleManifest>(
      new AssetBundleManifest(std::move(name), std::move(buffer), payload, std::move(*data)));
}

AssetBundleManifest::AssetBundleManifest(std::string name, BundleBuffer buffer, std::span<const std::uint8_t> payload,
                                         ManifestData data)
    : BundleAsset(std::move(name), AssetType::Manifest, std::move(buffer), payload), data_(std::move(data)) {
  // Must read data_, since the data parameter has already been moved from. Positions in byName_
  // stay right because the list does not change until OnRelease.
  for (std::size_t i = 0; i < data_.bundles.size(); ++i) byName_.emplace(data_.bundles[i].name, i);
}

// Both are cleared together: a name left in byName_ would index into an empty list. Afterwards the
// queries return empty results.
void AssetBundleManifest::OnRelease() {
  byName_.clear();
  data_.bundles.clear();
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  out.reserve(data_.bundles.size());
  for (const auto& bundle : data_.bundles) out.push_back(bundle.name);
  return out;
}

// Returns the list stored for this one bundle, without following the dependencies' own lists. An
// unknown name gives the same empty result as a bundle that has none.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
  auto it = byName_.find(std::string(bundleName));
  if (it == byName_.end()) return {};
  return data_.bundles[it->second].dependencies;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
  std::vector<std::string> out;
  for (const auto& bundle : data_.bundles) {
    if (bundle.hasVariant) out.push_back(bundle.name);
  }
  return out;
}

}  // namespace Velmo::Engine

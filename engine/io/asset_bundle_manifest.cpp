#include "engine/io/asset_bundle_manifest.h"

#include <unordered_set>

#include "engine/io/asset_bundle_format.h"

namespace Velmo::Engine {

namespace {

IoFailure Corrupt(std::string what) { return IoFailure{IoError::CorruptArchive, "Not a manifest: " + what}; }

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

  struct Raw {
    std::string_view name;
    bool hasVariant;
    std::vector<std::uint32_t> dependencies;
  };
  std::vector<Raw> raw;
  raw.reserve(count);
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
    if (depCount > reader.remaining() / 4) return Corrupt("dependency count larger than the payload");
    Raw entry{name, (flags & 1) != 0, {}};
    entry.dependencies.resize(depCount);
    for (auto& dep : entry.dependencies) reader.U32(dep);
    raw.push_back(std::move(entry));
  }
  if (reader.failed() || reader.remaining() != 0) return Corrupt("trailing or missing bytes");

  ManifestData data;
  data.bundles.reserve(raw.size());
  for (const Raw& entry : raw) {
    ManifestBundle bundle{std::string(entry.name), entry.hasVariant, {}};
    bundle.dependencies.reserve(entry.dependencies.size());
    for (std::uint32_t dep : entry.dependencies) {
      if (dep >= raw.size()) return Corrupt("dependency index out of range");
      bundle.dependencies.emplace_back(raw[dep].name);
    }
    data.bundles.push_back(std::move(bundle));
  }
  return data;
}

IoResult<std::vector<std::uint8_t>> ManifestData::Encode() const {
  std::unordered_map<std::string_view, std::uint32_t> index;
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    if (bundles[i].name.empty() || bundles[i].name.size() > 0xFFFF ||
        !index.emplace(bundles[i].name, static_cast<std::uint32_t>(i)).second) {
      return IoFailure{IoError::InvalidArgument, "empty, overlong or repeated bundle name: " + bundles[i].name};
    }
  }
  BundleFormat::ByteWriter writer;
  writer.Append(BundleFormat::kManifestMagic);
  writer.U32(static_cast<std::uint32_t>(bundles.size()));
  for (const ManifestBundle& bundle : bundles) {
    writer.U16(static_cast<std::uint16_t>(bundle.name.size()));
    writer.Append(bundle.name);
    writer.U8(bundle.hasVariant ? 1 : 0);
    writer.U32(static_cast<std::uint32_t>(bundle.dependencies.size()));
    for (const std::string& dep : bundle.dependencies) {
      auto it = index.find(dep);
      if (it == index.end()) return IoFailure{IoError::InvalidArgument, "unknown dependency: " + dep};
      writer.U32(it->second);
    }
  }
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
  for (std::size_t i = 0; i < data_.bundles.size(); ++i) byName_.emplace(data_.bundles[i].name, i);
}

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

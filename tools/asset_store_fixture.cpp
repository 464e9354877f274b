#include "tools/asset_store_fixture.h"

#include <boost/describe.hpp>
#include <filesystem>
#include <functional>
#include <set>
#include <unordered_map>

#include "assets/cache/catalog_list_reader.h"
#include "assets/cache/download_asset_records.h"
#include "engine/io/asset_bundle_writer.h"
#include "engine/io/file_system.h"
#include "engine/json/record_mapper.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Tools {

namespace {

using Networking::DownloadAsset::DTOAssetBundle;

constexpr std::string_view kManifestBundle = "root";
constexpr std::string_view kManifestAsset = "assetbundlemanifest";

bool WriteFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
  Engine::IoStatus folder = Engine::FileSystem::CreateDirectories(Engine::FileSystem::ParentOf(path));
  Engine::IoStatus status = folder ? Engine::FileSystem::WriteAtomic(path, bytes) : folder;
  if (!status) error = status.message();
  return status.ok();
}

// Every bundle a bundle needs, direct and indirect, without repeats and
// without itself, in depth-first order.
std::vector<std::string> Flatten(const FixtureBundle& bundle,
                                 const std::unordered_map<std::string, const FixtureBundle*>& byName) {
  std::vector<std::string> out;
  std::set<std::string> seen{bundle.fullName()};
  std::function<void(const FixtureBundle&)> walk = [&](const FixtureBundle& from) {
    for (const std::string& dep : from.dependencies) {
      if (!seen.insert(dep).second) continue;
      out.push_back(dep);
      auto it = byName.find(dep);
      if (it != byName.end()) walk(*it->second);
    }
  };
  walk(bundle);
  return out;
}

struct Stored {
  std::vector<std::uint8_t> bytes;  // as delivered
};

bool BuildBundleBytes(const FixtureBundle& bundle, const AssetStoreFixture& fixture, Stored& out, std::string& error) {
  // A raw file is stored as given; a raw file made of assets (a movie) is
  // a head-scrambled bundle of them, which its reader unscrambles itself.
  if (bundle.bundleType == "raw" && bundle.assets.empty()) {
    out.bytes = bundle.rawBytes;
    return true;
  }
  Engine::AssetBundleWriter writer;
  for (const FixtureAsset& asset : bundle.assets) {
    if (asset.type == Engine::AssetType::Serialized) {
      writer.AddSerialized(asset.name, asset.typeName,
                           std::string_view(reinterpret_cast<const char*>(asset.bytes.data()), asset.bytes.size()));
    } else {
      writer.Add(asset.name, asset.type, asset.bytes);
    }
  }
  auto built = writer.Build();
  if (!built) {
    error = bundle.fullName() + ": " + built.message();
    return false;
  }
  out.bytes = std::move(*built);
  Util::CryptoUtil::Xor(out.bytes, fixture.xorKey, fixture.xorLengthMax);
  return true;
}

}  // namespace

std::string WrittenAssetStore::GroupPath(std::string_view platform, std::string_view group) const {
  return "resources/" + resourceVersion + "/" + std::string(platform) + "/" + std::string(group);
}

std::string WrittenAssetStore::CatalogPath(std::string_view platform, std::string_view group) const {
  return GroupPath(platform, group) + "/" +
         Networking::AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash(group);
}

const WrittenBundle* WrittenAssetStore::Find(std::string_view group, std::string_view fullName,
                                             std::string_view platform) const {
  for (const WrittenBundle& bundle : bundles) {
    if (bundle.group == group && bundle.name == fullName && bundle.platform == platform) return &bundle;
  }
  return nullptr;
}

FixtureBundle MasterBundle(const std::map<std::string, std::string>& csvByFileKey) {
  FixtureBundle bundle;
  bundle.name = "initial/master";
  bundle.bundleType = "master";
  for (const auto& [key, csv] : csvByFileKey) {
    bundle.assets.push_back({"Assets/AssetBundle/initial/master/" + key + ".csv",
                             Engine::AssetType::Text,
                             std::vector<std::uint8_t>(csv.begin(), csv.end()),
                             {}});
  }
  return bundle;
}

bool WriteAssetStore(const AssetStoreFixture& fixture, const std::string& outRoot, WrittenAssetStore& written,
                     std::string& error) {
  written = WrittenAssetStore{};
  written.root = outRoot;
  written.resourceVersion = fixture.resourceVersion;

  std::unordered_map<std::string, const FixtureBundle*> byName;
  for (const FixtureGroup& group : fixture.groups) {
    for (const FixtureBundle& bundle : group.bundles) {
      if (!byName.emplace(bundle.fullName(), &bundle).second) {
        error = "bundle " + bundle.fullName() + " appears twice";
        return false;
      }
    }
  }

  for (const auto& [appVersion, json] : fixture.settingsFiles) {
    if (!WriteFile(outRoot + "/settings/" + appVersion + ".json",
                   std::span(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()), error)) {
      return false;
    }
  }

  for (const std::string& platform : fixture.platforms) {
    for (const FixtureGroup& group : fixture.groups) {
      const std::string groupPath = written.GroupPath(platform, group.name);
      std::vector<DTOAssetBundle> rows;
      Engine::ManifestData manifest;

      auto store = [&](const std::string& fullName, const std::string& variant, const std::string& type,
                       const Stored& stored) {
        WrittenBundle out;
        out.platform = platform;
        out.group = group.name;
        out.name = fullName;
        out.hash = Util::CryptoUtil::Sha256(stored.bytes);
        std::vector<std::uint8_t> validated(fullName.begin(), fullName.end());
        validated.insert(validated.end(), stored.bytes.begin(), stored.bytes.end());
        out.validationHash = Util::CryptoUtil::Sha256(validated);
        out.bundleType = type;
        out.size = static_cast<std::int64_t>(stored.bytes.size());
        out.relativePath = groupPath + "/" + out.hash;
        if (!WriteFile(outRoot + "/" + out.relativePath, stored.bytes, error)) return false;

        DTOAssetBundle row;
        row.id = static_cast<std::int32_t>(rows.size() + 1);
        row.name = fullName;
        row.hash = out.hash;
        row.validationHash = out.validationHash;
        row.bundleType = type;
        row.size = out.size;
        row.variant = variant;
        row.nameHash = Util::CryptoUtil::Sha256(fullName);
        rows.push_back(std::move(row));
        written.bundles.push_back(std::move(out));
        return true;
      };

      for (const FixtureBundle& bundle : group.bundles) {
        Stored stored;
        if (!BuildBundleBytes(bundle, fixture, stored, error)) return false;
        if (!store(bundle.fullName(), bundle.variant, bundle.bundleType, stored)) return false;
        manifest.bundles.push_back({bundle.fullName(), !bundle.variant.empty(), Flatten(bundle, byName)});
      }

      FixtureBundle root;
      root.name = std::string(kManifestBundle);
      Engine::AssetBundleWriter rootWriter;
      if (Engine::IoStatus added = rootWriter.AddManifest(std::string(kManifestAsset), manifest); !added) {
        error = added.message();
        return false;
      }
      auto rootBytes = rootWriter.Build();
      if (!rootBytes) {
        error = rootBytes.message();
        return false;
      }
      Stored rootStored{std::move(*rootBytes)};
      Util::CryptoUtil::Xor(rootStored.bytes, fixture.xorKey, fixture.xorLengthMax);
      if (!store(root.name, "", "assetBundle", rootStored)) return false;

      const std::string listName =
          Networking::AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash(group.name);
      const std::vector<std::uint8_t> catalog = Networking::AssetBundle::WriteCatalogList(rows, listName);
      if (catalog.empty()) {
        error = "the catalog of " + group.name + " could not be built";
        return false;
      }
      if (!WriteFile(outRoot + "/" + groupPath + "/" + listName, catalog, error)) return false;
    }
  }
  return true;
}

}  // namespace Velmo::Tools

// Writes a whole asset-store tree for the local asset store: per resource
// version, platform and group the catalog bundle (named by the SHA-256 hex
// of the group + "_assetbundle_list"), the head-scrambled bundles with the
// manifest bundle "root", the plain raw files, and the settings files. The
// tests and the demo serve its output; ReadAssetStoreSources builds the
// description from a folder of sources (docs/architecture/server.md, "The
// asset store").
//
//   AssetStoreFixture fixture;
//   fixture.groups.push_back({"initial", {MasterBundle({{"card", csv}}), ...}});
//   WrittenAssetStore store = WriteAssetStore(fixture, dir, &error);
//   const WrittenBundle* master = store.Find("initial", "initial/master");
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/bundle_asset.h"

namespace Velmo::Tools {

struct FixtureAsset {
  std::string name;
  Engine::AssetType type = Engine::AssetType::Text;
  std::vector<std::uint8_t> bytes;
  std::string typeName;  // serialized assets only
};

struct FixtureBundle {
  std::string name;                        // without the variant
  std::string variant;                     // "" or a language variant such as "jp"
  std::string bundleType = "assetBundle";  // "assetBundle", "master" or "raw"
  std::vector<FixtureAsset> assets;        // bundles, and raw files made of a bundle (movies)
  std::vector<std::uint8_t> rawBytes;      // raw files without assets
  std::vector<std::string> dependencies;   // direct ones, by full name, any group

  // The catalog name: name, or name "." variant.
  std::string fullName() const { return variant.empty() ? name : name + "." + variant; }
};

struct FixtureGroup {
  std::string name;
  std::vector<FixtureBundle> bundles;
};

struct AssetStoreFixture {
  std::string resourceVersion = "1";
  std::vector<std::string> platforms{"Android"};
  std::vector<FixtureGroup> groups;
  // App version -> the settings file's JSON text.
  std::vector<std::pair<std::string, std::string>> settingsFiles;
  // The scramble the client is configured with.
  std::int32_t xorKey = 0;
  std::int32_t xorLengthMax = 100;
};

struct WrittenBundle {
  std::string platform;
  std::string group;
  std::string name;  // full name, as in the catalog
  std::string hash;
  std::string validationHash;
  std::string bundleType;
  std::int64_t size = 0;
  std::string relativePath;  // inside the tree
};

struct WrittenAssetStore {
  std::string root;
  std::string resourceVersion;
  std::vector<WrittenBundle> bundles;  // the root bundles included

  // "resources/<version>/<platform>/<group>", relative to the tree.
  std::string GroupPath(std::string_view platform, std::string_view group) const;
  std::string CatalogPath(std::string_view platform, std::string_view group) const;
  const WrittenBundle* Find(std::string_view group, std::string_view fullName,
                            std::string_view platform = "Android") const;
};

// The package "initial/master": one text asset per table, named
// "Assets/AssetBundle/initial/master/<file key>.csv".
FixtureBundle MasterBundle(const std::map<std::string, std::string>& csvByFileKey);

// False with `error` set when a bundle is malformed (repeated names,
// empty names) or a file cannot be written.
bool WriteAssetStore(const AssetStoreFixture& fixture, const std::string& outRoot, WrittenAssetStore& written,
                     std::string& error);

// Reads "store.json" of a sources folder (see docs/architecture/server.md)
// with the files it names.
bool ReadAssetStoreSources(const std::string& sourcesFolder, AssetStoreFixture& fixture, std::string& error);

}  // namespace Velmo::Tools

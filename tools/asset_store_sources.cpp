// The sources folder of the fixture builder: "store.json" describes the
// groups and bundles, and names the files (relative to the folder) that
// hold assets, raw files, CSV folders and settings files.
#include <algorithm>
#include <boost/describe.hpp>
#include <filesystem>

#include "engine/io/file_system.h"
#include "engine/json/record_mapper.h"
#include "tools/asset_store_fixture.h"

namespace Velmo::Tools {

namespace {

struct SourceAsset {
  std::string name;
  // Matched by exact spelling in AssetTypeOf; any other word makes the whole read fail.
  std::string type = "text";  // "text", "bytes", "serialized" or "sprite" (a PNG file)
  std::string file;
  std::string typeName;
};
// Boost.Describe reflects just the members listed here, so a field added to the struct must be
// added to this list too.
BOOST_DESCRIBE_STRUCT(SourceAsset, (), (name, type, file, typeName))

struct SourceBundle {
  std::string name;
  std::string variant;
  std::string type = "assetBundle";
  std::vector<SourceAsset> assets;
  std::string file;       // a raw bundle's file
  std::string csvFolder;  // every .csv below it, as "Assets/AssetBundle/<name>/<path>"
  std::vector<std::string> dependencies;
};
BOOST_DESCRIBE_STRUCT(SourceBundle, (), (name, variant, type, assets, file, csvFolder, dependencies))

struct SourceGroup {
  std::string name;
  std::vector<SourceBundle> bundles;
};
BOOST_DESCRIBE_STRUCT(SourceGroup, (), (name, bundles))

struct SourceSettings {
  std::string appVersion;
  std::string file;
};
BOOST_DESCRIBE_STRUCT(SourceSettings, (), (appVersion, file))

struct SourceStore {
  std::string resourceVersion = "1";
  std::vector<std::string> platforms{"Android"};
  std::int32_t xorKey = 0;
  std::vector<SourceGroup> groups;
  std::vector<SourceSettings> settings;
};
BOOST_DESCRIBE_STRUCT(SourceStore, (), (resourceVersion, platforms, xorKey, groups, settings))

bool ReadBytes(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
  auto read = Engine::FileSystem::ReadAll(path);
  if (!read) {
    error = read.message();
    return false;
  }
  out = std::move(*read);
  return true;
}

bool AssetTypeOf(std::string_view text, Engine::AssetType& out) {
  if (text == "text")
    out = Engine::AssetType::Text;
  else if (text == "bytes")
    out = Engine::AssetType::Bytes;
  else if (text == "serialized")
    out = Engine::AssetType::Serialized;
  else if (text == "sprite")
    out = Engine::AssetType::Sprite;
  else
    return false;
  return true;
}

// A sprite's payload from a PNG file: the pixel size from its header.
bool SpriteFromPng(const std::string& file, std::vector<std::uint8_t>& bytes, std::string& error) {
  // The vector is both input and output: it holds the PNG file on entry and the encoded sprite on
  // success, and stays as it was on failure.
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  const auto BigEndian = [&bytes](std::size_t at) {
    // PNG stores its numbers with the highest byte first, so the bytes 00 00 01 00 read as 256,
    // whatever the machine's own byte order.
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
  };
  // Signature, then the first chunk: length, "IHDR", width, height.
  if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) ||
      std::string_view(reinterpret_cast<const char*>(bytes.data()) + 12, 4) != "IHDR") {
    error = file + ": not a PNG picture";
    return false;
  }
  // The width sits at offset 16 and the height at 20, after 8 signature bytes, 4 of length and 4
  // of chunk type. The last byte read is 23, which is why fewer than 24 bytes are refused above.
  std::vector<std::uint8_t> payload = Engine::SpriteAsset::Encode(BigEndian(16), BigEndian(20), bytes);
  const std::string why = Engine::SpriteAsset::Check(payload);
  if (!why.empty()) {
    error = file + ": " + why;
    return false;
  }
  bytes = std::move(payload);
  return true;
}

bool AddCsvFolder(const std::string& folder, const std::string& bundleName, FixtureBundle& bundle, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // The error_code overloads report a failure through ec instead of throwing. A folder that cannot
  // be opened gives an end iterator at once, so the loop is skipped and the check after it reports
  // the error.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The match is case-sensitive: a file ending in .CSV is passed over without an error.
    if (it->is_regular_file() && it->path().extension() == ".csv") files.push_back(it->path());
  }
  if (ec) {
    error = "cannot list " + folder + ": " + ec.message();
    return false;
  }
  // Directory iteration has no fixed order; sorting keeps the order of the assets the same from
  // run to run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    FixtureAsset asset;
    // With the bundle name initial/master, the file cards/a.csv below the folder becomes
    // Assets/AssetBundle/initial/master/cards/a.csv. generic_string gives forward slashes on every
    // platform. The type stays at its default, Text.
    asset.name = "Assets/AssetBundle/" + bundleName + "/" + fs::relative(file, folder).generic_string();
    if (!ReadBytes(file.string(), asset.bytes, error)) return false;
    bundle.assets.push_back(std::move(asset));
  }
  return true;
}

}  // namespace

bool ReadAssetStoreSources(const std::string& sourcesFolder, AssetStoreFixture& fixture, std::string& error) {
  std::vector<std::uint8_t> text;
  if (!ReadBytes(sourcesFolder + "/store.json", text, error)) return false;
  SourceStore sources;
  auto read = Engine::Json::Read(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), sources);
  if (!read) {
    error = "store.json: " + read.Text();
    return false;
  }
  // Cleared only once store.json has been read, so a failure up to here leaves the caller's
  // fixture alone. A failure further down leaves it partly filled.
  fixture = AssetStoreFixture{};
  fixture.resourceVersion = sources.resourceVersion;
  fixture.platforms = sources.platforms;
  // store.json has no field for xorLengthMax, so that one keeps the fixture's default of 100.
  fixture.xorKey = sources.xorKey;
  for (const SourceSettings& settings : sources.settings) {
    std::vector<std::uint8_t> json;
    if (!ReadBytes(sourcesFolder + "/" + settings.file, json, error)) return false;
    fixture.settingsFiles.emplace_back(settings.appVersion, std::string(json.begin(), json.end()));
  }
  for (const SourceGroup& sourceGroup : sources.groups) {
    FixtureGroup group{sourceGroup.name, {}};
    for (const SourceBundle& source : sourceGroup.bundles) {
      FixtureBundle bundle;
      bundle.name = source.name;
      bundle.variant = source.variant;
      bundle.bundleType = source.type;
      bundle.dependencies = source.dependencies;
      if (!source.file.empty() && !ReadBytes(sourcesFolder + "/" + source.file, bundle.rawBytes, error)) return false;
      // The CSV assets go in before the listed ones, and their paths use the bundle's name without
      // its variant.
      if (!source.csvFolder.empty() &&
          !AddCsvFolder(sourcesFolder + "/" + source.csvFolder, source.name, bundle, error)) {
        return false;
      }
      for (const SourceAsset& sourceAsset : source.assets) {
        FixtureAsset asset;
        asset.name = sourceAsset.name;
        asset.typeName = sourceAsset.typeName;
        if (!AssetTypeOf(sourceAsset.type, asset.type)) {
          error = source.name + ": unknown asset type " + sourceAsset.type;
          return false;
        }
        if (!ReadBytes(sourcesFolder + "/" + sourceAsset.file, asset.bytes, error)) return false;
        // For a sprite the PNG just read is replaced in place by the encoded payload; the other
        // types keep the file's bytes as they are.
        if (asset.type == Engine::AssetType::Sprite && !SpriteFromPng(sourceAsset.file, asset.bytes, error)) {
          return false;
        }
        bundle.assets.push_back(std::move(asset));
      }
      group.bundles.push_back(std::move(bundle));
    }
    fixture.groups.push_back(std::move(group));
  }
  return true;
}

}  // namespace Velmo::Tools

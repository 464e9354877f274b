/*
 * Turns a folder tree into bundles by collecting the files below the root, sorting them and
 * grouping them in a map keyed by each file's parent folder. PNG files pass through PngSprite,
 * which takes the size from the picture's header; other files become text assets. The caller's
 * group is extended only after the last file has been handled, so a reported failure leaves it
 * unchanged.
 */
#include "tools/bundle_folders.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/io/bundle_asset.h"
#include "engine/io/file_system.h"

namespace Velmo::Tools {

namespace fs = std::filesystem;

bool PngSprite(const std::string& what, std::string sprite, const std::vector<std::uint8_t>& png, FixtureAsset& out,
               std::string& error) {
  constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  // The signature, then the IHDR chunk: length, type, width, height.
  if (png.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin())) {
    error = "not a PNG picture: " + what;
    return false;
  }
  const auto be32 = [&png](size_t at) {
    return static_cast<std::uint32_t>(png[at]) << 24 | static_cast<std::uint32_t>(png[at + 1]) << 16 |
           static_cast<std::uint32_t>(png[at + 2]) << 8 | static_cast<std::uint32_t>(png[at + 3]);
  };
  out = {std::move(sprite), Engine::AssetType::Sprite, Engine::SpriteAsset::Encode(be32(16), be32(20), png), ""};
  return true;
}

bool AddBundleFolders(const fs::path& root, FixtureGroup& group, std::string& error) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return true;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) files.push_back(it->path());
  if (ec) {
    error = "cannot list " + root.string() + ": " + ec.message();
    return false;
  }
  // Fixes the order of the assets inside a bundle; the map below orders the bundles.
  std::sort(files.begin(), files.end());
  std::map<std::string, FixtureBundle> bundles;
  for (const fs::path& file : files) {
    const std::string bundle = file.parent_path().lexically_relative(root).generic_string();
    // The slash matters: for the group partial it refuses partial2/x. A file lying directly in the
    // root, whose folder comes out as a single dot, is refused as well.
    if (bundle.rfind(group.name + "/", 0) != 0) {
      error = "a bundle folder must lie below " + group.name + "/: " + bundle;
      return false;
    }
    auto read = Engine::FileSystem::ReadAll(file.string());
    if (!read) {
      error = "cannot read " + file.string() + ": " + read.message();
      return false;
    }
    // Files of one folder share an entry; a subfolder with files of its own gets a separate
    // bundle.
    FixtureBundle& b = bundles[bundle];
    b.name = bundle;
    b.assets.emplace_back();
    if (file.extension() == ".png") {
      if (!PngSprite(file.string(), file.stem().string(), *read, b.assets.back(), error)) return false;
    } else {
      b.assets.back() = {file.filename().string(), Engine::AssetType::Text, std::move(*read), ""};
    }
  }
  for (auto& [name, bundle] : bundles) group.bundles.push_back(std::move(bundle));
  return true;
}

}  // namespace Velmo::Tools

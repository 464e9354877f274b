/*
 * Finds the PNG of a sprite, first in the stored bundles of the initial and partial catalogs, then
 * in a folder of built-in pictures. Find asks FindStored first, and both keep what they find in
 * one map under the name and size. A miss is not kept, so a sprite whose bundle is stored later is
 * found by a later call.
 */
#include "cli/play/web_sprites.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>

#include "assets/download_asset_manager.h"
#include "assets/loader/asset_bundle_loader.h"
#include "engine/io/bundle_asset.h"
#include "engine/io/file_system.h"

namespace Velmo::Cli::Play {

namespace {

namespace DA = Networking::DownloadAsset;

bool IsPng(std::span<const std::uint8_t> bytes) {
  constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  // A file of the eight signature bytes alone is refused, as it holds no picture data.
  return bytes.size() > kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

// The result points into `name`, so it must not outlive that string.
std::string_view LastPart(std::string_view name) {
  const size_t slash = name.find_last_of('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The PNG of the sprite in the stored bundle, when it has that size (any
// size when `width` is 0).
std::shared_ptr<const std::string> ReadPicture(const DA::DTODownloadAsset& row, const std::string& sprite, int width,
                                               int height) {
  DA::ErrorType error = DA::ErrorType::None;
  auto bundle = Networking::AssetBundle::AssetBundleLoader::LoadAssetBundleFromCache(row, error);
  if (!bundle) return nullptr;
  std::shared_ptr<const std::string> png;
  auto asset = bundle->LoadAsset<Engine::SpriteAsset>(sprite);
  // The height counts only when a width is given; with one, both must match exactly.
  const bool sized = width <= 0 || (asset && asset->width() == width && asset->height() == height);
  if (asset && sized && IsPng(asset->picture())) {
    const auto picture = asset->picture();
    // Copied before the bundle is unloaded, so the result owns its bytes.
    png = std::make_shared<const std::string>(picture.begin(), picture.end());
  }
  bundle->Unload(true);
  return png;
}

}  // namespace

// Name "1" at 128 by 160 gives "1@128x160"; if either side is unknown the bare name is used.
// IsPlainName takes no '@', so a plain name never equals a sized key.
std::string WebSprites::Key(const std::string& sprite, int width, int height) {
  if (width <= 0 || height <= 0) return sprite;
  return sprite + "@" + std::to_string(width) + "x" + std::to_string(height);
}

// With no slash allowed and ".." refused, the name cannot lead out of the folder Find joins it to.
bool WebSprites::IsPlainName(const std::string& sprite) {
  if (sprite.empty() || sprite == "." || sprite == ".." || sprite.size() > 128) return false;
  return std::all_of(sprite.begin(), sprite.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' ||
           c == '-';
  });
}

std::optional<WebSprites::Stored> WebSprites::FindStored(const std::string& sprite, int width, int height) {
  if (sprite.empty()) return std::nullopt;
  const std::string key = Key(sprite, width, height);
  if (auto it = found_.find(key); it != found_.end()) return it->second;
  DA::DownloadAssetManager& downloads = DA::DownloadAssetManager::instance();
  for (DA::AssetBundleController* group :
       {&DA::DownloadAssetManager::initial(), &DA::DownloadAssetManager::partial()}) {
    const auto& catalog = group->bundleCatalog();
    if (!catalog) continue;
    for (const DA::DTODownloadAsset* row : catalog->infos()) {
      // The name is compared first, so storage is asked only about matching rows. A bundle whose
      // picture has another size does not end the search; the next matching row is tried.
      if (LastPart(row->name) != sprite || !downloads.IsExistInStorage(row->name)) continue;
      if (auto png = ReadPicture(*row, sprite, width, height)) return found_[key] = Stored{row->name, png};
    }
  }
  return std::nullopt;
}

std::shared_ptr<const std::string> WebSprites::Find(const std::string& sprite, int width, int height,
                                                    const std::string& builtIn) {
  if (std::optional<Stored> stored = FindStored(sprite, width, height)) return stored->png;
  // The names come from layouts and the server's data: only a plain name
  // becomes a file name.
  if (builtIn.empty() || !IsPlainName(sprite)) return nullptr;
  const std::string key = Key(sprite, width, height);
  // "frame" is read from "frame.png" in the folder whatever its pixel size; width and height shape
  // only the key it is kept under.
  auto bytes = Engine::FileSystem::ReadAll((std::filesystem::path(builtIn) / (sprite + ".png")).string());
  if (!bytes || !IsPng(*bytes)) return nullptr;
  auto png = std::make_shared<const std::string>(bytes->begin(), bytes->end());
  found_[key] = Stored{{}, png};
  return png;
}

}  // namespace Velmo::Cli::Play

// Bundles given as folders: every folder below a root that holds files is
// one bundle named by its path from the root ("partial/spine/atlas/common");
// a PNG in it is a sprite of the PNG's own size named after the file without
// ".png", any other file a text asset named after the file
// ("common.atlas"). The content set's skeletal characters come this way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/asset_store_fixture.h"

namespace Velmo::Tools {

// The content set's folder of bundle folders (content/spine).
inline constexpr const char* kBundleFolders = "spine";
// ... and the folder of the story scripts (content/script).
inline constexpr const char* kScriptFolders = "script";

// Appends the bundles below `root` to the group, in name order; they must
// lie below "<group>/". A missing root adds nothing. False with `error` set
// when a file does not read or a PNG is not one.
bool AddBundleFolders(const std::filesystem::path& root, FixtureGroup& group, std::string& error);

// A PNG file as a sprite of its own size; false with `error` set when the
// bytes are not a PNG picture.
bool PngSprite(const std::string& what, std::string sprite, const std::vector<std::uint8_t>& png, FixtureAsset& out,
               std::string& error);

}  // namespace Velmo::Tools

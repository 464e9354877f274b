// The build step of the content set: from the checked-in content folder
// (content/: master tables, settings file, movie, music) and the layouts
// (layouts/), the share folder the programs run from:
//
//   <out>/master/<file key>.csv   the master tables, as the local game server reads them
//   <out>/store/                  the asset-store tree (Tools::WriteAssetStore): the settings
//                                 file, and per group its catalog and bundles: the master
//                                 package "initial/master", one bundle per page layout, the
//                                 111 popup bundles, the opening movie; the music track in
//                                 the partial group; the same tree again under the title's
//                                 end-of-service resource version
//   <out>/resources/              the built-in layouts, as LayoutFiles::RegisterFolder reads them
//   <out>/animations/             the animator controllers, as AnimatorControllerFiles::RegisterFolder
//                                 reads them
//   <out>/web/                    the web pages the local game server serves below "/web/"
//
// Every layout is read once here, so a broken one fails the build. A popup
// whose layout the repository does not have yet gets a least layout: its
// root under the popup's name with a "PopupBody", carrying the popup's
// class when that class is built (registered with the UI kit), else none.
// velmo-content-builder runs it; `cmake --build` reruns it when a source
// changes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tools/asset_store_fixture.h"

namespace Velmo::Tools {

// The resource version of the content's store tree.
inline constexpr std::string_view kContentResourceVersion = "1";

struct ContentSources {
  std::filesystem::path content;  // the content folder (content/)
  std::filesystem::path layouts;  // the layouts folder (layouts/)
};

// The asset-store description of the content set; false with `error` set
// when a file is missing or a layout does not read.
bool ContentStoreFixture(const ContentSources& sources, AssetStoreFixture& out, std::string& error);

// Writes the whole share folder afresh: into "<out>.new" first, which then
// takes the place of <out>, so a failed build leaves the previous folder.
bool BuildShareFolder(const ContentSources& sources, const std::filesystem::path& out, std::string& error);

// The least layout of the bundle popup `name` of class `className`.
std::string LeastPopupLayout(std::string_view name, std::string_view className);

}  // namespace Velmo::Tools

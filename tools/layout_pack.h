// Packs the layout files of the repository for the app: every file is read
// (so a broken layout fails here, not on a phone), built-in layouts go to
// the resources folder in the same form, and bundle layouts to one file per
// bundle name, ready for the bundle builder of the asset store.
//
//   LayoutPack::Pack("layouts", out, &errors);  // out/resources/..., out/bundles/...
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmo::Tools {

class LayoutPack {
 public:
  // The component types every layout file may name: the UI kit's and
  // those of the app's pages.
  static void RegisterLayoutTypes();
  // The number of layouts packed; every file that does not read is named
  // in `errors` and left out.
  static size_t Pack(const std::filesystem::path& source, const std::filesystem::path& out,
                     std::vector<std::string>* errors);
};

}  // namespace Velmo::Tools

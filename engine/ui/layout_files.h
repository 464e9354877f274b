// Layout files on disk: one JSON file per template under a folder, named by
// its path without ".json" ("popup/common/MessageSmallPopup.json" is the
// template "popup/common/MessageSmallPopup"). RegisterFolder makes each a
// built-in layout of `Resources`, read and parsed on first load; ReadFile
// reads one for loaders that hold their own templates.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/layout_reader.h"

namespace Velmo::Engine {

class LayoutFiles {
 public:
  static constexpr const char* kExtension = ".json";

  // The template names of every layout file below `folder`, sorted.
  static std::vector<std::string> List(const std::filesystem::path& folder);
  static LayoutReadResult ReadFile(const std::filesystem::path& file);
  // Registers every layout file below `folder` with Resources under its
  // template name; a file that does not read loads as none and says why on
  // the console. Returns how many were registered.
  static size_t RegisterFolder(const std::filesystem::path& folder);
  // The layouts folder of the source tree (built-in and popup layouts).
  static std::filesystem::path SourceFolder();
};

}  // namespace Velmo::Engine

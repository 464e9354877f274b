// Animator controllers on disk: one JSON file per controller below a
// folder, named by its path without ".json" ("mission/MissionIcon.json" is
// the controller the layouts name "animations/mission/MissionIcon").
// RegisterFolder makes each a built-in text of `Resources` under that name,
// which an Animator's "controller" path reads when it first comes to life.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmo::Engine {

class AnimatorControllerFiles {
 public:
  static constexpr const char* kExtension = ".json";
  static constexpr const char* kResourcePrefix = "animations/";

  // The paths of every controller file below `folder`, without the
  // extension, sorted.
  static std::vector<std::string> List(const std::filesystem::path& folder);
  // Registers every controller file below `folder`; a file that cannot be
  // read is left out with a console error. Returns how many were registered.
  static size_t RegisterFolder(const std::filesystem::path& folder);
};

}  // namespace Velmo::Engine

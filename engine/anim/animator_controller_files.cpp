/*
 * Finds controller files below a folder and registers their text as resources by relative path;
 * the JSON is not parsed here.
 */
#include "engine/anim/animator_controller_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/console.h"
#include "engine/core/resources.h"

namespace Velmo::Engine {

std::vector<std::string> AnimatorControllerFiles::List(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return out;
  // An error ends the walk, and the names found so far are still returned.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != kExtension) continue;
    std::filesystem::path rel = it->path().lexically_relative(folder);
    // Takes off just the last extension, so "a.b.json" becomes "a.b", and appending kExtension in
    // RegisterFolder gives the file's name back.
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

size_t AnimatorControllerFiles::RegisterFolder(const std::filesystem::path& folder) {
  size_t count = 0;
  for (const std::string& name : List(folder)) {
    const std::filesystem::path file = folder / (name + kExtension);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in) {
      Console::Error("animator controller " + file.string() + " cannot be read");
      continue;
    }
    Resources::RegisterText(kResourcePrefix + name, text.str());
    ++count;
  }
  return count;
}

}  // namespace Velmo::Engine

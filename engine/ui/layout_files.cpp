/*
 * Turns a folder tree of JSON files into named layouts. RegisterFolder takes the names from List
 * and hands Resources one loader per name. Each loader goes through ReadFile when it is called, so
 * registering parses nothing and a malformed file shows up only on load.
 */
#include "engine/ui/layout_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/console.h"
#include "engine/core/resources.h"

#ifndef VELMO_LAYOUTS_DIR
#define VELMO_LAYOUTS_DIR "layouts"
#endif

namespace Velmo::Engine {

std::vector<std::string> LayoutFiles::List(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return out;
  // The error_code overloads report filesystem errors without throwing; a failed step ends the
  // walk, and the names found so far are returned.
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != kExtension) continue;
    std::filesystem::path rel = std::filesystem::relative(it->path(), folder, ec);
    rel.replace_extension();
    // Forward slashes on every platform, so a template has the same name everywhere.
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

LayoutReadResult LayoutFiles::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LayoutReadResult r;
    r.error = "cannot read " + file.string();
    return r;
  }
  std::ostringstream text;
  text << in.rdbuf();
  LayoutReadResult r = LayoutReader::Read(text.str());
  if (!r) r.error = file.filename().string() + ": " + r.error;
  return r;
}

size_t LayoutFiles::RegisterFolder(const std::filesystem::path& folder) {
  size_t count = 0;
  for (const std::string& name : List(folder)) {
    const std::filesystem::path file = folder / (name + kExtension);
    // The path is captured by value because the loader outlives this pass of the loop.
    Resources::RegisterLayout(name, [file]() -> std::unique_ptr<GameObject> {
      LayoutReadResult r = ReadFile(file);
      if (!r) Console::Error("layout " + file.string() + " does not read: " + r.error);
      return std::move(r.root);
    });
    ++count;
  }
  return count;
}

std::filesystem::path LayoutFiles::SourceFolder() { return VELMO_LAYOUTS_DIR; }

}  // namespace Velmo::Engine

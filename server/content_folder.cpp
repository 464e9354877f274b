/*
 * Locates the content folder, checks its parts and hands its settings files to the asset store
 * with the servers' addresses filled in. The files on disk stay unchanged: each is read, filled by
 * FillSettingsFile and passed on as text.
 */
#include "server/content_folder.h"

#include "server/asset_store.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Velmo::Server {

namespace {

namespace fs = std::filesystem;

void ReplaceAll(std::string& text, std::string_view mark, std::string_view value) {
  // Goes on behind the inserted value, so a value that contains the mark is not replaced again.
  // The mark must not be empty, or the search would not end.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
    text.replace(at, mark.size(), value);
}

}  // namespace

std::string ContentFolderBesideProgram() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec || program.empty()) return {};
  // A program at /opt/velmo/bin/velmo-server gives /opt/velmo/share/velmo.
  return (program.parent_path().parent_path() / "share" / "velmo").lexically_normal().string();
}

// An empty result means the folder is complete; otherwise the text names every missing part at
// once, such as "store, web".
std::string CheckContentFolder(const std::string& folder) {
  if (folder.empty()) return "no content folder";
  std::string missing;
  for (const char* part : {"master", "store", "resources", "server", "web"}) {
    std::error_code ec;
    if (fs::is_directory(fs::path(folder) / part, ec)) continue;
    missing += missing.empty() ? "" : ", ";
    missing += part;
  }
  return missing.empty() ? std::string() : folder + " lacks " + missing + " (is it a built share/velmo folder?)";
}

std::string FillSettingsFile(std::string text, std::string_view gameServerOrigin, std::string_view assetStoreOrigin) {
  ReplaceAll(text, "{gameServer}", gameServerOrigin);
  ReplaceAll(text, "{assetStore}", assetStoreOrigin);
  return text;
}

bool ServeContentSettings(AssetStore& store, const std::string& folder, std::string_view gameServerOrigin,
                          std::string& error) {
  const fs::path settings = fs::path(folder) / "store" / "settings";
  std::error_code ec;
  int served = 0;
  // A folder that cannot be opened sets `ec` and ends the loop at once, which the check below
  // reports.
  for (fs::directory_iterator it(settings, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
      error = "cannot read " + it->path().string();
      return false;
    }
    // The store's origin is written into the text now, so it must already be final.
    store.ServeText("settings/" + it->path().filename().string(),
                    FillSettingsFile(std::move(text).str(), gameServerOrigin, store.Origin()));
    ++served;
  }
  if (ec || served == 0) {
    error = "no settings file in " + settings.string();
    return false;
  }
  return true;
}

}  // namespace Velmo::Server

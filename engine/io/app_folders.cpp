/*
 * Works out the three folder roots from the environment and keeps them in one process-wide value.
 * That value is filled on first use; SetRoots and Reset overwrite it in place without a lock, so
 * references handed out earlier then show the new paths.
 */
#include "engine/io/app_folders.h"

#include <cstdlib>
#include <filesystem>

namespace Velmo::Engine {
namespace {

// "/srv/data//" becomes "/srv/data", while a lone "/" stays as it is.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// A variable set to an empty string counts as unset.
std::string Environment(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return std::string(value && *value ? value : fallback);
}

std::string ExecutableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) return exe.parent_path().string();
  const auto cwd = std::filesystem::current_path(ec);
  return ec ? std::string(".") : cwd.string();
}

FolderRoots HostDefaults() {
  if (std::string home = Environment("VELMO_HOME"); !home.empty()) {
    return AppFolders::RootsUnder(home);
  }
  // With HOME=/home/u and no XDG variables, the data root is /home/u/.local/share/velmo and the
  // cache root /home/u/.cache/velmo.
  const std::string home = Environment("HOME", ".");
  std::string data = Environment("XDG_DATA_HOME");
  if (data.empty()) data.append(home).append("/.local/share");
  std::string cache = Environment("XDG_CACHE_HOME");
  if (cache.empty()) cache.append(home).append("/.cache");
  FolderRoots roots;
  roots.persistentDataPath = WithoutTrailingSlash(std::move(data)).append("/velmo");
  roots.temporaryCachePath = WithoutTrailingSlash(std::move(cache)).append("/velmo");
  roots.streamingAssetsPath = ExecutableFolder().append("/packaged");
  return roots;
}

}  // namespace

FolderRoots& AppFolders::Roots() {
  // HostDefaults runs inside this initializer, so it must not call Roots() itself.
  static FolderRoots roots = HostDefaults();
  return roots;
}

void AppFolders::SetRoots(FolderRoots roots) {
  roots.persistentDataPath = WithoutTrailingSlash(std::move(roots.persistentDataPath));
  roots.temporaryCachePath = WithoutTrailingSlash(std::move(roots.temporaryCachePath));
  roots.streamingAssetsPath = WithoutTrailingSlash(std::move(roots.streamingAssetsPath));
  Roots() = std::move(roots);
}

FolderRoots AppFolders::RootsUnder(std::string_view base) {
  const std::string root = WithoutTrailingSlash(std::string(base));
  return FolderRoots{root + "/persistent", root + "/cache", root + "/packaged"};
}

void AppFolders::Reset() { Roots() = HostDefaults(); }

}  // namespace Velmo::Engine

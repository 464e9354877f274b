#include "framework/util/movie_util.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/config/game_config.h"
#include "framework/storage/local_file.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Util {

namespace {

using Engine::FileSystem;
using Engine::IoError;
using Engine::IoFailure;
using Engine::IoStatus;

MovieServices& Services() {
  static MovieServices services;
  return services;
}

IoFailure RefusedName(std::string_view name) {
  return IoFailure{IoError::InvalidArgument, "Movie path '" + std::string(name) + "' is not made of plain file names"};
}

// A movie path is one plain file name or several joined by "/" (a member's
// reward movies lie in "reward<id>/"); nothing in it can leave the movie
// folder.
bool IsSafeMoviePath(std::string_view path) {
  if (path.empty()) return false;
  for (size_t at = 0;;) {
    const size_t slash = path.find('/', at);
    if (!FileSystem::IsSafeName(path.substr(at, slash == std::string_view::npos ? slash : slash - at))) return false;
    if (slash == std::string_view::npos) return true;
    at = slash + 1;
  }
}

std::string_view LastPart(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Copies `from` to `to` with the file scramble undone. Only the first bytes
// are scrambled, so the file is streamed through a small buffer instead of
// being read whole: a movie may be hundreds of megabytes.
IoStatus UnscrambleCopy(const std::string& from, const std::string& to) {
  auto length = FileSystem::FileSize(from);
  if (!length) return length.status();
  if (auto free = Engine::FreeSpace::PersistentAvailableBytes(); free && *free < *length) {
    return IoStatus::Fail(IoError::NoSpace, "Not enough free storage to unpack '" + from + "'");
  }
  std::ifstream in(from, std::ios::binary);
  if (!in) return IoStatus::Fail(IoError::NotFound, "Cannot open '" + from + "'");
  if (auto made = FileSystem::CreateDirectories(FileSystem::ParentOf(to)); !made) return made;
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  if (!out) return IoStatus::Fail(IoError::PermissionDenied, "Cannot create '" + to + "'");

  const int32_t xorLengthMax = Game::GameConfig::XorLengthMax();
  std::vector<char> buffer(size_t{64} * 1024);
  bool first = true;
  uint64_t copied = 0;
  while (copied < *length) {
    const auto want = static_cast<std::streamsize>(std::min<uint64_t>(buffer.size(), *length - copied));
    in.read(buffer.data(), want);
    if (in.gcount() != want) break;
    if (first) {
      auto* head = reinterpret_cast<uint8_t*>(buffer.data());
      CryptoUtil::XorHead(std::span(head, static_cast<size_t>(want)), *length, Game::GameConfig::XorKey(),
                          xorLengthMax);
      first = false;
    }
    out.write(buffer.data(), want);
    copied += static_cast<uint64_t>(want);
  }
  out.close();
  if (copied != *length || !out) {
    FileSystem::DeleteFile(to);
    return IoStatus::Fail(IoError::Interrupted, "Could not unpack '" + from + "' to '" + to + "'");
  }
  return IoStatus::Ok();
}

}  // namespace

Engine::IoResult<Engine::VideoClip> MovieUtil::DecodeMovieToAssetBundle(std::string_view filePath,
                                                                        std::unique_ptr<MovieBundle>& bundle) {
  bundle.reset();
  if (!IsSafeMoviePath(filePath)) return RefusedName(filePath);
  const std::optional<std::string> cached = GetStoragePath(filePath);
  if (!cached) return IoFailure{IoError::NotFound, "Movie '" + std::string(filePath) + "' is not in the cache"};

  const std::string playPath = GetMoviePlayPath();
  if (auto deleted = FileSystem::DeleteFile(playPath); !deleted) return deleted.failure();
  if (auto copied = UnscrambleCopy(*cached, playPath); !copied) return copied.failure();

  const auto& load = Services().loadBundle;
  if (!load) return IoFailure{IoError::NotFound, "No bundle store to open movie '" + std::string(filePath) + "'"};
  auto loaded = load(playPath);
  if (!loaded) return loaded.status().failure();
  std::unique_ptr<MovieBundle> opened = std::move(*loaded);
  // The clip is named after the last part of the path.
  std::optional<Engine::VideoClip> clip = opened->LoadVideoClip(LastPart(filePath));
  if (!clip) {
    opened->Unload();
    return IoFailure{IoError::NotFound, "Bundle of movie '" + std::string(filePath) + "' holds no such clip"};
  }
  bundle = std::move(opened);
  return std::move(*clip);
}

std::string MovieUtil::GetMoviePlayPath() {
  return Storage::TemporaryFile::AppendTemporaryPath(CryptoUtil::Sha256(std::string_view("movie_temp_cache")));
}

std::optional<std::string> MovieUtil::GetStoragePath(std::string_view fileName) {
  if (!IsSafeMoviePath(fileName)) return std::nullopt;
  const auto& lookup = Services().storagePath;
  if (!lookup) return std::nullopt;
  std::string bundleName(kBundleNameFormat);
  bundleName.replace(bundleName.find("{0}"), 3, fileName);
  return lookup(bundleName);
}

std::optional<std::string> MovieUtil::GetLocalResourceMoviePath(std::string_view fileName) {
  if (!FileSystem::IsSafeName(fileName)) return std::nullopt;
  std::error_code error;
  const std::string root = std::filesystem::current_path(error).string() + "/Assets/AssetBundle";
  const std::string file = std::string(fileName) + ".mp4";
  std::string initial = root + std::string(INITIAL_MOVIE_RAW_PATH) + file;
  if (FileSystem::FileExists(initial)) return initial;
  return root + std::string(PARTIAL_MOVIE_RAW_PATH) + file;
}

bool MovieUtil::DecodeMovieLocalResource(std::string_view filePath, std::string& decodeDestPath) {
  std::optional<std::string> path = GetLocalResourceMoviePath(filePath);
  decodeDestPath = path.value_or(std::string());
  return path.has_value();
}

void MovieUtil::SetServices(MovieServices services) { Services() = std::move(services); }

bool MovieUtil::HasServices() { return Services().storagePath && Services().loadBundle; }

}  // namespace Velmo::Util

// Movies arrive as scrambled bundles in the download cache. MovieUtil
// unscrambles one into the single play file, opens it through the bundle
// store and hands out the clip for the in-page movie player. Asset delivery
// installs the two services it needs (the cache look-up and the bundle
// store); until then every movie is "not found". Main thread.
//
// Movie names come from master data and the server, and become paths, so a
// cached movie's path must be plain file names ([0-9A-Za-z_.-], not "." or
// "..") joined by "/" ("opening", "reward3/m001"); any other is refused
// before anything is looked up or read. Development copies take one plain
// name.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/io_result.h"
#include "engine/media/video_clip.h"

namespace Velmo::Util {

// A bundle opened by the bundle store. Whoever holds it unloads it when the
// movie is done.
class MovieBundle {
 public:
  virtual ~MovieBundle() = default;
  // The clip asset called `name`, or none.
  virtual std::optional<Engine::VideoClip> LoadVideoClip(std::string_view name) = 0;
  virtual void Unload() = 0;
};

struct MovieServices {
  // Asset delivery's cache path of a bundle ("raw/movie/op01"), or none
  // when the catalog does not list it.
  std::function<std::optional<std::string>(std::string_view bundleName)> storagePath;
  // The bundle store: opens the bundle file at a path.
  std::function<Engine::IoResult<std::unique_ptr<MovieBundle>>(const std::string& path)> loadBundle;
};

class MovieUtil {
 public:
  static constexpr std::string_view kBundleNameFormat = "raw/movie/{0}";
  static constexpr std::string_view INITIAL_MOVIE_RAW_PATH = "/res/initial/raw/movie/";
  static constexpr std::string_view PARTIAL_MOVIE_RAW_PATH = "/res/partial/raw/movie/";

  // Unscrambles the cached bundle of the movie `filePath` into the play file
  // (replacing the one before: one movie is unpacked at a time), loads it
  // and gives the clip named after its last part; `bundle` receives the loaded
  // bundle. A refused name, a bundle missing from the cache, a file error,
  // not enough free storage or a bundle without that clip is an error, and
  // `bundle` stays empty.
  static Engine::IoResult<Engine::VideoClip> DecodeMovieToAssetBundle(std::string_view filePath,
                                                                      std::unique_ptr<MovieBundle>& bundle);

  // The temporary folder joined with the SHA-256 hex of "movie_temp_cache".
  static std::string GetMoviePlayPath();

  // The cache path of the bundle "raw/movie/<fileName>"; none for a refused
  // name or a bundle asset delivery does not know.
  static std::optional<std::string> GetStoragePath(std::string_view fileName);

  // Development copies of the movies below the working folder:
  // "<working folder>/Assets/AssetBundle/res/initial/raw/movie/<name>.mp4"
  // when that file exists, else the same below "res/partial". None for a
  // refused name.
  static std::optional<std::string> GetLocalResourceMoviePath(std::string_view fileName);
  // Sets `decodeDestPath` to that path; false (and an empty path) for a
  // refused name.
  static bool DecodeMovieLocalResource(std::string_view filePath, std::string& decodeDestPath);

  // Asset delivery installs its services here; empty members remove them.
  static void SetServices(MovieServices services);
  static bool HasServices();
};

}  // namespace Velmo::Util

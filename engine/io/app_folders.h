// The app's folder roots: the persistent data folder (kept across updates),
// the temporary cache folder and the packaged folder of read-only files that
// ship with the app. Set once at start-up by the host or by a test.
#pragma once

#include <string>
#include <string_view>

namespace Velmo::Engine {

struct FolderRoots {
  std::string persistentDataPath;
  std::string temporaryCachePath;
  std::string streamingAssetsPath;
};

class AppFolders {
 public:
  // Paths carry no trailing "/"; callers join names with "/".
  static const std::string& persistentDataPath() { return Roots().persistentDataPath; }
  static const std::string& temporaryCachePath() { return Roots().temporaryCachePath; }
  static const std::string& streamingAssetsPath() { return Roots().streamingAssetsPath; }

  static const FolderRoots& roots() { return Roots(); }
  static void SetRoots(FolderRoots roots);
  // "persistent", "cache" and "packaged" below one base folder; what tests
  // use with a fresh temporary folder.
  static FolderRoots RootsUnder(std::string_view base);
  // Back to the host's defaults: the XDG data and cache folders of the user
  // (or $VELMO_HOME when set), and "packaged" beside the executable.
  static void Reset();

 private:
  static FolderRoots& Roots();
};

}  // namespace Velmo::Engine

// The parameters of the download page and of the movie page it opens over
// itself after the tutorial.
#pragma once

#include <functional>
#include <string>

#include "ui/scene_change_param.h"

namespace Velmo::AppDownload {

// Which of the three title-time downloads the page runs.
class DownloadParam : public UI::SceneChangeParam {
 public:
  bool isInitial = true;                // false selects the partial download
  bool isOfflineAssetDownload = false;  // wins over isInitial
};

// The page "movie": what it plays and whom it tells. The story subsystem
// owns the page; the download page only fills the parameter.
class MovieParam : public UI::SceneChangeParam {
 public:
  std::string path;
  std::string movieName;
  std::function<void()> onBegan;
  std::function<void()> onEnded;
};

}  // namespace Velmo::AppDownload

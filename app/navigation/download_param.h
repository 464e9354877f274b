// The parameters of the download page and of the movie page it opens over
// itself after the tutorial.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/media/video_clip.h"
#include "framework/util/movie_util.h"
#include "ui/scene_change_param.h"

namespace Velmo::AppDownload {

// Which of the three title-time downloads the page runs.
class DownloadParam : public UI::SceneChangeParam {
 public:
  bool isInitial = true;                // false selects the partial download
  bool isOfflineAssetDownload = false;  // wins over isInitial
};

// The page "movie": what it plays and whom it tells. The story subsystem
// owns the page; the download page only fills the parameter. A member's
// reward movie is named by `charaId` and `masterId` (its row in that
// member's memory movie table) instead of a path; the in-page movie
// player reads the same record.
class MovieParam : public UI::SceneChangeParam {
 public:
  int charaId = 0;
  int masterId = 0;
  std::string path;
  std::string movieName;
  std::function<void()> onBegan;
  std::function<void()> onEnded;
  bool isUseCommonSkipMess = false;
  std::optional<Engine::VideoClip> clip;
  std::shared_ptr<Util::MovieBundle> movieBundle;
  // Set by the movie page once the movie has begun. `onEnded` also runs
  // when the movie could not be loaded or was skipped before it began, so
  // an opener that must know whether it was seen reads this.
  bool played = false;
};

}  // namespace Velmo::AppDownload

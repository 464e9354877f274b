// The parameters of the album's card and event pages, opened from the album
// top's month buttons and from one another.
#pragma once

#include <cstdint>

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Album {

class AlbumGachaCardParam : public UI::SceneChangeParam {
 public:
  std::int32_t gachaId = 0;
};

class AlbumEventCardParam : public UI::SceneChangeParam {
 public:
  std::int32_t eventId = 0;  // album event id
};

class AlbumEventTopParam : public UI::SceneChangeParam {
 public:
  std::int32_t eventId = 0;  // album event id
  // Set once the loading animation has played, so a return through the
  // history does not play it again.
  bool skipLoadingAnimation = false;
};

}  // namespace Velmo::Pages::Album

// The parameter of the streaming video page "streaming_movie/index".
#pragma once

#include <string>

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Story {

// The page's parameter: the stream's full address, the movie site's
// address followed by the movie's path.
class StreamingParam : public UI::SceneChangeParam {
 public:
  std::string moviePath;
};

}  // namespace Velmo::Pages::Story

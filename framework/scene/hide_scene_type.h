// How a page is hidden while another is shown over it.
#pragma once

namespace Velmo::Game {

enum class HideSceneType {
  NONE = 0,            // left as it is
  DISABLE = 1,         // deactivated (it stops running)
  HIDE_VIEW_ONLY = 2,  // scaled to zero (it keeps running)
};

}  // namespace Velmo::Game

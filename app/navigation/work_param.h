// The parameter of the work detail page "work/detail/index", as the work
// list (work id only), the event pages and the result page fill it. The
// detail page writes the chosen team back into `deckNo` before it opens the
// team editor, so the way back returns to that team.
#pragma once

#include <cstdint>

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Work {

class WorkParam : public UI::SceneChangeParam {
 public:
  std::int32_t workId = 0;   // the encore's id for an encore; 1 or more
  std::int32_t eventId = 0;  // 0 for a plain work
  bool isEncore = false;
  std::int32_t deckNo = 0;  // 1-based; 0 lets the page choose the best team
};

}  // namespace Velmo::Pages::Work

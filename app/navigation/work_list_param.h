// The parameter of the work list page. The home page opens the list
// without one, which reads as `showLast` false.
#pragma once

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Work {

class WorkListParam : public UI::SceneChangeParam {
 public:
  bool showLast = false;  // open the list scrolled to its last work
};

}  // namespace Velmo::Pages::Work

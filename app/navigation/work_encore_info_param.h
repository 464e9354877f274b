// The parameter of the encore info page "work/encore_info/index": the event
// whose encores it lists.
#pragma once

#include <cstdint>

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Work {

class WorkEncoreInfoSceneParam : public UI::SceneChangeParam {
 public:
  std::int32_t eventId = 0;
};

}  // namespace Velmo::Pages::Work

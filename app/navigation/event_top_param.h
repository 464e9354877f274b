// The parameter of the event top page "event/top/index": the event shown.
#pragma once

#include <cstdint>

#include "ui/scene_change_param.h"

namespace Velmo::App {

class EventTopParam : public UI::SceneChangeParam {
 public:
  std::int32_t eventId = 0;
};

}  // namespace Velmo::App

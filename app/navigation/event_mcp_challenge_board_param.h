// The parameter of the challenge board page "event/challenge_board/index":
// the board event whose boards are shown.
#pragma once

#include <cstdint>

#include "ui/scene_change_param.h"

namespace Velmo::App {

class EventMcpChallengeBoardParam : public UI::SceneChangeParam {
 public:
  std::int32_t eventId = 0;
};

}  // namespace Velmo::App

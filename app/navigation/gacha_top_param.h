// The parameter of the gacha top page "gacha_top": the gacha shown first
// (0: the page's own choice).
#pragma once

#include <cstdint>

#include "ui/scene_change_param.h"

namespace Velmo::App {

class GachaTopParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "gacha_top";
  std::int32_t initialGachaId = 0;
};

}  // namespace Velmo::App

// The parameter of the item shop page "shop".
#pragma once

#include <functional>

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Shop {

// Declared for the openers; the page reads none of it.
class ShopParam : public UI::SceneChangeParam {
 public:
  int masterId = 0;
  int conciergeId = 0;
  std::function<void()> purchaseCallback;
  std::function<void()> canselCallback;
};

}  // namespace Velmo::Pages::Shop

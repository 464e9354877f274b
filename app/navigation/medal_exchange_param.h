// The parameter of the exchange detail page "ticket_exchange/detail", and
// the page's name.
#pragma once

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Shop {

// The detail page's parameter: the exchange (`DTOShopExchange.id`) to show.
class MedalExchangeParam : public UI::SceneChangeParam {
 public:
  int medalId = 0;
};

inline constexpr const char* kExchangeDetailPageName = "ticket_exchange/detail";

}  // namespace Velmo::Pages::Shop

// The parameter of the card list page "cardlist": what the list is opened
// for. Every entry uses the card wipe between the pages.
#pragma once

#include <cstdint>

#include "ui/scene_change_param.h"

namespace Velmo::App {

class CardListParam : public UI::SceneChangeParam {
 public:
  enum class ViewType : std::int32_t { List = 0, FromDeck = 1, Sell = 2 };

  CardListParam() { changeSceneMask = "card"; }

  ViewType viewType = ViewType::List;
};

}  // namespace Velmo::App

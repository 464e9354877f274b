// The parameter of the card detail page "carddetail": the owned card to
// show. The card list and the card popup open the page with history and
// the card wipe.
#pragma once

#include "player/records/card.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

class CardDetailParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "carddetail";

  CardDetailParam() { changeSceneMask = "card"; }
  explicit CardDetailParam(Player::Card shown) : card(shown) { changeSceneMask = "card"; }

  Player::Card card;
};

}  // namespace Velmo::App

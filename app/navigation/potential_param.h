// The parameter of the potential board page "potential/index": the owned
// card whose board it shows. The card detail page adds the board on top of
// itself, kept alive and disabled below it.
#pragma once

#include "player/records/card.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

class PotentialParam : public UI::SceneChangeParam {
 public:
  explicit PotentialParam(Player::Card shown) : card(shown) {
    changeSceneMask = "capture";
    hideSceneType = Game::HideSceneType::DISABLE;
  }

  Player::Card card;
};

}  // namespace Velmo::App

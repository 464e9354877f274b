// The parameter of the profile page "profile/top": whose profile it shows
// and on which tab it opens. The menu fills it for the player's own
// profile; the profile page reads it.
#pragma once

#include <string>

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Menu {

class ProfileParam : public UI::SceneChangeParam {
 public:
  enum class ContentKind : int { PROFILE = 0, PLAY_RECORD = 1, TROPHY = 2, EMBLEM = 3, DECK = 4 };

  std::string playerId;
  ContentKind contentKind = ContentKind::PROFILE;
};

}  // namespace Velmo::Pages::Menu

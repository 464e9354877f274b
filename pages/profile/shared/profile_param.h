// The parameter of the profile page "profile/top": whose profile it shows
// and on which tab it opens. The menu opens it on the player's own
// profile, the friend page and the event rankings on another player's
// (the ranking and emblem buttons as a page added over theirs, with a
// hide type). A parameter without a player id opens the player's own
// profile on its profile tab.
#pragma once

#include <string>

#include "ui/scene_change_param.h"

namespace Velmo::Pages::Profile {

// The tab shown first; NONE shows none.
enum class ProfileContentKind : int { NONE = 0, PROFILE = 1, PLAY_RECORD = 2, TROPHY_LIST = 3, EMBLEM = 4, DECK = 5 };

class ProfileParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "profile/top";

  std::string playerId;
  ProfileContentKind contentKind = ProfileContentKind::PROFILE;
};

}  // namespace Velmo::Pages::Profile

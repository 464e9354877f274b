// The layout types of this page folder, registered by the app's start-up
// before the built-in popups are loaded.
#pragma once

namespace Velmo::Pages::EventChallengeBoard {

// The board page, its boards, panels and centres, and the mission popup.
void RegisterEventChallengeBoardPageTypes();

}  // namespace Velmo::Pages::EventChallengeBoard

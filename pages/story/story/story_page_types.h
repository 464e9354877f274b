// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Story {

// The story page and its story screen.
void RegisterStoryPageTypes();

}  // namespace Velmo::Pages::Story

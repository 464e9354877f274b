// The layout types of the tutorial's talk window, mask, marks and progress
// display, registered by the app's start-up.
#pragma once

namespace Velmo::Tutorial {

void RegisterTutorialTalkTypes();

}  // namespace Velmo::Tutorial

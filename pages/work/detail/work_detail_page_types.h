// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Work {

// The work detail page, its gauge and boost buttons.
void RegisterWorkDetailPageTypes();

}  // namespace Velmo::Pages::Work

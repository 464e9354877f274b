// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Home {

// The appeal, birthday and promotion popups.
void RegisterHomePopupTypes();

}  // namespace Velmo::Pages::Home

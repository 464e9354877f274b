// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Title {

// The title page, its opening, the consent popup and the refund popups.
void RegisterTopPageTypes();

}  // namespace Velmo::Pages::Title

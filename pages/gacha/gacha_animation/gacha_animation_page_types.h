// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Gacha {

// The draw animation page and its animation.
void RegisterGachaAnimationPageTypes();

}  // namespace Velmo::Pages::Gacha

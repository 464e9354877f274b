// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Gacha {

// The gacha top page, its carousel, group buttons, background and detail popups.
void RegisterGachaTopPageTypes();

}  // namespace Velmo::Pages::Gacha

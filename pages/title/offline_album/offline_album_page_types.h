// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Title {

// The offline album page.
void RegisterOfflineAlbumPageTypes();

}  // namespace Velmo::Pages::Title

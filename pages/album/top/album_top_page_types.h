// The layout types of the album top page (its root and its parts),
// registered by the app's start-up.
#pragma once

namespace Velmo::Pages::Album {

void RegisterAlbumTopPageTypes();

}  // namespace Velmo::Pages::Album

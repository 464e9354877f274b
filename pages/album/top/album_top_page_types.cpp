/*
 * Hands the registration of the page's layout types to AlbumTopScene.
 */
#include "pages/album/top/album_top_page_types.h"

#include "pages/album/top/album_top_scene.h"

namespace Velmo::Pages::Album {

void RegisterAlbumTopPageTypes() { AlbumTopScene::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Album

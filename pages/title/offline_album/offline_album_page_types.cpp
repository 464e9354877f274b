/*
 * Passes the registration call on to the layout type of the offline album page.
 */
#include "pages/title/offline_album/offline_album_page_types.h"

#include "pages/title/offline_album/offline_album_controller.h"

namespace Velmo::Pages::Title {

void RegisterOfflineAlbumPageTypes() { Pages::Title::OfflineAlbumController::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Title

#include "pages/title/offline_album/offline_album_page_types.h"

#include "pages/title/offline_album/offline_album_controller.h"

namespace Velmo::App {

void RegisterOfflineAlbumPageTypes() { Title::OfflineAlbumController::RegisterLayoutType(); }

}  // namespace Velmo::App

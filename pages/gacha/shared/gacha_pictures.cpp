/*
 * Checks the download catalogue before it asks for a sprite, so an unlisted path leaves the image
 * as it was.
 */
#include "pages/gacha/shared/gacha_pictures.h"

#include "app/shell/sprite_utils.h"
#include "assets/download_asset_manager.h"

namespace Velmo::Pages::Gacha {

void SetListedPicture(const std::string& bundlePath, Engine::Image* image) {
  if (!image) return;
  if (!Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(bundlePath)) return;
  App::SpriteUtils::SetSprite(bundlePath, image, nullptr);
}

}  // namespace Velmo::Pages::Gacha

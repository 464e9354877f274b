/*
 * Registers the background's layout fields and, on Start, passes the picture bundle named by the
 * layout to SetListedPicture. An empty name asks for no picture.
 */
#include "pages/gacha/gacha_top/gacha_background.h"

#include "engine/ui/component_registry.h"
#include "pages/gacha/shared/gacha_pictures.h"

namespace Velmo::Pages::Gacha {

void GachaBackground::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaBackground>("GachaBackground")
      .Field("_image", &GachaBackground::_image)
      .Field("_pictureBundle", &GachaBackground::_pictureBundle);
}

void GachaBackground::Start() {
  if (!_pictureBundle.empty()) SetListedPicture(_pictureBundle, _image.get());
}

}  // namespace Velmo::Pages::Gacha

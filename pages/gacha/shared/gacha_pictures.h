// The gacha pages' downloaded pictures (logos, group buttons and panels):
// only those the asset catalogue lists are loaded. A gacha the server
// offers may come without some of them, and asking for a bundle the
// catalogue does not know ends in the download error that sends the player
// back to the title; without its picture an image just stays empty.
#pragma once

#include <string>

#include "engine/ui/image.h"

namespace Velmo::Pages::Gacha {

// How long a gacha page waits for its pictures (or its animation bundle)
// before it goes on without them, in seconds.
inline constexpr float kPictureWaitSeconds = 10.0f;

// Loads the bundle's picture into the image when the catalogue lists it.
void SetListedPicture(const std::string& bundlePath, Engine::Image* image);

}  // namespace Velmo::Pages::Gacha

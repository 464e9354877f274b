// How the front ends word a picture: a content picture (one an image took
// from a downloaded bundle, with its pixel size) by the bundle it came
// from, without its group and "textures/" ("card/m/bg/1000101"); a sprite
// of the layouts by its name when it says something to a player (an icon,
// a mark, a tab's state), while plain faces (frames, backgrounds, lines, the
// common button faces under their labels) are left out. Main thread (it
// reads the client's catalogs); what it found is kept.
#pragma once

#include <set>
#include <string>

#include "cli/play/web_sprites.h"
#include "engine/ui/image.h"

namespace Velmo::Cli::Play {

class PictureNames {
 public:
  // "picture \"card/m/bg/1000101\"", or empty for a plain face.
  std::string Describe(const Engine::Image& image);
  // Whether a layout's sprite is a plain face by its name.
  static bool IsPlainFace(const std::string& sprite);

 private:
  WebSprites stored_;
  std::set<std::string> unknown_;  // content pictures no stored bundle holds
};

}  // namespace Velmo::Cli::Play

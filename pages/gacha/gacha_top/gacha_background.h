// The picture of a gacha's downloaded background layout
// ("partial/page/gacha/top/<gacha id>"): the layout names the picture's
// bundle, loaded into its image when the layout is instantiated. A bundle
// the catalogue does not list leaves the image empty.
#pragma once

#include <string>

#include "engine/ui/image.h"

namespace Velmo::Pages::Gacha {

class GachaBackground : public Engine::ComponentBase<GachaBackground> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Image> _image;
  std::string _pictureBundle;

  static void RegisterLayoutType();
  void Start() override;

  void RemapReferences(const Engine::ReferenceMap& map) override { _image.Remap(map); }
};

}  // namespace Velmo::Pages::Gacha

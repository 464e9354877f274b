// The card attribute mark on card cells, deck slots, icons and profiles:
// the picture of Berry (1), Mint (2) or Citrus (3) from the layout's list,
// hidden for any other attribute, and hidden from its first frame when no
// code filled it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace Velmo::UI {

class CardAttributeImage : public Engine::ComponentBase<CardAttributeImage> {
 public:
  Engine::Handle<Engine::Image> _attributeImage;
  std::vector<std::string> _attributeSpriteList;  // Berry, Mint, Citrus
  bool _initialized = false;

  void Initialize(int attribute) {
    _initialized = true;
    if (attribute < 1 || attribute > 3) {
      gameObject()->SetActive(false);
      return;
    }
    const auto index = static_cast<std::size_t>(attribute - 1);
    if (index >= _attributeSpriteList.size()) return;
    gameObject()->SetActive(true);
    if (Engine::Image* image = _attributeImage.get()) image->sprite = _attributeSpriteList[index];
  }

  void RemapReferences(const Engine::ReferenceMap& map) override { _attributeImage.Remap(map); }

 protected:
  void Start() override {
    if (!_initialized) gameObject()->SetActive(false);
  }
};

}  // namespace Velmo::UI

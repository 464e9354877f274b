// The picture widgets: `Image` shows a sprite (by name), `RawImage` a
// texture. Both carry a colour, whether they catch taps, and the float
// properties of their material (a mask shader's "_Range", for one); a
// picture may also be given a material shared with others (a mask's).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/color.h"

namespace Velmo::Engine {

class Material;
class Texture2D;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  std::shared_ptr<Material> material;  // none: the default material

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  void SetMaterialFloat(const std::string& property, float value) { materialFloats_[property] = value; }
  std::optional<float> GetMaterialFloat(const std::string& property) const {
    auto it = materialFloats_.find(property);
    if (it == materialFloats_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, float> materialFloats_;
};

class Image : public ComponentBase<Image, Graphic> {
 public:
  std::string sprite;  // the sprite's name; empty shows a plain rectangle
  // The pixel size of the sprite's texture (0 when unknown): set with the
  // sprite by whoever loads it, or in the layout for a built-in picture.
  int spriteWidth = 0;
  int spriteHeight = 0;
};

// The part of a texture a raw image shows, in texture units (a repeating
// texture scrolls by moving x and y past 1).
struct UVRect {
  float x = 0, y = 0, width = 1, height = 1;
};

// The texture is shared: whoever sets it keeps it as long as they like, and
// the image releases its share when it goes.
class RawImage : public ComponentBase<RawImage, Graphic> {
 public:
  std::shared_ptr<Texture2D> texture;
  UVRect uvRect;
};

}  // namespace Velmo::Engine

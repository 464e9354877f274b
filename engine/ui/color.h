// Colours of the UI widgets: four float channels from 0 to 1 (the alpha is
// what the fades move), and the 8-bit form the textures store.
#pragma once

#include <cstdint>

namespace Velmo::Engine {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color&, const Color&) = default;
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Velmo::Engine

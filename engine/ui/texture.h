// A texture in memory and the read-back of the screen into it. Nothing is
// drawn headless, so the screen reads as one placeholder colour; what the
// code relies on is when the read happens (at the end of a frame, once
// everything was drawn) and who owns the texture afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/color.h"

namespace Velmo::Engine {

enum class TextureFormat { RGB24, RGBA32 };

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
};

class Texture2D {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool mipChain() const { return mipChain_; }
  int bytesPerPixel() const { return format_ == TextureFormat::RGB24 ? 3 : 4; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  Color32 GetPixel(int x, int y) const;
  // Copies the screen's pixels from `source` into the texture with its
  // lower-left corner at (destX, destY); parts outside either are skipped.
  void ReadPixels(const RectInt& source, int destX, int destY);
  // Hands the pixels to the renderer; counted so tests can see it happened.
  void Apply() { ++applyCount_; }
  int applyCount() const { return applyCount_; }
  // The frame in which ReadPixels last ran (0 before it ever did).
  uint64_t readFrame() const { return readFrame_; }

 private:
  int width_;
  int height_;
  TextureFormat format_;
  bool mipChain_;
  std::vector<uint8_t> pixels_;
  int applyCount_ = 0;
  uint64_t readFrame_ = 0;
};

// What a headless screen shows: one colour over the whole screen.
class HeadlessScreen {
 public:
  static Color32 placeholder();
  static void SetPlaceholder(Color32 color);
};

}  // namespace Velmo::Engine

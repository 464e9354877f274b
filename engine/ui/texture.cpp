/*
 * Keeps a texture's pixels as one zero-filled, row-major byte buffer and fills parts of it from a
 * simulated screen. That screen is a single shared colour, so ReadPixels writes whatever
 * HeadlessScreen holds at that moment, and a colour set later leaves earlier reads as they were.
 * GetPixel and ReadPixels work out the same byte offset from row, column and bytes per pixel.
 */
#include "engine/ui/texture.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/runtime.h"

namespace Velmo::Engine {

namespace {
Color32& Placeholder() {
  static Color32 color{64, 64, 64, 255};
  return color;
}
}  // namespace

Color32 HeadlessScreen::placeholder() { return Placeholder(); }
void HeadlessScreen::SetPlaceholder(Color32 color) { Placeholder() = color; }

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format), mipChain_(mipChain) {
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(bytesPerPixel()), 0);
}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
                    static_cast<size_t>(bytesPerPixel());
  // RGB24 has no fourth byte, so its alpha is reported as 255; reading at + 3 there would run into
  // the next pixel.
  Color32 c{pixels_[at], pixels_[at + 1], pixels_[at + 2], 255};
  if (format_ == TextureFormat::RGBA32) c.a = pixels_[at + 3];
  return c;
}

void Texture2D::ReadPixels(const RectInt& source, int destX, int destY) {
  const Color32 screen = HeadlessScreen::placeholder();
  const int screenW = Device::screenWidth();
  const int screenH = Device::screenHeight();
  const int bpp = bytesPerPixel();
  for (int sy = std::max(source.y, 0); sy < std::min(source.y + source.height, screenH); ++sy) {
    const int ty = destY + (sy - source.y);
    if (ty < 0 || ty >= height_) continue;
    for (int sx = std::max(source.x, 0); sx < std::min(source.x + source.width, screenW); ++sx) {
      // With source.x = -2 and destX = 0, sx starts at 0 and tx at 2, so columns 0 and 1 keep
      // their old bytes.
      const int tx = destX + (sx - source.x);
      if (tx < 0 || tx >= width_) continue;
      const size_t at =
          (static_cast<size_t>(ty) * static_cast<size_t>(width_) + static_cast<size_t>(tx)) * static_cast<size_t>(bpp);
      pixels_[at] = screen.r;
      pixels_[at + 1] = screen.g;
      pixels_[at + 2] = screen.b;
      if (bpp == 4) pixels_[at + 3] = screen.a;
    }
  }
  readFrame_ = Runtime::HasCurrent() ? Runtime::Current().time().frameCount : 0;
}

}  // namespace Velmo::Engine

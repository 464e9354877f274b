/*
 * Computes each easing curve by a closed formula of its own, after the two ends have been answered
 * exactly.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace Velmo::Engine {

float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    // Runs past 1 before settling: at t = 0.5, u is -0.5 and the result is about 1.088.
    case Ease::OutBack: {
      constexpr float s = 1.70158f;
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InBack: {
      constexpr float s = 1.70158f;
      return t * t * ((s + 1) * t - s);
    }
    // Two halves joined at t = 0.5, where both give 0.5; the first dips below 0, the second rises
    // above 1.
    case Ease::InOutBack: {
      constexpr float s = 1.70158f * 1.525f;
      const float u = 2 * t;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      const float v = u - 2;
      return 0.5f * (v * v * ((s + 1) * v + s) + 2);
    }
    // Tends to 2^-10, about 0.001, near 0, so the exact 0 comes from the early return.
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
  }
  // Reached by a value outside the enumerators, which then moves linearly.
  return t;
}

}  // namespace Velmo::Engine

// Easing curves of the tweens: progress in [0, 1] to eased progress. The
// default ease is a quadratic ease-out, the usual curve for UI fades (fast
// at first, settling at the end).
#pragma once

#include <boost/describe/enum.hpp>

namespace Velmo::Engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  OutBack,
  InBack,
  InOutBack,
  InExpo,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine,
                    OutBack, InBack, InOutBack, InExpo)

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` is clamped to [0, 1]; every curve gives 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

}  // namespace Velmo::Engine

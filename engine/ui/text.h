// The text widget and its two outline effects: the toolkit's plain outline
// and the circular one that repeats the glyphs around a circle. State only:
// the content, size, colour and spacing the code sets are what a renderer
// would draw and what the UI dump shows.
#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Velmo::Engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
BOOST_DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                    LowerCenter, LowerRight)

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
BOOST_DESCRIBE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

class Text : public ComponentBase<Text, Graphic> {
 public:
  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;

  Text() { raycastTarget = false; }
};

// The toolkit's plain outline effect.
class Outline : public ComponentBase<Outline> {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
};

// The outline that repeats the glyphs around a circle.
class CircleOutline : public ComponentBase<CircleOutline> {
 public:
  Color effectColor{0, 0, 0, 1};
  int circleCount = 8;
};

}  // namespace Velmo::Engine

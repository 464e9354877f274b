// What the browser view draws: the live UI read into boxes at their screen
// rectangles. Every active object with a rect transform is placed the way a
// phone's UI system lays it out: the root canvas covers the screen, scaled
// by its canvas scaler; each child's anchors take a share of its parent's
// rectangle, its size and anchored position (plus any offset of its
// transform, which the tweens move) place it about its pivot, and its scale
// grows it about that pivot. Rectangles are in screen pixels with the origin
// at the top left; the screen is the device's (1136 x 640 by default, the
// design size). Items come in draw order: by the sorting order of their
// root canvas (0 under none), at one order the popup layer above the others
// (as the popup camera draws it over the page), and otherwise the tree
// depth first; each with the alpha of its canvas groups.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/color.h"
#include "engine/ui/text.h"

namespace Velmo::Cli::Play {

struct WebRect {
  float x = 0, y = 0, width = 0, height = 0;
};

enum class WebControl { None, Tap, Input, Dropdown, Slider };

struct WebItem {
  std::string path;
  WebRect rect;
  float groupAlpha = 1;  // the canvas groups above, multiplied
  // A picture: the sprite (empty: a plain box) in the graphic's colour.
  bool image = false;
  std::string sprite;
  int spriteWidth = 0, spriteHeight = 0;  // the sprite's pixel size, 0 when unknown
  Engine::Color color = Engine::Color::White();
  // A text, its size in screen pixels.
  bool text = false;
  std::string content;
  float fontSize = 14;
  Engine::FontStyle fontStyle = Engine::FontStyle::Normal;
  Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
  Engine::Color textColor = Engine::Color::Black();
  // What a finger can do with it, as the terminal's dump describes it.
  WebControl control = WebControl::None;
  std::string description;
  bool enabled = false;              // reachable and interactable
  bool touchable = true;             // seen and under no canvas group that lets taps through
  std::vector<std::string> options;  // a drop-down's
  std::string fieldText;             // an input field's, never a password's
  bool password = false;             // a password field: drawn masked, its text left out
  int fieldLength = 0;               // the characters the field holds
  float value = 0;                   // a drop-down's index, a slider's value, a toggle's 1 when on
  bool toggle = false;
  // A list or scroll view: the wheel scrolls it, a drag moves it.
  bool scroll = false;
};

struct WebScene {
  int width = 0, height = 0;
  std::vector<WebItem> items;
};

// The live UI of the current runtime; `dump` is the UI dump it was read
// with (the controls and their states are taken from its lines), and
// `tapScope` the open popup's path (controls outside it are disabled). A
// control that cannot be seen (under a canvas group at alpha 0 or one that
// lets taps through) is drawn but takes no click, as a finger's tap would
// not reach it either.
WebScene ReadWebScene(std::string_view dump, std::string_view tapScope);

// The screen rectangle of one object; none when it is not active or has
// no rect transform.
std::optional<WebRect> ScreenRectOf(const Engine::GameObject* object);

// The UI dump with the screen rectangle of every widget line that has one
// appended: "Title/Start  button  rect 468,500,200,80".
std::string DumpWithRects(std::string_view dump);

}  // namespace Velmo::Cli::Play

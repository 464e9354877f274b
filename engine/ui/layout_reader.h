// Reads a layout file into a prototype object tree. A layout file is JSON:
//
//   {"name": "MessageSmallPopup", "layer": "UI",
//    "components": [{"type": "RectTransform", "sizeDelta": [640, 360]},
//                   {"type": "MessagePopup", "_titleText": "PopupBody/Title"}],
//    "children": [{"name": "PopupBody", "active": true, "children": [...]}]}
//
// An object has a name and optionally "active", "tag", "layer" (a number
// or a layer name), "position" and "scale" ([x, y, z]), "components" and
// "children". A component names a registered type and sets its properties
// by name; references to objects of the same layout are paths below the
// root. Layout files come from bundles and the resources folder, so the
// reader takes any bytes: whatever is wrong comes back as an error text
// with the place it was found, never as a crash.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace Velmo::Engine {

struct LayoutReadResult {
  std::unique_ptr<GameObject> root;  // a prototype tree; none on failure
  std::string error;
  explicit operator bool() const { return root != nullptr; }
};

class LayoutReader {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr size_t kMaxObjects = 100000;

  static LayoutReadResult Read(std::string_view text);
  static LayoutReadResult Read(const uint8_t* data, size_t size) {
    return Read(std::string_view(reinterpret_cast<const char*>(data), size));
  }
};

}  // namespace Velmo::Engine

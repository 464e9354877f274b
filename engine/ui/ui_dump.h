// A text dump of the live UI for tests and the terminal front end: every
// active object that shows a text or takes input, one line each, with the
// path the UI driver finds it by. Subsystems above the engine add sections
// of their own on top (the popup stack lists its open popups), and a
// component describes itself by implementing IUIDumpDescribed.
//
//   == popups ==
//   MessageSmallPopupKr (open)
//   == ui ==
//   PopupManager/MessageSmallPopupKr/PopupBody/Title  text "Notice"
//   PopupManager/MessageSmallPopupKr/PopupBody/ButtonRoot/Positive  button enabled
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace Velmo::Engine {

class IUIDumpDescribed {
 public:
  virtual ~IUIDumpDescribed() = default;
  // A short description ("button enabled"); empty leaves the widget out.
  virtual std::string DescribeForDump() const = 0;
};

class UIDump {
 public:
  using Section = std::function<std::string()>;

  // The whole live UI, sections first.
  static std::string Dump();
  // One subtree (the object included).
  static std::string DumpObject(const GameObject* object);
  // Adds or replaces a named section; an empty function removes it.
  static void SetSection(const std::string& name, Section section);
};

}  // namespace Velmo::Engine

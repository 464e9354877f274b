// Drives the live UI from outside, as a finger would: finds a widget by its
// path in the scene and presses, taps, types into or drags it. Tests and
// the command-line client use it; the paths are the ones the UI dump shows.
//
// A path names a root object of a loaded scene and then children by name,
// "PopupManager/MessageSmallPopupKr/PopupBody/ButtonRoot/Positive"; a
// second sibling of the same name is "Name#1", a third "Name#2". Only
// objects active in the hierarchy are found.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"

namespace Velmo::Engine {

class UIDriver {
 public:
  static GameObject* Find(std::string_view path);
  // The path of an object as Find reads it.
  static std::string PathOf(const GameObject* object);

  // Press and release over the object: pointer down, up and click. False
  // when there is no such active object or nothing handled the tap.
  static bool Tap(std::string_view path);
  static bool Tap(GameObject* object);
  // The halves of a press, for long presses (press, step the clock,
  // release) and for presses that leave the widget (press, exit).
  static bool PointerDown(std::string_view path);
  static bool PointerUp(std::string_view path);
  static bool PointerExit(std::string_view path);
  // A drag of `delta` in `steps` moves starting on the object; the drag is
  // taken by the first drag handler from the object upwards, and the
  // release after it is a dragging release (no click).
  static bool Drag(std::string_view path, Vector2 delta, int steps = 1);

  // One point of a finger's path: where the finger is, and the game time
  // that passes before it gets there.
  struct PathPoint {
    Vector2 position{};
    double seconds = 0;
  };
  // A drag along a path, starting on the object: the finger goes down at
  // the first point, then for each later point the driver steps the
  // runtime by the point's time (frames run, as they would while the
  // finger moves) and moves the finger there. The first move begins the
  // drag on the first drag handler from the object upwards; a point where
  // the finger stays only lets the time pass. The finger lifts at the last
  // point. False when there is no such reachable object or nothing took
  // the drag.
  static bool DragPath(std::string_view path, std::span<const PathPoint> points);

  // Lifts the finger of the press in progress wherever it is (after a
  // long press whose widget went away); false when no press is in progress.
  static bool Release();
  // Scrolls the list or scroll view at the path (or the first one below
  // it) by `cells` cells, forward when positive, as a drag of that length
  // that takes no time (so nothing flings on after it). A scroll view's
  // cells are the children of its content. False when there is no such
  // reachable list or nothing took the drag.
  static bool Scroll(std::string_view path, int cells);

  // Types into the input field at the path (or the first one below it);
  // EndEdit ends its editing.
  static bool Type(std::string_view path, std::string_view text);
  // Types over the whole text of the field (InputField::TypeOver).
  static bool TypeOver(std::string_view path, std::string_view text);
  static bool EndEdit(std::string_view path);
  // Chooses in the drop-down at the path (or the first one below it) the
  // option of that number (from 1) or text, or sets the toggle there "on"
  // or "off". False when there is no such widget or option, or it cannot
  // be used now.
  static bool Choose(std::string_view path, std::string_view option);

  // Forgets presses in progress (tests).
  static void Reset();

  // While a modal layer is up (an open popup, the tutorial's talk), only
  // the objects under its root take taps, presses, drags and typing, as the
  // layer's touch blocker lets nothing else through. Each layer is named by
  // its owner, which installs it; of the layers that give a root now, the
  // one of the highest order is on top. Without any, everything is
  // reachable. An empty provider takes the layer away.
  using ModalRootProvider = std::function<GameObject*()>;
  static void SetModalLayer(const std::string& name, int order, ModalRootProvider provider);
  static GameObject* ModalRoot();
  static bool IsReachable(const GameObject* object);
};

}  // namespace Velmo::Engine

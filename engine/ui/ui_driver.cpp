/*
 * Plays one finger on the live UI by resolving paths to objects and sending them pointer events.
 * The press in progress and the modal layers are static state shared by all calls. Down starts a
 * press and Up ends it; Tap runs both at once, DragPath puts moves and game time between them, and
 * Scroll turns a number of cells into a drag. Typing and choosing skip the pointer and act on the
 * widget itself. Entry points that start input on a path refuse objects outside the top modal
 * root.
 */
#include "engine/ui/ui_driver.h"

#include <charconv>
#include <map>

#include "engine/core/camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_screen.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"

namespace Velmo::Engine {

namespace {

// The press in progress; one finger is enough for what drives the UI.
struct Press {
  // The object the caller named. It can differ from `pressed`, which is the object that took the
  // pointer down or, failing that, the nearest click handler.
  Handle<GameObject> touched;
  Handle<GameObject> pressed;
  PointerEventData data;
  bool active = false;
};

struct ModalLayer {
  int order = 0;
  UIDriver::ModalRootProvider provider;
};

// By name; the first of the highest order that gives a root is on top.
std::map<std::string, ModalLayer, std::less<>>& ModalLayers() {
  static std::map<std::string, ModalLayer, std::less<>> layers;
  return layers;
}

Press& CurrentPress() {
  static Press press;
  return press;
}

// "Name" or "Name#k": the name and which same-named sibling.
std::pair<std::string_view, int> SplitPart(std::string_view part) {
  const size_t hash = part.rfind('#');
  if (hash == std::string_view::npos) return {part, 0};
  int k = 0;
  auto [p, ec] = std::from_chars(part.data() + hash + 1, part.data() + part.size(), k);
  // The suffix counts only if it is a number to its very end: "Item#2" gives "Item" and 2, while
  // "Item#" and "Item#a" stay whole names with index 0.
  if (ec != std::errc() || p != part.data() + part.size()) return {part, 0};
  return {part.substr(0, hash), k};
}

template <class List>
GameObject* Pick(const List& candidates, std::string_view part) {
  auto [name, index] = SplitPart(part);
  int seen = 0;
  for (GameObject* o : candidates) {
    if (!o->IsAlive() || o->name() != name) continue;
    // Inactive siblings are counted as well, so an index means the same as in PathOf whatever is
    // shown just now. If the one asked for is inactive the search ends with null and does not move
    // on to the next.
    if (seen++ == index) return o->activeInHierarchy() ? o : nullptr;
  }
  return nullptr;
}

std::vector<GameObject*> Children(const GameObject* o) {
  std::vector<GameObject*> out;
  for (size_t i = 0; i < o->childCount(); ++i) out.push_back(o->GetChild(i));
  return out;
}

// The roots of all loaded scenes form one sibling list, so "#k" on a root counts across scenes.
std::vector<GameObject*> Roots() {
  std::vector<GameObject*> out;
  if (!Runtime::HasCurrent()) return out;
  for (Scene* s : Runtime::Current().LoadedScenes())
    for (GameObject* r : s->GetRootGameObjects()) out.push_back(r);
  return out;
}

bool Down(GameObject* object) {
  Press& p = CurrentPress();
  // Starts from a fresh press, so drag and click flags of the last one cannot leak in. A press
  // still in progress is dropped without a pointer up.
  p = Press{};
  p.touched = object;
  p.data.pointerId = 0;
  EventSystem::SetTouchCount(1);
  // The finger lands where the object is on the screen, so what follows
  // touches rather than widgets (the tap ripple) sees it too; with no main
  // camera, where its canvas puts it.
  if (const Camera* camera = Camera::main()) {
    Input::BeginTouch(camera->WorldToScreenPoint(object->position()));
  } else {
    const Vector2 screen = WorldToScreenPoint(RootCanvasOf(object), object->position());
    Input::BeginTouch({screen.x, screen.y, 0});
  }
  GameObject* pressed = EventSystem::ExecuteHierarchy<IPointerDownHandler>(
      object, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
  // A widget that handles only clicks, such as Button, still has to be recorded as pressed, or Up
  // would find no match and send no click.
  if (!pressed) pressed = EventSystem::GetEventHandler<IPointerClickHandler>(object);
  p.pressed = pressed;
  p.data.pointerPress = pressed;
  p.active = true;
  return pressed != nullptr;
}

bool Up(bool click) {
  Press& p = CurrentPress();
  if (!p.active) return false;
  // Cleared before the handlers run, so a handler that calls Release finds no press and cannot end
  // this one twice.
  p.active = false;
  GameObject* pressed = p.pressed.get();
  bool handled = false;
  if (pressed)
    handled = EventSystem::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  if (click && !p.data.dragging && p.data.eligibleForClick) {
    GameObject* touched = p.touched.get();
    GameObject* clickTarget = EventSystem::GetEventHandler<IPointerClickHandler>(touched);
    // The click handler above the touched object must be the very object that took the press. If a
    // child handles the pointer down and only its parent handles clicks, the two differ and no
    // click is sent.
    if (clickTarget && clickTarget == pressed)
      handled |= EventSystem::Execute<IPointerClickHandler>(clickTarget,
                                                            [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  }
  EventSystem::SetTouchCount(0);
  // A press that some object took counts as handled even when neither the up nor the click found a
  // handler.
  return handled || pressed != nullptr;
}

InputField* FieldAt(std::string_view path) {
  GameObject* o = UIDriver::Find(path);
  if (!o || !UIDriver::IsReachable(o)) return nullptr;
  if (auto* f = o->GetComponent<InputField>()) return f;
  return o->GetComponentInChildren<InputField>();
}

}  // namespace

GameObject* UIDriver::Find(std::string_view path) {
  size_t slash = path.find('/');
  // With no slash left, substr(0, npos) is the whole remaining path. "A/B#1" picks the root A
  // here, then its second child named B in the loop.
  GameObject* current = Pick(Roots(), path.substr(0, slash));
  while (current && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    current = Pick(Children(current), path.substr(0, slash));
  }
  return current;
}

std::string UIDriver::PathOf(const GameObject* object) {
  std::string path;
  for (const GameObject* o = object; o; o = o->parent()) {
    std::vector<GameObject*> siblings = o->parent() ? Children(o->parent()) : Roots();
    int index = 0;
    // Counts the live siblings of the same name that come before this one, the same order Pick
    // counts in: the third "Item" becomes "Item#2", the first stays "Item".
    for (GameObject* s : siblings) {
      if (s == o) break;
      if (s->IsAlive() && s->name() == o->name()) ++index;
    }
    std::string part = o->name();
    if (index > 0) part += "#" + std::to_string(index);
    path = path.empty() ? part : part + "/" + path;
  }
  return path;
}

bool UIDriver::Tap(std::string_view path) { return Tap(Find(path)); }

void UIDriver::SetModalLayer(const std::string& name, int order, ModalRootProvider provider) {
  auto& layers = ModalLayers();
  if (!provider) {
    layers.erase(name);
    return;
  }
  layers[name] = ModalLayer{order, std::move(provider)};
}

GameObject* UIDriver::ModalRoot() {
  GameObject* top = nullptr;
  int topOrder = 0;
  for (const auto& [name, layer] : ModalLayers()) {
    // The provider is asked on each call, so a layer can stay installed and give null while it is
    // not showing.
    GameObject* root = layer.provider();
    // The test for no top yet lets a layer of negative order win over the initial 0 when it is the
    // only one giving a root.
    if (root && (!top || layer.order > topOrder)) {
      top = root;
      topOrder = layer.order;
    }
  }
  return top;
}

bool UIDriver::IsReachable(const GameObject* object) {
  if (!object) return false;
  const GameObject* root = ModalRoot();
  if (!root) return true;
  // The walk starts at the object itself, so the modal root is reachable too.
  for (const GameObject* o = object; o; o = o->parent())
    if (o == root) return true;
  return false;
}

bool UIDriver::Tap(GameObject* object) {
  if (!object || !object->activeInHierarchy() || !IsReachable(object)) return false;
  // Nothing here steps the runtime between the two halves, so a tap takes no game time of its own.
  Down(object);
  return Up(true);
}

bool UIDriver::PointerDown(std::string_view path) {
  GameObject* o = Find(path);
  return o && IsReachable(o) && Down(o);
}

bool UIDriver::PointerUp(std::string_view path) {
  Press& p = CurrentPress();
  // The path must still lead to the touched object. If that object has since become inactive, Find
  // gives null, this returns false and the press stays open until Release, Reset or a new press.
  if (!p.active || p.touched.get() != Find(path)) return false;
  return Up(true);
}

bool UIDriver::PointerExit(std::string_view path) {
  GameObject* o = Find(path);
  if (!o) return false;
  Press& p = CurrentPress();
  // During a press the exit goes to the pressed object, even if the path names another one.
  GameObject* target = p.active && p.pressed ? p.pressed.get() : o;
  // This is what makes a later release skip the click.
  p.data.eligibleForClick = false;
  return EventSystem::ExecuteHierarchy<IPointerExitHandler>(
             target, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); }) != nullptr;
}

bool UIDriver::Drag(std::string_view path, Vector2 delta, int steps) {
  if (steps < 1) return false;
  std::vector<PathPoint> points(static_cast<size_t>(steps) + 1);
  // Point 0 stays at the origin with no time. A delta of 100 in 4 steps visits 25, 50, 75 and 100.
  for (int i = 1; i <= steps; ++i) points[i].position = {delta.x * i / steps, delta.y * i / steps};
  return DragPath(path, points);
}

bool UIDriver::DragPath(std::string_view path, std::span<const PathPoint> points) {
  GameObject* o = Find(path);
  if (!o || points.empty() || !IsReachable(o)) return false;
  Down(o);
  Press& p = CurrentPress();
  // Must follow Down, which replaces the press data. Setting both positions makes the first delta
  // count from the first point.
  p.data.position = p.data.pressPosition = points.front().position;
  Handle<GameObject> dragTarget;
  bool began = false;
  for (size_t i = 1; i < points.size(); ++i) {
    // The frames between two points run with the finger down, as on a
    // phone; a runtime already inside its frame is not stepped again.
    if (points[i].seconds > 0 && Runtime::HasCurrent() && !Runtime::Current().inFrame())
      Runtime::Current().Step(points[i].seconds);
    const Vector2 to = points[i].position;
    if (to == p.data.position) continue;
    p.data.delta = {to.x - p.data.position.x, to.y - p.data.position.y};
    p.data.position = to;
    if (!began) {
      began = true;
      // Looked up at the first real move, after any frames before it have run, so a held finger
      // commits to no drag target until it moves.
      dragTarget = EventSystem::GetEventHandler<IDragHandler>(p.touched.get());
      p.data.dragging = true;
      p.data.pointerDrag = dragTarget.get();
      p.data.eligibleForClick = false;
      // The beginning may be taken by an ancestor of the drag target, whereas the moves below go
      // to the target alone.
      EventSystem::ExecuteHierarchy<IBeginDragHandler>(dragTarget.get(),
                                                       [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
    }
    EventSystem::Execute<IDragHandler>(dragTarget.get(), [&](IDragHandler& h) { h.OnDrag(p.data); });
  }
  const bool taken = dragTarget.get() != nullptr;
  if (taken)
    EventSystem::ExecuteHierarchy<IEndDragHandler>(dragTarget.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
  // A path that never moved ends as an ordinary press and may click, though the result is still
  // false because no drag was taken.
  Up(!began);
  return taken;
}

bool UIDriver::Release() { return Up(true); }

namespace {

template <class T>
T* OnOrBelow(GameObject* o) {
  if (auto* t = o->GetComponent<T>(); t && t->isActiveAndEnabled()) return t;
  return o->GetComponentInChildren<T>();
}

// The length of `cells` cells of a scroll view: its content's length
// shared out among the content's active children.
float ScrollViewDistance(const ScrollRect& view, int cells) {
  const RectTransform* content = view.content.get();
  if (!content) return 0;
  int shown = 0;
  const GameObject* holder = content->gameObject();
  for (size_t i = 0; i < holder->childCount(); ++i) shown += holder->GetChild(i)->activeSelf() ? 1 : 0;
  if (shown == 0) return 0;
  // A view that scrolls both ways is measured, and later dragged, along the vertical.
  const float length = view.vertical ? content->sizeDelta.y : content->sizeDelta.x;
  // Content 600 long with 6 active children gives 100 a cell, so 2 cells are a drag of 200.
  return length / static_cast<float>(shown) * static_cast<float>(cells);
}

}  // namespace

bool UIDriver::Scroll(std::string_view path, int cells) {
  GameObject* o = Find(path);
  if (!o || !IsReachable(o)) return false;
  // A drag upwards (or to the left) shows what lies further on.
  if (auto* list = OnOrBelow<RecyclingListView>(o)) {
    const float distance = list->DistanceToCell(cells);
    const Vector2 delta = list->horizontal ? Vector2{-distance, 0} : Vector2{0, distance};
    // A zero distance is a success with nothing to do; passed on to Drag, it would never move and
    // so would return false.
    return distance == 0 || Drag(PathOf(list->gameObject()), delta);
  }
  if (auto* view = OnOrBelow<ScrollRect>(o)) {
    const float distance = ScrollViewDistance(*view, cells);
    // With content 400 longer than the viewport, a distance of 100 upwards lowers the vertical
    // position by 0.25, for instance from 1 to 0.75.
    const Vector2 delta = view->vertical ? Vector2{0, distance} : Vector2{-distance, 0};
    return distance == 0 || Drag(PathOf(view->gameObject()), delta);
  }
  return false;
}

bool UIDriver::TypeOver(std::string_view path, std::string_view text) {
  InputField* f = FieldAt(path);
  return f && f->TypeOver(text);
}

bool UIDriver::Type(std::string_view path, std::string_view text) {
  InputField* f = FieldAt(path);
  return f && f->Type(text);
}

bool UIDriver::EndEdit(std::string_view path) {
  InputField* f = FieldAt(path);
  if (!f) return false;
  f->EndEdit();
  return true;
}

bool UIDriver::Choose(std::string_view path, std::string_view option) {
  GameObject* o = Find(path);
  if (!o || !IsReachable(o)) return false;
  auto* dropdown = o->GetComponent<Dropdown>() ? o->GetComponent<Dropdown>() : o->GetComponentInChildren<Dropdown>();
  if (dropdown) {
    if (!dropdown->IsInteractable()) return false;
    const auto& options = dropdown->options;
    int index = -1;
    for (size_t i = 0; i < options.size() && index < 0; ++i)
      if (options[i].text == option) index = static_cast<int>(i);
    int number = 0;
    const auto [end, ec] = std::from_chars(option.data(), option.data() + option.size(), number);
    // Option text wins over position: with the options "2" and "1", choosing "2" selects the first
    // by its text. The number is used only if no text matched, the whole string is numeric and it
    // lies within the list.
    if (index < 0 && ec == std::errc() && end == option.data() + option.size() && number >= 1 &&
        number <= static_cast<int>(options.size())) {
      index = number - 1;
    }
    if (index < 0) return false;
    dropdown->SetValue(index);
    return true;
  }
  auto* toggle = o->GetComponent<Toggle>() ? o->GetComponent<Toggle>() : o->GetComponentInChildren<Toggle>();
  if (toggle) {
    if (!toggle->IsInteractable() || (option != "on" && option != "off")) return false;
    // Sets the state instead of flipping it, so "on" for a toggle that is already on changes
    // nothing, where a tap would try to turn it off.
    toggle->SetIsOn(option == "on");
    return true;
  }
  return false;
}

void UIDriver::Reset() {
  // No pointer up or drag end is sent to the object that was pressed, and the modal layers stay
  // installed.
  CurrentPress() = Press{};
  EventSystem::SetTouchCount(0);
}

}  // namespace Velmo::Engine

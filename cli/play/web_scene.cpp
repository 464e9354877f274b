/*
 * Works out where each UI object lies on the screen and what the browser should draw and let the
 * player touch there. SceneReader walks the live object tree from the roots down, handing each
 * child its parent's frame, alpha and touchability, and joins every object by path with its line
 * in the text dump, which decides whether it is a control. The result is a flat list sorted into
 * draw order, with rectangles in screen pixels from the top left. ScreenRectOf uses the same Place
 * step along a single chain of parents, so the rectangles written into the dump follow the same
 * layout rules.
 */
#include "cli/play/web_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "cli/play/screen.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_layers.h"

namespace Velmo::Cli::Play {

namespace {

using Engine::GameObject;

struct Vec {
  float x = 0, y = 0;
};

// Where an object stands: the screen point of its pivot (y up), screen
// pixels per local unit, and its rectangle about the pivot in local units.
struct Frame {
  // The origin is in screen pixels while min and max are in local units, so an edge on the screen
  // is origin + min * scale or origin + max * scale.
  Vec origin;
  Vec scale{1, 1};
  Vec min, max;
};

Vec ScreenSize() {
  return {static_cast<float>(Engine::Device::screenWidth()), static_cast<float>(Engine::Device::screenHeight())};
}

// The root canvas's scale: what its scaler makes of the screen against the
// reference resolution, else the canvas's own factor.
float CanvasScale(const GameObject& object, const Engine::Canvas& canvas) {
  const Vec screen = ScreenSize();
  const auto* scaler = object.GetComponent<Engine::CanvasScaler>();
  float scale = canvas.scaleFactor;
  // Both reference sides must be above zero, as they are divisors below; otherwise the canvas's
  // own factor stands.
  if (scaler && scaler->enabled() && scaler->uiScaleMode == Engine::ScaleMode::ScaleWithScreenSize &&
      scaler->referenceResolution.x > 0 && scaler->referenceResolution.y > 0) {
    const float w = screen.x / scaler->referenceResolution.x;
    const float h = screen.y / scaler->referenceResolution.y;
    switch (scaler->screenMatchMode) {
      case Engine::ScreenMatchMode::Expand: scale = std::min(w, h); break;
      case Engine::ScreenMatchMode::Shrink: scale = std::max(w, h); break;
      default: {
        const float m = std::clamp(scaler->matchWidthOrHeight, 0.0f, 1.0f);
        // Blends the two ratios on a logarithmic scale, so doubling one and halving the other
        // cancel out at the midpoint. With w = 2 and h = 1, a match of 0 gives 2, 1 gives 1 and
        // 0.5 gives about 1.41; Expand would give 1 and Shrink 2.
        scale = std::exp2((1 - m) * std::log2(w) + m * std::log2(h));
      }
    }
  }
  // ScreenFrame divides by this value, so zero or less is replaced by 1.
  return scale > 0 ? scale : 1;
}

// A frame covering the whole screen with its pivot in the centre: a width of 1920 at scale 2 spans
// -480 to 480 local units.
Frame ScreenFrame(float scale) {
  const Vec screen = ScreenSize();
  const Vec half{screen.x / scale / 2, screen.y / scale / 2};
  return Frame{{screen.x / 2, screen.y / 2}, {scale, scale}, {-half.x, -half.y}, {half.x, half.y}};
}

// Accepts null, so the result of GetComponent can be passed straight in.
bool IsOn(const Engine::Component* c) { return c != nullptr && c->IsAlive() && c->enabled(); }

// The frame of `object` inside its parent's; `inCanvas` tells whether a
// canvas lies above, so the outermost one covers the screen.
Frame Place(const Frame& parent, const GameObject& object, bool inCanvas) {
  const auto* canvas = object.GetComponent<Engine::Canvas>();
  // The outermost canvas ignores its own transform and its parent's frame. A canvas below another
  // one is placed like any other object.
  if (canvas && !inCanvas) return ScreenFrame(CanvasScale(object, *canvas));
  const Engine::Transform& t = object.transform();
  Frame f;
  f.scale = {parent.scale.x * t.localScale.x, parent.scale.y * t.localScale.y};
  const auto* rt = object.GetComponent<Engine::RectTransform>();
  if (!rt) {
    f.origin = {parent.origin.x + t.localPosition.x * parent.scale.x,
                parent.origin.y + t.localPosition.y * parent.scale.y};
    // An object without a RectTransform has no size of its own, so it passes its parent's
    // rectangle on for its children to anchor against.
    f.min = parent.min;
    f.max = parent.max;
    return f;
  }
  const Vec span{parent.max.x - parent.min.x, parent.max.y - parent.min.y};
  const Vec aMin{parent.min.x + rt->anchorMin.x * span.x, parent.min.y + rt->anchorMin.y * span.y};
  const Vec aMax{parent.min.x + rt->anchorMax.x * span.x, parent.min.y + rt->anchorMax.y * span.y};
  // The size is the span between the anchors plus sizeDelta. In a parent running from -480 to 480,
  // both x anchors at 1, a pivot of 1, sizeDelta 100 and anchoredPosition -10, with localPosition
  // 0, give size 100 and a pivot at 470, so the object covers 370 to 470.
  const Vec size{aMax.x - aMin.x + rt->sizeDelta.x, aMax.y - aMin.y + rt->sizeDelta.y};
  const Vec at{aMin.x + (aMax.x - aMin.x) * rt->pivot.x + rt->anchoredPosition.x + t.localPosition.x,
               aMin.y + (aMax.y - aMin.y) * rt->pivot.y + rt->anchoredPosition.y + t.localPosition.y};
  f.origin = {parent.origin.x + at.x * parent.scale.x, parent.origin.y + at.y * parent.scale.y};
  // Measured from the pivot, which is the new origin; children therefore see their parent's
  // rectangle about its pivot and not from a corner.
  f.min = {-size.x * rt->pivot.x, -size.y * rt->pivot.y};
  f.max = {size.x * (1 - rt->pivot.x), size.y * (1 - rt->pivot.y)};
  return f;
}

// Turns y-up frames into the page's y-down rectangles. On a screen 1080 high, edges at 100 and 300
// give y 780 and height 200. A negative scale swaps the edges, hence the min, max and abs.
WebRect RectOf(const Frame& f) {
  const float x0 = f.origin.x + f.min.x * f.scale.x, x1 = f.origin.x + f.max.x * f.scale.x;
  const float y0 = f.origin.y + f.min.y * f.scale.y, y1 = f.origin.y + f.max.y * f.scale.y;
  const float top = std::max(y0, y1);
  return WebRect{std::min(x0, x1), ScreenSize().y - top, std::abs(x1 - x0), std::abs(y1 - y0)};
}

// Where an item is drawn among the others: its root canvas's sorting
// order, then the popup layer over the rest.
struct Band {
  int order = 0;
  bool popup = false;
  friend bool operator<(const Band& a, const Band& b) {
    // The popup flag decides between equal orders alone: a popup in order 0 still lies under a
    // plain item in order 1.
    return a.order != b.order ? a.order < b.order : a.popup < b.popup;
  }
};

// Used in three steps: construct it with the dump, Walk each root, then call Items once, as that
// moves the collected items out.
class SceneReader {
 public:
  SceneReader(std::string_view dump, std::string_view tapScope) {
    const Screen screen = ReadScreen(dump, {}, tapScope);
    // Keyed by path; if two lines share one, emplace keeps the first.
    for (const ScreenLine& line : screen.lines) lines_.emplace(line.path, line);
  }

  // The last four parameters carry what an object inherits, passed by value so that a change made
  // for one branch does not reach its siblings.
  void Walk(const GameObject& object, const Frame& parent, bool inCanvas, int order, float alpha, bool touchable) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    const Frame frame = Place(parent, object, inCanvas);
    const auto* canvas = object.GetComponent<Engine::Canvas>();
    if (canvas && !inCanvas) order = canvas->sortingOrder;
    if (const auto* group = object.GetComponent<Engine::CanvasGroup>(); IsOn(group)) {
      // The group's effective alpha replaces the inherited value instead of being multiplied into
      // it. Touchability is combined with the one from above, so a group cannot switch back on
      // what a parent switched off.
      alpha = group->effectiveAlpha();
      touchable = touchable && group->blocksRaycasts && group->interactable;
    }
    if (object.GetComponent<Engine::RectTransform>())
      Add(object, frame, Band{order, object.layer() == Engine::UILayers::Popup}, alpha, touchable && alpha > 0);
    for (size_t i = 0; i < object.childCount(); ++i)
      Walk(*object.GetChild(i), frame, inCanvas || canvas != nullptr, order, alpha, touchable);
  }

  // The items in draw order; the tree's order within one band.
  std::vector<WebItem> Items() {
    // The sort has to be stable: within a band, parents come before their children and earlier
    // siblings before later ones, and the page takes the last match as the topmost.
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<WebItem> items;
    items.reserve(items_.size());
    for (auto& [band, item] : items_) items.push_back(std::move(item));
    return items;
  }

 private:
  void Add(const GameObject& object, const Frame& frame, Band band, float alpha, bool touchable) {
    WebItem item;
    if (const auto* image = object.GetComponent<Engine::Image>(); IsOn(image)) {
      item.image = true;
      item.sprite = image->sprite;
      item.spriteWidth = image->spriteWidth;
      item.spriteHeight = image->spriteHeight;
      item.color = image->color;
    } else if (const auto* raw = object.GetComponent<Engine::RawImage>(); IsOn(raw)) {
      item.image = true;
      item.color = raw->color;
    }
    if (const auto* text = object.GetComponent<Engine::Text>(); IsOn(text)) {
      item.text = true;
      item.content = text->text;
      // Scaled to screen pixels like the rectangle, so size 24 under a scale of 2 is sent as 48.
      // The abs keeps a mirrored object's size positive.
      item.fontSize = static_cast<float>(text->fontSize) * std::abs(frame.scale.y);
      item.fontStyle = text->fontStyle;
      item.alignment = text->alignment;
      item.textColor = text->color;
    }
    item.path = Engine::UIDriver::PathOf(&object);
    // An object without a line in the dump can still be drawn, but it gets no control.
    if (auto it = lines_.find(item.path); it != lines_.end()) {
      item.description = it->second.description;
      ReadControl(object, it->second, item);
      item.touchable = touchable;
      item.enabled = item.enabled && touchable;
    }
    item.scroll = touchable && (IsOn(object.GetComponent<Engine::RecyclingListView>()) ||
                                IsOn(object.GetComponent<Engine::ScrollRect>()));
    // Objects that show nothing and take no input are dropped; their children have their own Add
    // call and already inherit their frame through Walk.
    if (!item.image && !item.text && item.control == WebControl::None && !item.scroll) return;
    item.rect = RectOf(frame);
    item.groupAlpha = alpha;
    items_.emplace_back(band, std::move(item));
  }

  // The first match wins, so an input field, dropdown or slider whose line also reads as tappable
  // keeps its own kind.
  static void ReadControl(const GameObject& object, const ScreenLine& line, WebItem& item) {
    const bool reachable = Engine::UIDriver::IsReachable(&object);
    if (const auto* field = object.GetComponent<Engine::InputField>(); IsOn(field)) {
      item.control = WebControl::Input;
      item.enabled = reachable && field->IsInteractable();
      item.password = field->contentType == Engine::InputContentType::Password;
      item.fieldLength = static_cast<int>(Engine::InputField::CharCount(field->text()));
      // A password's characters stop here: just the length goes on, which is enough for drawing
      // the mask.
      if (!item.password) item.fieldText = field->text();
    } else if (const auto* dropdown = object.GetComponent<Engine::Dropdown>(); IsOn(dropdown)) {
      item.control = WebControl::Dropdown;
      item.enabled = reachable && dropdown->IsInteractable();
      for (const auto& option : dropdown->options) item.options.push_back(option.text);
      // The chosen option's index, counted from 0.
      item.value = static_cast<float>(dropdown->value());
    } else if (const auto* slider = object.GetComponent<Engine::Slider>(); IsOn(slider)) {
      item.control = WebControl::Slider;
      item.value = slider->value();
    } else if (line.tappable || line.description.starts_with("button") || line.description.starts_with("toggle") ||
               line.description.find("  button") != std::string::npos ||
               line.description.find("  toggle") != std::string::npos) {
      item.control = WebControl::Tap;
      item.enabled = line.tappable;
      if (const auto* toggle = object.GetComponent<Engine::Toggle>(); IsOn(toggle)) {
        item.toggle = true;
        item.value = toggle->isOn ? 1 : 0;
      }
    }
  }

  std::map<std::string, ScreenLine, std::less<>> lines_;
  std::vector<std::pair<Band, WebItem>> items_;
};

// Rounds to two decimals and lets %g drop trailing zeros, so 12.50 is written as 12.5.
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(std::round(v * 100) / 100));
  return buf;
}

}  // namespace

WebScene ReadWebScene(std::string_view dump, std::string_view tapScope) {
  WebScene scene;
  const Vec screen = ScreenSize();
  scene.width = static_cast<int>(screen.x);
  scene.height = static_cast<int>(screen.y);
  // Without a running engine there are no scenes to walk, so the result has the screen's size and
  // no items.
  if (!Engine::Runtime::HasCurrent()) return scene;
  SceneReader reader(dump, tapScope);
  // Roots outside a canvas are placed in pixels from the screen's centre until a canvas sets its
  // own frame.
  const Frame top = ScreenFrame(1);
  for (Engine::Scene* s : Engine::Runtime::Current().LoadedScenes())
    for (const GameObject* root : s->GetRootGameObjects()) reader.Walk(*root, top, false, 0, 1, true);
  scene.items = reader.Items();
  return scene;
}

// Gives nothing for a null, dead or inactive object, or one without a RectTransform, so a caller
// can pass on a failed lookup.
std::optional<WebRect> ScreenRectOf(const GameObject* object) {
  if (!object || !object->IsAlive() || !object->activeInHierarchy() || !object->GetComponent<Engine::RectTransform>())
    return std::nullopt;
  std::vector<const GameObject*> chain;
  for (const GameObject* o = object; o; o = o->parent()) chain.push_back(o);
  Frame frame = ScreenFrame(1);
  bool inCanvas = false;
  // The chain was gathered from the object upward and is placed in reverse, since each frame needs
  // its parent's. The flag changes after the placing, so the outermost canvas is not yet counted
  // as lying inside one.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    frame = Place(frame, **it, inCanvas);
    inCanvas = inCanvas || (*it)->GetComponent<Engine::Canvas>() != nullptr;
  }
  return RectOf(frame);
}

// Copies the dump line by line and adds a rectangle to the widget lines, so "Title/Start  button"
// can become "Title/Start  button  rect 860,780,200,100". Lines of other sections stay as they
// are, and the last line gains a newline if it had none.
std::string DumpWithRects(std::string_view dump) {
  std::string out;
  bool widgets = false;
  while (!dump.empty()) {
    const size_t end = dump.find('\n');
    const std::string_view line = dump.substr(0, end);
    dump.remove_prefix(end == std::string_view::npos ? dump.size() : end + 1);
    out.append(line);
    if (line.starts_with("== ")) {
      widgets = line == "== ui ==";
    } else if (widgets && !line.empty()) {
      // The path ends at the first double space, so single spaces inside object names survive; a
      // line without one is taken whole. A path that yields no rectangle leaves its line
      // unchanged.
      const std::string_view path = line.substr(0, line.find("  "));
      if (auto rect = ScreenRectOf(Engine::UIDriver::Find(path))) {
        out += "  rect " + Number(rect->x) + "," + Number(rect->y) + "," + Number(rect->width) + "," +
               Number(rect->height);
      }
    }
    out += '\n';
  }
  return out;
}

}  // namespace Velmo::Cli::Play

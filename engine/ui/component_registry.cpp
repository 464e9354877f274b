/*
 * Maps type names to component descriptions and converts layout values between JSON and engine
 * types. Two tables shared by the whole program hold the registrations: one finds a type by name,
 * the other finds the name of a live component. RegisterEngineWidgetTypes fills in the built-in
 * widgets and has to run before their names can be looked up or aliased. Decoders report failure
 * by returning false with a message in the caller's error string, and deferred steps pass such a
 * failure on.
 */
#include "engine/ui/component_registry.h"

#include <cstdlib>

#include "engine/core/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Velmo::Engine {

// Null without a root. Both the empty path and "." mean the root itself, which matches the empty
// string EncodePath writes for it.
GameObject* LayoutContext::Resolve(std::string_view path) const {
  if (!root_) return nullptr;
  if (path.empty() || path == ".") return root_;
  return root_->Find(path);
}

// Runs the steps in the order they were queued and stops at the first failure, whose message stays
// in error. The queue is emptied only when every step succeeded.
bool LayoutContext::RunDeferred(std::string& error) {
  for (auto& step : deferred_)
    if (!step(error)) return false;
  deferred_.clear();
  return true;
}

namespace LayoutDetail {

// The length must match exactly, and out must have room for count floats. Entries before a bad one
// are already written when this returns false, so a caller that needs all or nothing decodes into
// a temporary, as DecodeColor does.
bool DecodeFloats(const boost::json::value& v, float* out, size_t count, std::string& error) {
  if (!v.is_array() || v.as_array().size() != count) {
    error = "expected a list of " + std::to_string(count) + " numbers";
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    const auto& item = v.as_array()[i];
    // The comma operator stores the message first and then yields false as the return value.
    if (!item.is_number()) return error = "expected a number", false;
    // Integers pass is_number too, so 1 and 1.0 decode alike.
    out[i] = static_cast<float>(item.to_number<double>());
  }
  return true;
}

// Takes a hex string or a list of four floats; out is assigned only after the whole value has
// parsed.
bool DecodeColor(const boost::json::value& v, Color& out, std::string& error) {
  if (v.is_string()) {
    // "#RRGGBB" or "#RRGGBBAA"
    const auto& s = v.as_string();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return error = "expected a colour \"#RRGGBB[AA]\"", false;
    uint32_t value = 0;
    for (size_t i = 1; i < s.size(); ++i) {
      const char c = s[i];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return error = "expected a colour \"#RRGGBB[AA]\"", false;
      // Each digit adds four bits, so the longest form, eight digits, fills the 32 bits exactly
      // without overflow.
      value = value * 16 + static_cast<uint32_t>(d);
    }
    // Six digits leave the alpha out: "#FF8000" reads as 0xFF8000 and becomes 0xFF8000FF, fully
    // opaque, with the channels at the same shifts as in the eight-digit form.
    if (s.size() == 7) value = (value << 8) | 0xFF;
    out = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
           (value & 0xFF) / 255.0f};
    return true;
  }
  float f[4] = {};
  // Replaces the message from DecodeFloats with one that names both forms. List channels are taken
  // as they are, neither divided by 255 nor clamped.
  if (!DecodeFloats(v, f, 4, error)) return error = "expected a colour \"#RRGGBB[AA]\" or [r, g, b, a]", false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

// Builds the path from the object upwards, putting each parent's name in front and leaving out the
// root's own: an Icon in a Panel directly below the root gives "Panel/Icon". A null object, or one
// that is not under root, gives JSON null, which keeps it distinct from the root's empty string.
boost::json::value EncodePath(const GameObject* object, const GameObject* root) {
  std::string path;
  for (const GameObject* o = object; o; o = o->parent()) {
    if (o == root) return boost::json::string(path);
    path = path.empty() ? o->name() : o->name() + "/" + path;
  }
  return nullptr;
}

}  // namespace LayoutDetail

// A function-local static is built on first use, so registering during static initialisation works
// in any order. The transparent comparator lets Find search by string_view without building a
// string.
std::map<std::string, ComponentRegistry::Type, std::less<>>& ComponentRegistry::Types() {
  static std::map<std::string, Type, std::less<>> types;
  return types;
}

std::map<std::type_index, std::string>& ComponentRegistry::Names() {
  static std::map<std::type_index, std::string> names;
  return names;
}

// The existing name must be registered first. Copies its entry under the alias, replacing any
// entry already there; Names() is left alone, so TypeName answers as before.
bool ComponentRegistry::RegisterAlias(const std::string& alias, const std::string& existing) {
  auto it = Types().find(existing);
  if (it == Types().end()) return false;
  Type copy = it->second;
  // Without this the copied entry would still carry the existing type's name.
  copy.name = alias;
  Types()[alias] = std::move(copy);
  return true;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : &it->second;
}

// Matches the exact type: a class derived from a registered one needs its own registration,
// otherwise the result is empty.
std::string ComponentRegistry::TypeName(const Component& component) {
  auto it = Names().find(std::type_index(typeid(component)));
  return it == Names().end() ? std::string() : it->second;
}

namespace {

// Adds the fields declared in Graphic and returns the builder, so the caller can chain the
// widget's own fields after them.
template <class T>
ComponentRegistry::Builder<T> RegisterGraphic(const char* name) {
  return ComponentRegistry::Register<T>(name)
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

// The same for widgets built on Selectable; Button needs nothing beyond these two.
template <class T>
ComponentRegistry::Builder<T> RegisterSelectable(const char* name) {
  return ComponentRegistry::Register<T>(name)
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace

// Only the first call registers. Later calls return at once and so cannot overwrite entries that
// were added or replaced since.
void RegisterEngineWidgetTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  using R = ComponentRegistry;
  R::Register<RectTransform>("RectTransform")
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("localEulerAngles", &RectTransform::localEulerAngles);
  // scaleFactor and worldCamera get no field, so this entry does not expose them to a layout.
  R::Register<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder).Field("renderMode", &Canvas::renderMode);
  R::Register<CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  R::Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  RegisterGraphic<Image>("Image")
      .Field("sprite", &Image::sprite)
      .Field("spriteWidth", &Image::spriteWidth)
      .Field("spriteHeight", &Image::spriteHeight);
  RegisterGraphic<Text>("Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("alignment", &Text::alignment)
      .Field("supportRichText", &Text::supportRichText);
  R::Register<Outline>("Outline")
      .Field("effectColor", &Outline::effectColor)
      .Field("effectDistance", &Outline::effectDistance);
  R::Register<CircleOutline>("CircleOutline").Field("effectColor", &CircleOutline::effectColor);
  RegisterSelectable<Button>("Button");
  RegisterSelectable<Toggle>("Toggle")
      .Field("isOn", &Toggle::isOn)
      .Field("group", &Toggle::group)
      .Field("graphic", &Toggle::graphic);
  R::Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  // The layout key is "value" although the member is value_; Slider and Scrollbar do the same.
  RegisterSelectable<Dropdown>("Dropdown")
      .Field("captionText", &Dropdown::captionText)
      .Field("value", &Dropdown::value_);
  RegisterSelectable<Slider>("Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_);
  RegisterSelectable<Scrollbar>("Scrollbar")
      .Field("size", &Scrollbar::size)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps)
      .Field("value", &Scrollbar::value_);
  R::Register<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical);
  RegisterSelectable<InputField>("InputField")
      .Field("characterLimit", &InputField::characterLimit)
      .Field("contentType", &InputField::contentType)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder);
  // The horizontal and vertical groups bind spacing through the base class they share.
  R::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup")
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
  R::Register<VerticalLayoutGroup>("VerticalLayoutGroup").Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
  R::Register<GridLayoutGroup>("GridLayoutGroup")
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
  R::Register<ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
  // This type's registration is kept with its own class, but runs under the same once-only guard.
  RecyclingListView::RegisterLayoutType();
}

}  // namespace Velmo::Engine

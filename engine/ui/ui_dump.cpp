/*
 * Writes the visible UI as text, one line for each object that has something to show, headed by
 * its UIDriver path so that a line can be used to drive that widget. DumpAll prints the registered
 * sections first, in name order, and then walks the roots of the loaded scenes; Walk recurses
 * through the children and Describe turns an object's components into words. The plain and the
 * picture dump share this route and differ only in whether a describer for images is passed down.
 */
#include "engine/ui/ui_dump.h"

#include "engine/ui/ui_dump_pictures.h"

#include <cstdio>
#include <map>

#include "engine/core/runtime.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/input_shown_text.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_layers.h"

namespace Velmo::Engine {

namespace {

std::map<std::string, UIDump::Section>& Sections() {
  static std::map<std::string, UIDump::Section> sections;
  return sections;
}

// Line breaks are written as a backslash and n, so that a text of two lines still takes one line
// of the dump.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"')
      out += "\\\"";
    else
      out.push_back(c);
  }
  return out + "\"";
}

std::string Number(float v) {
  char buf[32];
  // %g drops trailing zeros and keeps six significant digits: 1 prints as "1" and a third as
  // "0.333333".
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

std::string Describe(const GameObject& o, const UIDumpPictures::Describer* pictures) {
  std::string parts;
  auto add = [&](const std::string& part) {
    if (part.empty()) return;
    if (!parts.empty()) parts += "  ";
    parts += part;
  };
  for (size_t i = 0; i < o.componentCount(); ++i) {
    const Component* c = o.GetComponentAt(i);
    if (!c->IsAlive() || !c->enabled()) continue;
    // A component that describes itself takes precedence over the built-in wording below, even if
    // its description is empty.
    if (auto* d = dynamic_cast<const IUIDumpDescribed*>(c)) {
      add(d->DescribeForDump());
      continue;
    }
    const auto* sel = dynamic_cast<const Selectable*>(c);
    // The leading space lets the state be appended directly, giving "button disabled" or just
    // "button".
    const std::string state = sel ? (sel->IsInteractable() ? "" : " disabled") : "";
    // Each component matches one branch at most. Images come last and appear only with a describer
    // and a sprite name.
    if (auto* t = dynamic_cast<const Text*>(c))
      add("text " + Quoted(t->text));
    else if (dynamic_cast<const Button*>(c))
      add("button" + state);
    else if (auto* tg = dynamic_cast<const Toggle*>(c))
      add(std::string("toggle ") + (tg->isOn ? "on" : "off") + state);
    else if (auto* f = dynamic_cast<const InputField*>(c))
      add("input " + Quoted(ShownInputText(*f)) + state);
    else if (auto* s = dynamic_cast<const Slider*>(c))
      add("slider " + Number(s->value()) + state);
    else if (auto* sb = dynamic_cast<const Scrollbar*>(c))
      add("scrollbar " + Number(sb->value()) + state);
    else if (auto* dd = dynamic_cast<const Dropdown*>(c))
      add("dropdown " + std::to_string(dd->value()) + state);
    else if (auto* sr = dynamic_cast<const ScrollRect*>(c))
      add("scroll " + Number(sr->normalizedPosition().x) + "," + Number(sr->normalizedPosition().y));
    else if (auto* image = dynamic_cast<const Image*>(c); image && pictures && *pictures && !image->sprite.empty())
      add((*pictures)(*image));
  }
  return parts;
}

void Walk(const GameObject& o, std::string& out, const UIDumpPictures::Describer* pictures = nullptr) {
  if (!o.IsAlive() || !o.activeInHierarchy()) return;
  // Touch feedback comes and goes with the fingers: it is not what the
  // screen shows.
  if (o.layer() == UILayers::TapEffect) return;
  const std::string d = Describe(o, pictures);
  // An object with nothing to say gets no line, but its children are still visited.
  if (!d.empty()) out += UIDriver::PathOf(&o) + "  " + d + "\n";
  for (size_t i = 0; i < o.childCount(); ++i) Walk(*o.GetChild(i), out, pictures);
}

}  // namespace

std::string UIDump::DumpObject(const GameObject* object) {
  std::string out;
  if (object) Walk(*object, out);
  return out;
}

namespace {

std::string DumpAll(const UIDumpPictures::Describer* pictures) {
  std::string out;
  for (const auto& [name, section] : Sections()) {
    out += "== " + name + " ==\n";
    if (section) out += section();
  }
  // The heading is written even without a runtime, so the dump then ends with an empty ui part.
  out += "== ui ==\n";
  if (!Runtime::HasCurrent()) return out;
  for (Scene* s : Runtime::Current().LoadedScenes())
    for (GameObject* r : s->GetRootGameObjects()) Walk(*r, out, pictures);
  return out;
}

}  // namespace

std::string UIDump::Dump() { return DumpAll(nullptr); }

std::string UIDumpPictures::Dump(const Describer& describe) { return DumpAll(&describe); }

void UIDump::SetSection(const std::string& name, Section section) {
  // An empty section removes the name, heading included; setting a name again replaces its
  // section.
  if (section)
    Sections()[name] = std::move(section);
  else
    Sections().erase(name);
}

}  // namespace Velmo::Engine

/*
 * Parses the JSON text, then builds the prototype tree depth first: an object gets its tag, layer
 * and transform, then its components, then its children, and its active state last. One Builder
 * serves one read and carries the object count, the error text and the LayoutContext, which is
 * made together with the root and passed to the value decoders. Work deferred in that context runs
 * only once the whole tree stands. The first failure ends the build and the partial tree is
 * dropped, so a caller gets either a root or an error.
 */
#include "engine/ui/layout_reader.h"

#include <boost/json.hpp>

#include "engine/ui/component_registry.h"
#include "engine/ui/ui_layers.h"

namespace Velmo::Engine {

namespace {

namespace json = boost::json;

class Builder {
 public:
  // Handles one object and calls itself for the children. Only the root call has no parent, and it
  // must pass `rootOut`, which takes ownership of the new tree. The root is depth 0, so a limit of
  // 64 admits 65 levels.
  bool Build(const json::value& node, GameObject* parent, std::unique_ptr<GameObject>* rootOut, int depth,
             const std::string& where) {
    if (depth > LayoutReader::kMaxDepth) return Fail(where, "objects nested too deeply");
    if (++objects_ > LayoutReader::kMaxObjects) return Fail(where, "too many objects");
    if (!node.is_object()) return Fail(where, "expected an object");
    const json::object& o = node.as_object();
    std::string name;
    if (auto* n = o.if_contains("name")) {
      if (!n->is_string()) return Fail(where, "name: expected a text");
      name = std::string(n->as_string());
    }
    // The path used in error texts: child "Body" of root "Popup" reports as "Popup/Body". Below an
    // unnamed root the path starts with the child's own name.
    const std::string here = where.empty() ? name : where + "/" + name;
    // Checked before the object is made, so a misspelt optional key is an error and not a setting
    // that silently does nothing.
    for (const auto& entry : o) {
      const std::string_view key = entry.key();
      if (key != "name" && key != "active" && key != "tag" && key != "layer" && key != "position" && key != "scale" &&
          key != "components" && key != "children")
        return Fail(here, "unknown key \"" + std::string(key) + "\"");
    }

    GameObject* object = nullptr;
    if (parent) {
      object = GameObject::Create(name, parent);
    } else {
      *rootOut = GameObject::CreatePrototype(name);
      object = rootOut->get();
      ctx_ = std::make_unique<LayoutContext>(object);
    }
    // Takes the decoders' messages. It hides the member of the same name, which Fail sets from it.
    std::string error;
    if (auto* v = o.if_contains("tag")) {
      if (!v->is_string()) return Fail(here, "tag: expected a text");
      object->SetTag(std::string(v->as_string()));
    }
    if (auto* v = o.if_contains("layer")) {
      if (v->is_string()) {
        const int layer = UILayers::NameToLayer(std::string(v->as_string()));
        if (layer < 0) return Fail(here, "layer: unknown layer \"" + std::string(v->as_string()) + "\"");
        object->SetLayer(layer);
      } else {
        int layer = 0;
        if (!DecodeLayoutValue(*v, layer, *ctx_, error) || layer < 0 || layer > 31)
          return Fail(here, "layer: expected 0 to 31 or a layer name");
        object->SetLayer(layer);
      }
    }
    if (auto* v = o.if_contains("position"))
      if (!DecodeLayoutValue(*v, object->transform().localPosition, *ctx_, error))
        return Fail(here, "position: " + error);
    if (auto* v = o.if_contains("scale"))
      if (!DecodeLayoutValue(*v, object->transform().localScale, *ctx_, error)) return Fail(here, "scale: " + error);

    if (auto* v = o.if_contains("components")) {
      if (!v->is_array()) return Fail(here, "components: expected a list");
      for (const auto& c : v->as_array())
        if (!AddComponent(c, *object, here)) return false;
    }
    if (auto* v = o.if_contains("children")) {
      if (!v->is_array()) return Fail(here, "children: expected a list");
      for (const auto& child : v->as_array())
        if (!Build(child, object, nullptr, depth + 1, here)) return false;
    }
    // Inactive objects are set so at the end: a child added to an inactive
    // prototype behaves the same, but this keeps the intent readable.
    if (auto* v = o.if_contains("active")) {
      if (!v->is_bool()) return Fail(here, "active: expected true or false");
      object->SetActive(v->as_bool());
    }
    return true;
  }

  // Must follow a successful Build: deferred work may then rely on objects that come later in the
  // file.
  bool Finish() {
    std::string error;
    if (ctx_ && !ctx_->RunDeferred(error)) return Fail("", error);
    return true;
  }

  std::string error;

 private:
  bool AddComponent(const json::value& c, GameObject& object, const std::string& here) {
    if (!c.is_object()) return Fail(here, "component: expected an object");
    const json::object& co = c.as_object();
    const json::value* typeValue = co.if_contains("type");
    if (!typeValue || !typeValue->is_string()) return Fail(here, "component: \"type\" must name a registered type");
    const std::string type(typeValue->as_string());
    const ComponentRegistry::Type* t = ComponentRegistry::Find(type);
    if (!t) return Fail(here, "unknown component type \"" + type + "\"");
    // Added before its properties are read, because the property setters write into the live
    // component.
    Component* component = t->add(object);
    for (const auto& entry : co) {
      const std::string_view key = entry.key();
      if (key == "type") continue;
      auto it = t->properties.find(key);
      if (it == t->properties.end()) return Fail(here, type + ": unknown property \"" + std::string(key) + "\"");
      std::string err;
      if (!it->second(*component, entry.value(), *ctx_, err))
        return Fail(here, type + "." + std::string(key) + ": " + err);
    }
    return true;
  }

  // Returns false so that a check can record its text and leave in one statement.
  bool Fail(const std::string& where, const std::string& what) {
    error = where.empty() ? what : where + ": " + what;
    return false;
  }

  std::unique_ptr<LayoutContext> ctx_;
  size_t objects_ = 0;
};

}  // namespace

LayoutReadResult LayoutReader::Read(std::string_view text) {
  RegisterEngineWidgetTypes();
  LayoutReadResult result;
  boost::system::error_code ec;
  json::parse_options options;
  // With a limit of 64 this is 272. Each object level takes two JSON levels, so the deepest tree
  // needs about 130 and the rest is left for component values.
  options.max_depth = 4 * kMaxDepth + 16;  // objects nest as object > list > object
  json::value doc = json::parse(text, ec, {}, options);
  if (ec) {
    result.error = "not a layout file: " + ec.message();
    return result;
  }
  Builder b;
  std::unique_ptr<GameObject> root;
  // Finish is skipped when Build fails, which keeps the first error. On either failure `root` is
  // destroyed here and the result's root stays null.
  if (!b.Build(doc, nullptr, &root, 0, "") || !b.Finish()) {
    result.error = b.error;
    return result;
  }
  result.root = std::move(root);
  return result;
}

}  // namespace Velmo::Engine

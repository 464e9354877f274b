// The component types that layouts may name: type name -> how to add one to
// an object, and its properties by name with how to read each from layout
// data. Widgets of the engine, popups and page components register here
// (once, at start-up or on first use); a layout file then names them and
// sets their fields. References to other objects of the same layout are
// paths below the layout's root ("" is the root itself) and are resolved
// once the whole tree is built.
//
//   ComponentRegistry::Register<Text>("Text")
//       .Field("text", &Text::text)
//       .Field("fontSize", &Text::fontSize);
#pragma once

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/color.h"

namespace Velmo::Engine {

// What a property reader may ask of the layout being read.
class LayoutContext {
 public:
  explicit LayoutContext(GameObject* root) : root_(root) {}
  // The object at a path below the root; none when there is none.
  GameObject* Resolve(std::string_view path) const;
  // Work to do once every object of the layout exists (references).
  void Defer(std::function<bool(std::string& error)> step) { deferred_.push_back(std::move(step)); }
  bool RunDeferred(std::string& error);

 private:
  GameObject* root_;
  std::vector<std::function<bool(std::string&)>> deferred_;
};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Reads one layout value into a field; false with `error` set when the
// value does not fit the field's type.
template <class M>
bool DecodeLayoutValue(const boost::json::value& v, M& out, LayoutContext& ctx, std::string& error);

// The value a field holds, in the form a layout writes it: the way back of
// DecodeLayoutValue. A reference is its path below `root` ("" the root
// itself), null when unset or outside that tree; a colour is [r, g, b, a].
template <class M>
boost::json::value EncodeLayoutValue(const M& v, const GameObject* root);

namespace LayoutDetail {

bool DecodeFloats(const boost::json::value& v, float* out, size_t count, std::string& error);
bool DecodeColor(const boost::json::value& v, Color& out, std::string& error);
boost::json::value EncodePath(const GameObject* object, const GameObject* root);

}  // namespace LayoutDetail

template <class M>
bool DecodeLayoutValue(const boost::json::value& v, M& out, LayoutContext& ctx, std::string& error) {
  if constexpr (std::is_same_v<M, bool>) {
    if (!v.is_bool()) return error = "expected true or false", false;
    out = v.as_bool();
    return true;
  } else if constexpr (std::is_enum_v<M>) {
    // By the member's name ("MiddleCenter"), never by number.
    const std::optional<M> named = v.is_string() ? EnumFromName<M>(v.as_string()) : std::nullopt;
    if (!named) return error = "expected one of " + EnumNameList<M>(), false;
    out = *named;
    return true;
  } else if constexpr (std::is_integral_v<M>) {
    if (v.is_int64()) {
      const int64_t i = v.as_int64();
      if (i < static_cast<int64_t>(std::numeric_limits<M>::min()) ||
          (i > 0 && static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<M>::max())))
        return error = "number out of range", false;
      out = static_cast<M>(i);
      return true;
    }
    if (v.is_uint64() && v.as_uint64() <= static_cast<uint64_t>(std::numeric_limits<M>::max())) {
      out = static_cast<M>(v.as_uint64());
      return true;
    }
    return error = "expected a whole number", false;
  } else if constexpr (std::is_floating_point_v<M>) {
    if (!v.is_number()) return error = "expected a number", false;
    out = static_cast<M>(v.to_number<double>());
    return true;
  } else if constexpr (std::is_same_v<M, std::string>) {
    if (!v.is_string()) return error = "expected a text", false;
    out = std::string(v.as_string());
    return true;
  } else if constexpr (std::is_same_v<M, Color>) {
    return LayoutDetail::DecodeColor(v, out, error);
  } else if constexpr (std::is_same_v<M, Vector2>) {
    float f[2] = {};
    if (!LayoutDetail::DecodeFloats(v, f, 2, error)) return false;
    out = {f[0], f[1]};
    return true;
  } else if constexpr (std::is_same_v<M, Vector3>) {
    float f[3] = {};
    if (!LayoutDetail::DecodeFloats(v, f, 3, error)) return false;
    out = {f[0], f[1], f[2]};
    return true;
  } else if constexpr (IsHandle<M>::value) {
    using Target = typename IsHandle<M>::Target;
    if (v.is_null()) {
      out.reset();
      return true;
    }
    if (!v.is_string()) return error = "expected a path inside the layout", false;
    std::string path(v.as_string());
    M* slot = &out;
    // The slot lives in a component owned through unique_ptr by its object,
    // so its address holds until the deferred step runs.
    ctx.Defer([slot, path, &ctx](std::string& err) {
      GameObject* o = ctx.Resolve(path);
      if (!o) return err = "no object at \"" + path + "\"", false;
      if constexpr (std::is_same_v<Target, GameObject>) {
        *slot = o;
      } else {
        Target* c = o->GetComponent<Target>();
        if (!c) return err = "the object at \"" + path + "\" lacks the referenced component", false;
        *slot = c;
      }
      return true;
    });
    return true;
  } else if constexpr (IsVector<M>::value) {
    if (!v.is_array()) return error = "expected a list", false;
    out.clear();
    out.resize(v.as_array().size());
    size_t i = 0;
    for (const auto& item : v.as_array()) {
      if (!DecodeLayoutValue(item, out[i], ctx, error)) {
        error = "[" + std::to_string(i) + "]: " + error;
        return false;
      }
      ++i;
    }
    return true;
  } else if constexpr (boost::describe::has_describe_members<M>::value) {
    if (!v.is_object()) return error = "expected an object", false;
    const auto& obj = v.as_object();
    bool ok = true;
    size_t known = 0;
    boost::mp11::mp_for_each<boost::describe::describe_members<M, boost::describe::mod_public>>([&](auto d) {
      if (!ok) return;
      auto it = obj.find(d.name);
      if (it == obj.end()) return;
      ++known;
      if (!DecodeLayoutValue(it->value(), out.*d.pointer, ctx, error)) {
        error = std::string(d.name) + ": " + error;
        ok = false;
      }
    });
    if (ok && known != obj.size()) return error = "unknown field in a record", false;
    return ok;
  } else {
    static_assert(sizeof(M) == 0, "no layout codec for this field type");
  }
}

template <class M>
boost::json::value EncodeLayoutValue(const M& v, const GameObject* root) {
  if constexpr (std::is_same_v<M, bool>) {
    return v;
  } else if constexpr (std::is_enum_v<M>) {
    const std::optional<std::string_view> name = EnumName(v);
    if (name) return boost::json::string(*name);
    return static_cast<std::int64_t>(v);
  } else if constexpr (std::is_integral_v<M>) {
    if constexpr (std::is_signed_v<M>)
      return static_cast<std::int64_t>(v);
    else
      return static_cast<std::uint64_t>(v);
  } else if constexpr (std::is_floating_point_v<M>) {
    return static_cast<double>(v);
  } else if constexpr (std::is_same_v<M, std::string>) {
    return boost::json::string(v);
  } else if constexpr (std::is_same_v<M, Color>) {
    return boost::json::array{v.r, v.g, v.b, v.a};
  } else if constexpr (std::is_same_v<M, Vector2>) {
    return boost::json::array{v.x, v.y};
  } else if constexpr (std::is_same_v<M, Vector3>) {
    return boost::json::array{v.x, v.y, v.z};
  } else if constexpr (IsHandle<M>::value) {
    using Target = typename IsHandle<M>::Target;
    const Target* target = v.get();
    if constexpr (std::is_same_v<Target, GameObject>) {
      return LayoutDetail::EncodePath(target, root);
    } else {
      // The handle may name an interface a component implements.
      const auto* component = dynamic_cast<const Component*>(target);
      return LayoutDetail::EncodePath(component ? component->gameObject() : nullptr, root);
    }
  } else if constexpr (IsVector<M>::value) {
    boost::json::array out;
    for (const auto& item : v) out.push_back(EncodeLayoutValue(item, root));
    return out;
  } else if constexpr (boost::describe::has_describe_members<M>::value) {
    boost::json::object out;
    boost::mp11::mp_for_each<boost::describe::describe_members<M, boost::describe::mod_public>>(
        [&](auto d) { out[d.name] = EncodeLayoutValue(v.*d.pointer, root); });
    return out;
  } else {
    static_assert(sizeof(M) == 0, "no layout codec for this field type");
  }
}

class ComponentRegistry {
 public:
  using Setter = std::function<bool(Component&, const boost::json::value&, LayoutContext&, std::string&)>;
  // A field's value in layout form, references below the given root.
  using Getter = std::function<boost::json::value(const Component&, const GameObject* root)>;

  struct Type {
    std::string name;
    std::type_index typeIndex = std::type_index(typeid(void));
    std::function<Component*(GameObject&)> add;
    std::map<std::string, Setter, std::less<>> properties;
    // The properties that are plain fields, which read back.
    std::map<std::string, Getter, std::less<>> fields;
  };

  template <class T>
  class Builder {
   public:
    explicit Builder(Type& type) : type_(type) {}

    template <class C, class M>
    Builder& Field(std::string name, M C::*member) {
      static_assert(std::is_base_of_v<C, T>);
      type_.fields[name] = [member](const Component& c, const GameObject* root) {
        return EncodeLayoutValue(static_cast<const T&>(c).*member, root);
      };
      type_.properties[std::move(name)] = [member](Component& c, const boost::json::value& v, LayoutContext& ctx,
                                                   std::string& error) {
        return DecodeLayoutValue(v, static_cast<T&>(c).*member, ctx, error);
      };
      return *this;
    }
    // A property that is not one field (a setter with side effects).
    Builder& Property(std::string name,
                      std::function<bool(T&, const boost::json::value&, LayoutContext&, std::string&)> set) {
      type_.properties[std::move(name)] = [set = std::move(set)](Component& c, const boost::json::value& v,
                                                                 LayoutContext& ctx, std::string& error) {
        return set(static_cast<T&>(c), v, ctx, error);
      };
      return *this;
    }

   private:
    Type& type_;
  };

  // Registers (or re-registers, keeping its properties) type T under
  // `name`; the first name registered for T is the one TypeName reports.
  template <class T>
  static Builder<T> Register(std::string name) {
    Type& t = Types()[name];
    t.name = name;
    t.typeIndex = std::type_index(typeid(T));
    t.add = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
    Names().emplace(std::type_index(typeid(T)), name);
    return Builder<T>(t);
  }
  // Lets a layout name an already registered type by a second name.
  static bool RegisterAlias(const std::string& alias, const std::string& existing);

  static const Type* Find(std::string_view name);
  // The registered name of a component's exact type, empty when none.
  static std::string TypeName(const Component& component);
  static bool Has(std::string_view name) { return Find(name) != nullptr; }
  // Whether the component's exact type is the one registered as `name`
  // (under its first name or an alias).
  static bool IsOfType(const Component& component, std::string_view name) {
    const Type* t = Find(name);
    return t && t->typeIndex == std::type_index(typeid(component));
  }

 private:
  static std::map<std::string, Type, std::less<>>& Types();
  static std::map<std::type_index, std::string>& Names();
};

// Registers the engine's own widgets (idempotent).
void RegisterEngineWidgetTypes();

}  // namespace Velmo::Engine

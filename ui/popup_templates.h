// The templates a popup factory holds, by popup name, and the copy of one
// under a parent with its Initialize called in the form its base takes.
// A template is kept only when its layout's root carries the popup's class;
// creating a popup whose template is empty raises an error, as there is
// nothing to copy.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "ui/popup_base.h"

namespace Velmo::UI {

class PopupTemplates {
 public:
  // Keeps `layout` under `name` when its root carries a component of the
  // registered type `className`; false (and the entry empty) otherwise.
  bool Store(const std::string& name, const Engine::Prototype& layout, std::string_view className);
  Engine::Prototype Get(std::string_view name) const;
  size_t size() const { return templates_.size(); }
  void Clear() { templates_.clear(); }

  template <class T, class... Args>
  static T* Instantiate(const Engine::Prototype& layout, std::string_view name, Engine::GameObject* parent,
                        Args&&... args) {
    if (!layout) throw std::runtime_error("no template for the popup " + std::string(name));
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*layout, parent);
    T* popup = copy ? copy->GetComponent<T>() : nullptr;
    if (!popup) {
      if (copy) Engine::Runtime::Current().Destroy(copy);
      throw std::runtime_error("the template of " + std::string(name) + " is not a popup of the expected class");
    }
    if constexpr (sizeof...(Args) == 0) {
      popup->Initialize(nullptr);
    } else if constexpr (sizeof...(Args) == 1) {
      popup->Initialize(std::forward<Args>(args)...);
    } else {
      popup->Initialize(std::make_pair(std::forward<Args>(args)...));
    }
    return popup;
  }

 private:
  std::map<std::string, Engine::Prototype, std::less<>> templates_;
};

}  // namespace Velmo::UI

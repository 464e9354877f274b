// Base of the managers that live as a component in the scene and must exist
// once (frame-callback host, settings record, transition framework, ...).
// The instance is found among the live objects or created on first use and
// then survives every scene change.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Velmo::Util {

// The class name without its namespaces, as the new object is named.
template <class T>
std::string ShortTypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
  if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

template <class T>
class SingletonComponent : public Engine::Component {
 public:
  static T& instance() {
    if (T* held = _instance().get()) return *held;
    if (T* found = Engine::Runtime::Current().template FindObjectOfType<T>()) {
      _instance() = found;
      return *found;
    }
    std::lock_guard<std::recursive_mutex> lock(syncObj());
    if (T* held = _instance().get()) return *held;  // made while we waited
    Engine::GameObject* object = Engine::GameObject::Create(ShortTypeName<T>());
    T* created = object->AddComponent<T>();
    _instance() = created;
    return *created;
  }

  static bool exists() { return static_cast<bool>(_instance()); }

  static void DestroyInstance() {
    if (T* held = _instance().get()) {
      Engine::Runtime::Current().Destroy(held->gameObject());
    }
    _instance().reset();
  }

 protected:
  // The creation step. Derived classes hook OnSingletonCreated instead.
  void Awake() final {
    T& current = instance();
    if (&current != static_cast<T*>(this)) {
      Engine::Runtime::Current().Destroy(static_cast<Engine::Component*>(this));
      return;
    }
    Engine::Runtime::Current().DontDestroyOnLoad(gameObject());
    OnSingletonCreated();
  }

  virtual void OnSingletonCreated() {}

 private:
  static Engine::Handle<T>& _instance() {
    static Engine::Handle<T> held;
    return held;
  }
  static std::recursive_mutex& syncObj() {
    static std::recursive_mutex lock;
    return lock;
  }
};

}  // namespace Velmo::Util

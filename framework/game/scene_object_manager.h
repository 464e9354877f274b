// A registry of scene objects under string identifiers, each marked whether
// the next automatic release (after a plain page change) destroys it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/util/singleton.h"

namespace Velmo::Game {

class ObjectUnit {
 public:
  ObjectUnit() = default;
  ObjectUnit(Engine::GameObject* obj, bool autoRelease) : _sceneObject(obj), _isAutoRelease(autoRelease) {}

  Engine::GameObject* sceneObject() const { return _sceneObject.get(); }
  void set_sceneObject(Engine::GameObject* obj) { _sceneObject = obj; }
  bool isAutoRelease() const { return _isAutoRelease; }
  void set_isAutoRelease(bool value) { _isAutoRelease = value; }

 private:
  Engine::Handle<Engine::GameObject> _sceneObject;
  bool _isAutoRelease = false;
};

class SceneObjectManager : public Util::Singleton<SceneObjectManager> {
 public:
  Engine::GameObject* Create(const std::string& name, bool isAutoRelease, const std::string& identifier = "");
  template <class T>
  T* Create(const std::string& name, bool isAutoRelease, const std::string& identifier = "") {
    Engine::GameObject* obj = Create(name, isAutoRelease, identifier);
    return obj->AddComponent<T>();
  }

  // An empty identifier becomes the number of entries in decimal; an
  // identifier already registered keeps its entry and ignores `obj`.
  void Register(Engine::GameObject* obj, bool isAutoRelease, const std::string& identifier = "");
  Engine::GameObject* Find(const std::string& identifier) const;
  Engine::GameObject* FindByName(const std::string& name) const;
  void AutoRelease();
  size_t Count() const { return _index.size(); }

 private:
  // Insertion order is the table's order; a freed slot takes the next entry.
  struct Slot {
    std::string identifier;
    ObjectUnit unit;
    bool used = false;
  };
  std::vector<Slot> _objects;
  std::unordered_map<std::string, size_t> _index;
  std::vector<size_t> _free;
  void Erase(const std::string& identifier);
};

}  // namespace Velmo::Game

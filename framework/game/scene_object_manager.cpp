#include "framework/game/scene_object_manager.h"

#include "engine/core/runtime.h"

namespace Velmo::Game {

Engine::GameObject* SceneObjectManager::Create(const std::string& name, bool isAutoRelease,
                                               const std::string& identifier) {
  Engine::GameObject* obj = Engine::GameObject::Create(name);
  Register(obj, isAutoRelease, identifier);
  return obj;
}

void SceneObjectManager::Register(Engine::GameObject* obj, bool isAutoRelease, const std::string& identifier) {
  std::string id = identifier.empty() ? std::to_string(_index.size()) : identifier;
  if (_index.count(id)) return;
  size_t slot;
  if (!_free.empty()) {
    slot = _free.back();
    _free.pop_back();
  } else {
    slot = _objects.size();
    _objects.emplace_back();
  }
  _objects[slot] = Slot{id, ObjectUnit(obj, isAutoRelease), true};
  _index[id] = slot;
}

Engine::GameObject* SceneObjectManager::Find(const std::string& identifier) const {
  auto it = _index.find(identifier);
  return it == _index.end() ? nullptr : _objects[it->second].unit.sceneObject();
}

Engine::GameObject* SceneObjectManager::FindByName(const std::string& name) const {
  for (const Slot& s : _objects) {
    if (!s.used) continue;
    if (Engine::GameObject* obj = s.unit.sceneObject(); obj && obj->name() == name) return obj;
  }
  return nullptr;
}

void SceneObjectManager::Erase(const std::string& identifier) {
  auto it = _index.find(identifier);
  if (it == _index.end()) return;
  _objects[it->second] = Slot{};
  _free.push_back(it->second);
  _index.erase(it);
}

void SceneObjectManager::AutoRelease() {
  std::vector<std::pair<std::string, ObjectUnit>> snapshot;
  for (const Slot& s : _objects)
    if (s.used) snapshot.emplace_back(s.identifier, s.unit);
  for (auto& [id, unit] : snapshot) {
    Engine::GameObject* obj = unit.sceneObject();
    if (!obj) {
      Erase(id);
    } else if (unit.isAutoRelease()) {
      Engine::Runtime::Current().Destroy(obj);
      Erase(id);
    }
  }
}

}  // namespace Velmo::Game

// A host scene: a named set of root objects. The runtime keeps the loaded
// scenes in load order plus one scene for objects that survive scene
// changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velmo::Engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  size_t rootCount() const { return roots_.size(); }
  GameObject* GetRoot(size_t index) const { return roots_[index].get(); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class GameObject;
  friend class Runtime;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace Velmo::Engine

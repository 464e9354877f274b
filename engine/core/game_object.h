// A node of the scene: name, active flag, parent and children, tag, layer,
// a transform and its components. Objects are owned by their parent (or by
// their scene when they are roots); prototype trees used as templates are
// owned by whoever made them and live outside every scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Velmo::Engine {

class Scene;

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 Scaled(const Vector3& s) const { return {x * s.x, y * s.y, z * s.z}; }
};

// Position and scale relative to the parent (no rotation: nothing needs it).
struct Transform {
  Vector3 localPosition{};
  Vector3 localScale{1, 1, 1};
};

class GameObject final : public Object {
 public:
  // A new active object, a root of the active scene or a child of `parent`.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // A detached object tree for templates: no life-cycle hook runs on it.
  static std::unique_ptr<GameObject> CreatePrototype(std::string name);

  GameObject(const GameObject&) = delete;
  ~GameObject() override;

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const { return children_[index].get(); }
  // A child path "a/b/c" by names, first match at each level.
  GameObject* Find(std::string_view path) const;
  // Moves the object under `parent` (none: a root of its scene). With
  // `worldPositionStays` its world position and scale are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject* ancestor) const;
  size_t siblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  Scene* scene() const { return scene_; }
  bool isPrototype() const { return prototype_; }

  // Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Vector3 position() const;  // world position
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& world);

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  // The first live component that is a T (or implements T).
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !prototype_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (child->IsAlive())
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  size_t componentCount() const { return components_.size(); }
  Component* GetComponentAt(size_t i) const { return components_[i].get(); }

 private:
  friend class Runtime;
  friend class Scene;
  explicit GameObject(std::string name);

  void Attach(std::unique_ptr<Component> component);
  void Adopt(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> DetachFromParent();
  void SetScene(Scene* scene);
  void RefreshActive(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !prototype_) return;
    for (const auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_)
      if (child->IsAlive()) child->CollectInChildren<T>(out, includeInactive);
  }

  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool prototype_ = false;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  Transform transform_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace Velmo::Engine

/*
 * Creates objects, moves them between owning lists and passes activity changes down the tree. An
 * object is held by its parent's child list or its scene's root list, while a prototype root
 * belongs to its creator. Changes of place follow one order: put the object in its new list, set
 * its scene, then call RefreshActive, which depends on the scene and the parent's state.
 * RefreshActive reports to the current Runtime, whose callbacks may change the tree again.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/hierarchy_version.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/snapshot.h"

namespace Velmo::Engine {

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() {
  // Children and components go first, while this object is still whole.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = owned.get();
  // A dead parent counts as none: the new object becomes a root of the active scene.
  if (parent && parent->IsAlive()) {
    parent->Adopt(std::move(owned));
  } else {
    Scene& scene = Runtime::Current().ActiveScene();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
    raw->RefreshActive(true);
  }
  return raw;
}

std::unique_ptr<GameObject> GameObject::CreatePrototype(std::string name) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  owned->prototype_ = true;
  return owned;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->parent_ = this;
  // The prototype flag and the scene must be in place before the refresh, which keeps prototypes
  // and objects without a scene inactive.
  raw->prototype_ = prototype_;
  children_.push_back(std::move(child));
  raw->SetScene(scene_);
  raw->RefreshActive(activeInHierarchy_);
}

// Takes the owning pointer out of the list that holds this object. The caller must store it, or
// the object is destroyed. Null means that no list holds it, as for a prototype root; scene_ is
// left unchanged.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (scene_) {
    list = &scene_->roots_;
  }
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == this; });
  if (it == list->end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list->erase(it);
  parent_ = nullptr;
  return owned;
}

void GameObject::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetScene(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (!IsAlive() || parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) return;  // no cycles
  if (parent && parent->prototype_ != prototype_) return;             // trees stay apart
  // The world place is only worked out when it is to stay.
  const Vector3 worldPos = worldPositionStays ? position() : Vector3{};
  const Vector3 worldScale = worldPositionStays ? lossyScale() : Vector3{1, 1, 1};
  Scene* targetScene = parent ? parent->scene_ : scene_;
  std::unique_ptr<GameObject> owned = DetachFromParent();
  if (!owned) return;
  // Makes each HeldHandle resolve its pointer again on next use.
  HierarchyVersion::Advance();
  if (parent) {
    owned->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else if (targetScene) {
    targetScene->roots_.push_back(std::move(owned));
  } else {
    return;  // a prototype root cannot lose its owner this way
  }
  SetScene(targetScene);
  // Solves the local values from the saved world ones: world x 10 and scale 1 under a parent at 4
  // with scale 2 give local x (10 - 4) / 2 = 3 and scale 0.5. An axis where the parent's scale is
  // 0 gets 0, so its world place is not kept.
  if (worldPositionStays) {
    Vector3 parentPos = parent ? parent->position() : Vector3{};
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    Vector3 d = worldPos - parentPos;
    transform_.localPosition = {div(d.x, parentScale.x), div(d.y, parentScale.y), div(d.z, parentScale.z)};
    transform_.localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                             div(worldScale.z, parentScale.z)};
  }
  RefreshActive(parent ? parent->activeInHierarchy_ : !prototype_);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Gives 0 also when no list holds the object, so 0 alone does not prove a first sibling.
size_t GameObject::siblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto* list = parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;
  if (!list) return;
  size_t from = siblingIndex();
  // The index is the final position, after the removal: in A B C D, moving A to 2 gives B C A D,
  // and SIZE_MAX is cut to 3, the end.
  index = std::min(index, list->size() - 1);
  auto owned = std::move((*list)[from]);
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

// An empty path gives this object itself. The walk does not backtrack: when the first live "a" has
// no "b", "a/b" is null even if a later "a" has one. Inactive children match too.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->IsAlive() && child->name() == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

// Recurses to the root: a local x of 3 under a parent at 10 with world scale 2 lies at 10 + 3 * 2
// = 16.
Vector3 GameObject::position() const {
  if (!parent_) return transform_.localPosition;
  return parent_->position() + transform_.localPosition.Scaled(parent_->lossyScale());
}

Vector3 GameObject::lossyScale() const {
  if (!parent_) return transform_.localScale;
  return transform_.localScale.Scaled(parent_->lossyScale());
}

void GameObject::SetPosition(const Vector3& world) {
  if (!parent_) {
    transform_.localPosition = world;
    return;
  }
  // The inverse of position(); an axis with parent scale 0 gets local 0 instead of a division by
  // zero.
  Vector3 ps = parent_->lossyScale();
  Vector3 d = world - parent_->position();
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  transform_.localPosition = {div(d.x, ps.x), div(d.y, ps.y), div(d.z, ps.z)};
}

void GameObject::SetActive(bool active) {
  if (!IsAlive() || activeSelf_ == active) return;
  activeSelf_ = active;
  HierarchyVersion::Advance();
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !prototype_ && scene_ != nullptr && IsAlive();
  // Children depend on this flag, so when it stays the same the walk can stop here.
  if (now == activeInHierarchy_) return;
  // Stored before the runtime is told, so callbacks already see the new state.
  activeInHierarchy_ = now;
  if (!Runtime::HasCurrent()) return;
  Runtime& rt = Runtime::Current();
  if (now) {
    rt.ObjectActivated(this);
  } else {
    rt.ObjectDeactivated(this);
  }
  // Callbacks may change the tree: walk a snapshot and skip what moved away.
  for (GameObject* child : Snapshot<GameObject>(children_)) {
    // The flag is read afresh for each child, since a callback may have switched this object
    // meanwhile.
    if (child->IsAlive() && child->parent_ == this) child->RefreshActive(activeInHierarchy_);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before the runtime hears of the component, so its object can be reached from there.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (!prototype_ && Runtime::HasCurrent()) Runtime::Current().ComponentAttached(raw);
}

}  // namespace Velmo::Engine

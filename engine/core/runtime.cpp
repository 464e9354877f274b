#include "engine/core/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/console.h"
#include "engine/core/input.h"

namespace Velmo::Engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : routines_(std::make_unique<RoutineScheduler>(time_)) {
  scenes_.push_back(std::make_unique<Scene>("Main"));
  surviving_ = std::make_unique<Scene>("DontDestroyOnLoad");
  g_current = this;
}

Runtime::~Runtime() {
  routines_->CancelAll();
  for (Scene* scene : LoadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) Destroy(root);
  }
  Flush();
  routines_->CancelAll();
  hooks_.clear();
  if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("no runtime is running");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::ReportException(const char* what) {
  Console::Error(std::string("Exception in a frame callback: ") + what);
}

void Runtime::Invoke(const std::function<void()>& fn) {
  if (fn) Guard(fn);
}

// Frames -------------------------------------------------------------------

void Runtime::Step() { Step(frameSeconds_); }

void Runtime::Step(double dt) {
  if (inFrame_) return;  // a frame never nests
  inFrame_ = true;
  time_.frameCount++;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup = realClock_ ? realClock_() : time_.realtimeSinceStartup + dt;

  Input::BeginFrame();
  RunHooks(FramePhase::Input);

  // Components awakened during this frame start and update from the next.
  const size_t n = live_.size();
  if (startsPending_) {
    startsPending_ = false;
    for (size_t i = 0; i < n; ++i) {
      Component* c = live_[i];
      if (!c || c->started_) continue;
      if (!c->isActiveAndEnabled()) {
        startsPending_ = true;  // starts once it becomes active
        continue;
      }
      c->started_ = true;
      Guard([c] { c->Start(); });
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
    Guard([c] { c->Update(); });
  }
  RunHooks(FramePhase::Update);

  routines_->StepRoutinePhase();
  RunHooks(FramePhase::Late);

  routines_->StepEndOfFrame();
  auto callbacks = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& cb : callbacks) Invoke(cb);
  RunHooks(FramePhase::EndOfFrame);

  Flush();
  inFrame_ = false;
}

Runtime::HookId Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  HookId id = nextHook_++;
  hooks_.push_back(Hook{id, phase, std::move(hook)});
  return id;
}

void Runtime::RemoveFrameHook(HookId id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void Runtime::RunHooks(FramePhase phase) {
  const size_t n = hooks_.size();
  for (size_t i = 0; i < n; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // the hook may add or remove hooks
    Invoke(fn);
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Runtime::CallAtEndOfFrame(std::function<void()> callback) { endOfFrame_.push_back(std::move(callback)); }

// Scenes -------------------------------------------------------------------

std::vector<Scene*> Runtime::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  out.push_back(surviving_.get());
  return out;
}

Scene* Runtime::GetSceneByName(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void Runtime::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
  sceneBuilders_[name] = std::move(builder);
}

bool Runtime::LoadScene(const std::string& name, bool additive) {
  auto it = sceneBuilders_.find(name);
  if (it == sceneBuilders_.end()) return false;
  if (!additive) {
    for (auto& scene : scenes_) {
      for (GameObject* root : scene->GetRootGameObjects()) Destroy(root);
    }
    // The scenes themselves go with the flush, after their objects.
    for (auto& scene : scenes_) deadScenes_.push_back(std::move(scene));
    scenes_.clear();
  }
  scenes_.push_back(std::make_unique<Scene>(name));
  activeScene_ = scenes_.size() - 1;
  auto builder = it->second;
  Guard([&] { builder(*scenes_.back()); });
  return true;
}

bool Runtime::UnloadScene(const std::string& name) {
  if (scenes_.size() <= 1) return false;  // one scene always stays loaded
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i]->name() != name) continue;
    for (GameObject* root : scenes_[i]->GetRootGameObjects()) Destroy(root);
    deadScenes_.push_back(std::move(scenes_[i]));
    scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(i));
    if (activeScene_ >= scenes_.size()) activeScene_ = scenes_.size() - 1;
    return true;
  }
  return false;
}

void Runtime::SetActiveScene(const std::string& name) {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i]->name() == name) activeScene_ = i;
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->IsAlive() || object->isPrototype()) return;
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  if (root->scene() == surviving_.get()) return;
  auto owned = root->DetachFromParent();
  if (!owned) return;
  surviving_->roots_.push_back(std::move(owned));
  root->SetScene(surviving_.get());
}

// Lookups ------------------------------------------------------------------

void Runtime::ForEachActiveObject(const std::function<bool(GameObject*)>& fn) const {
  // Depth first with an explicit stack, roots in order.
  std::vector<GameObject*> stack;
  for (Scene* scene : LoadedScenes()) {
    for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      if (!o->IsAlive() || !o->activeInHierarchy()) continue;
      if (!fn(o)) return;
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
  }
}

bool Runtime::ForEachActiveComponent(const std::function<bool(Component*)>& fn) const {
  bool completed = true;
  ForEachActiveObject([&](GameObject* o) {
    for (const auto& c : o->components_) {
      if (c->IsAlive() && !fn(c.get())) return completed = false;
    }
    return true;
  });
  return completed;
}

GameObject* Runtime::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachActiveObject([&](GameObject* o) {
    if (o->name() == name) found = o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachActiveObject([&](GameObject* o) {
    if (o->tag() == tag) out.push_back(o);
    return true;
  });
  return out;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachActiveObject([&](GameObject* o) {
    if (o->tag() == tag) found = o;
    return found == nullptr;
  });
  return found;
}

// Life cycle -----------------------------------------------------------------

void Runtime::ComponentAttached(Component* c) {
  if (c->gameObject_->activeInHierarchy()) Awaken(c);
}

void Runtime::Awaken(Component* c) {
  if (c->awoken_ || !c->IsAlive()) return;
  c->awoken_ = true;
  startsPending_ = true;
  c->liveIndex_ = live_.size();
  live_.push_back(c);
  ++liveCount_;
  Guard([c] { c->Awake(); });
  if (c->IsAlive() && c->enabled_ && c->gameObject_->activeInHierarchy()) Enable(c);
}

void Runtime::Enable(Component* c) {
  if (c->onEnableCalled_) return;
  c->onEnableCalled_ = true;
  Guard([c] { c->OnEnable(); });
}

void Runtime::Disable(Component* c) {
  if (!c->onEnableCalled_) return;
  c->onEnableCalled_ = false;
  Guard([c] { c->OnDisable(); });
}

void Runtime::ObjectActivated(GameObject* o) {
  std::vector<Component*> comps;
  for (auto& c : o->components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (!c->IsAlive() || !o->activeInHierarchy()) continue;
    if (!c->awoken_) {
      Awaken(c);
    } else if (c->enabled_) {
      Enable(c);
    }
  }
}

void Runtime::ObjectDeactivated(GameObject* o) {
  std::vector<Component*> comps;
  for (auto& c : o->components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (!c->IsAlive()) continue;
    routines_->CancelOwnedBy(c->Id());
    Disable(c);
  }
}

void Runtime::ComponentEnabledChanged(Component* c) {
  if (!c->gameObject_->activeInHierarchy()) return;
  if (!c->awoken_) return;
  if (c->enabled_) {
    Enable(c);
  } else {
    Disable(c);
  }
}

void Runtime::Retire(Component* c) {
  if (c->liveIndex_ != SIZE_MAX && c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c) {
    live_[c->liveIndex_] = nullptr;
    --liveCount_;
    liveHoles_ = true;
  }
  c->liveIndex_ = SIZE_MAX;
}

void Runtime::KillTree(GameObject* o) {
  for (auto& c : o->components_) {
    if (!c->IsAlive()) continue;
    routines_->CancelOwnedBy(c->Id());
    c->destroyHookDue_ = c->awoken_;
    Retire(c.get());
    c->Kill();
  }
  for (auto& child : o->children_) KillTree(child.get());
  o->Kill();
}

void Runtime::Destroy(GameObject* o) {
  if (!o || !o->IsAlive()) return;
  if (o->isPrototype() && !o->parent()) return;  // prototypes belong to their owner
  // Deactivate first so OnDisable runs while everything is still whole.
  if (o->activeInHierarchy()) {
    bool keep = o->activeSelf_;
    o->activeSelf_ = false;
    o->RefreshActive(false);
    o->activeSelf_ = keep;
    if (!o->IsAlive()) return;  // destroyed by its own OnDisable
  }
  KillTree(o);
  if (auto owned = o->DetachFromParent()) deadObjects_.push_back(std::move(owned));
}

void Runtime::Destroy(Component* c) {
  if (!c || !c->IsAlive()) return;
  GameObject* o = c->gameObject_;
  Disable(c);
  if (!c->IsAlive()) return;
  routines_->CancelOwnedBy(c->Id());
  c->destroyHookDue_ = c->awoken_;
  Retire(c);
  c->Kill();
  if (!o) return;
  auto it = std::find_if(o->components_.begin(), o->components_.end(), [&](const auto& p) { return p.get() == c; });
  if (it != o->components_.end()) {
    deadComponents_.push_back(std::move(*it));
    o->components_.erase(it);
  }
}

void Runtime::DestroyImmediate(GameObject* o) {
  if (!o || !o->IsAlive()) return;
  Destroy(o);
  for (size_t i = 0; i < deadObjects_.size(); ++i) {
    if (deadObjects_[i].get() != o) continue;
    auto owned = std::move(deadObjects_[i]);
    deadObjects_.erase(deadObjects_.begin() + static_cast<std::ptrdiff_t>(i));
    RunDestroyHooks(owned.get());
    owned.reset();
    break;
  }
}

void Runtime::RunDestroyHooks(GameObject* o) {
  for (auto& c : o->components_) {
    if (!c->destroyHookDue_) continue;
    c->destroyHookDue_ = false;
    Component* raw = c.get();
    Guard([raw] { raw->OnDestroy(); });
  }
  for (auto& child : o->children_) RunDestroyHooks(child.get());
}

void Runtime::Flush() {
  // OnDestroy may destroy more; keep going until nothing is left.
  for (int pass = 0; pass < 100 && (!deadObjects_.empty() || !deadComponents_.empty()); ++pass) {
    auto objects = std::move(deadObjects_);
    auto components = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
    for (auto& c : components) {
      if (c->destroyHookDue_) {
        c->destroyHookDue_ = false;
        Component* raw = c.get();
        Guard([raw] { raw->OnDestroy(); });
      }
    }
    for (auto& o : objects) RunDestroyHooks(o.get());
    components.clear();
    objects.clear();
  }
  deadScenes_.clear();
  if (liveHoles_) CompactLive();
}

void Runtime::CompactLive() {
  size_t w = 0;
  for (Component* component : live_) {
    if (!component) continue;
    live_[w] = component;
    live_[w]->liveIndex_ = w;
    ++w;
  }
  live_.resize(w);
  liveHoles_ = false;
}

// Templates ------------------------------------------------------------------

GameObject* Runtime::CopyTree(const GameObject& source, ReferenceMap& map, std::vector<Component*>& copies) {
  auto* copy = new GameObject(source.name());
  copy->activeSelf_ = source.activeSelf_;
  copy->tag_ = source.tag_;
  copy->layer_ = source.layer_;
  copy->transform_ = source.transform_;
  copy->components_.reserve(source.components_.size());
  copy->children_.reserve(source.children_.size());
  map.Add(source.Id(), copy->Id());
  for (const auto& c : source.components_) {
    if (!c->IsAlive()) continue;
    std::unique_ptr<Component> cc = c->CloneComponent();
    if (!cc) continue;
    cc->gameObject_ = copy;
    map.Add(c->Id(), cc->Id());
    copies.push_back(cc.get());
    copy->components_.push_back(std::move(cc));
  }
  for (const auto& child : source.children_) {
    if (!child->IsAlive()) continue;
    GameObject* cc = CopyTree(*child, map, copies);
    cc->parent_ = copy;
    copy->children_.emplace_back(cc);
  }
  return copy;
}

GameObject* Runtime::Instantiate(const GameObject& prototype, GameObject* parent, bool worldPositionStays) {
  if (!prototype.IsAlive()) return nullptr;
  ReferenceMap map;
  std::vector<Component*> copies;
  std::unique_ptr<GameObject> root(CopyTree(prototype, map, copies));
  for (Component* c : copies) c->RemapReferences(map);
  GameObject* raw = root.get();
  Vector3 worldPos = prototype.position();
  if (parent && parent->IsAlive()) {
    raw->parent_ = parent;
    raw->prototype_ = parent->prototype_;
    parent->children_.push_back(std::move(root));
    raw->SetScene(parent->scene_);
    if (worldPositionStays) raw->SetPosition(worldPos);
    raw->RefreshActive(parent->activeInHierarchy_);
  } else {
    Scene& scene = ActiveScene();
    scene.roots_.push_back(std::move(root));
    raw->SetScene(&scene);
    raw->RefreshActive(true);
  }
  return raw;
}

}  // namespace Velmo::Engine

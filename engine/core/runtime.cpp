/*
 * Runs a frame in fixed phases and moves components through awake, enable, start, update and
 * destroy, with all user callbacks wrapped so that a throw is logged and the frame goes on.
 * Attaching or activating awakens a component, enabling puts it on a list sorted by awake order,
 * and each frame walks that list twice, for Start and then Update. Destroying only kills and
 * detaches; the memory and OnDestroy wait for the flush that closes the frame. Since callbacks may
 * change almost anything, the code moves lists out before walking them, marks removals instead of
 * erasing, and checks again after each call.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

#include "engine/core/console.h"
#include "engine/core/input.h"
#include "engine/core/snapshot.h"

namespace Velmo::Engine {

namespace {
// The runtime constructed last. The destructor clears it only if it still points to that same
// runtime, so a newer one stays current when an older one goes.
Runtime* g_current = nullptr;
}

Runtime::Runtime() : routines_(std::make_unique<RoutineScheduler>(time_)) {
  scenes_.push_back(std::make_unique<Scene>("Main"));
  surviving_ = std::make_unique<Scene>("DontDestroyOnLoad");
  g_current = this;
}

// Destruction goes through the normal path so OnDisable and OnDestroy still run, and g_current is
// cleared last so those callbacks can use Current(). The second CancelAll catches routines that
// they started.
Runtime::~Runtime() {
  routines_->CancelAll();
  for (Scene* scene : LoadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) Destroy(root);
  }
  Flush();
  routines_->CancelAll();
  hooks_.clear();
  addedHooks_.clear();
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

// An empty function is skipped; calling it would throw and be logged as a failure.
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
  // Only game time is scaled: with dt 0.1 and timeScale 0.5, time moves by 0.05 while unscaledTime
  // moves by 0.1.
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  // With a real clock set, its reading replaces the value outright; otherwise real time grows by
  // the unscaled dt.
  time_.realtimeSinceStartup = realClock_ ? realClock_() : time_.realtimeSinceStartup + dt;

  Input::BeginFrame();
  RunHooks(FramePhase::Input);

  // Components awakened from here on start and update from the next frame.
  const uint64_t limit = nextAwakeOrder_;
  // Drops holes left since the last flush, before the walks begin and compaction is barred.
  CompactScheduled();
  if (startsPending_) {
    // Cleared before the walk, not after: a component scheduled during it raises the flag again,
    // and clearing late would lose that Start.
    startsPending_ = false;
    WalkScheduled(limit, [this](Component* c) {
      if (c->started_) return;
      if (!c->isActiveAndEnabled()) {
        startsPending_ = true;  // starts once it becomes active
        return;
      }
      // Set before the call, so a Start that throws is not tried again and the component still
      // gets its updates.
      c->started_ = true;
      Guard([c] { c->Start(); });
    });
  }
  // The limit is the one taken before the Start walk, so what a Start awakens is not updated in
  // this frame. An older component enabled just now can be on the list without its Start, hence
  // the started_ test.
  WalkScheduled(limit, [](Component* c) {
    if (!c->started_ || !c->isActiveAndEnabled()) return;
    Guard([c] { c->Update(); });
  });
  RunHooks(FramePhase::Update);

  routines_->StepRoutinePhase();
  RunHooks(FramePhase::Late);

  routines_->StepEndOfFrame();
  // Moved out first: a callback that registers another one adds to the emptied member, which runs
  // in the next frame, and does not disturb this loop.
  auto callbacks = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& cb : callbacks) Invoke(cb);
  RunHooks(FramePhase::EndOfFrame);

  // Runs while inFrame_ is still set, so a Step called from an OnDestroy returns at once.
  Flush();
  inFrame_ = false;
}

Runtime::HookId Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  HookId id = nextHook_++;
  // While a walk runs, the list stays put: the new hook joins after it.
  (walkingHooks_ ? addedHooks_ : hooks_).push_back(Hook{id, phase, std::move(hook), false});
  return id;
}

void Runtime::RemoveFrameHook(HookId id) {
  // Both lists are searched because a hook can be added and removed within one walk; the mark then
  // keeps RunHooks from taking it over.
  for (auto* list : {&hooks_, &addedHooks_})
    for (auto& h : *list)
      if (h.id == id) h.removed = true;
  if (!walkingHooks_) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

// A hook may add or remove hooks, itself included: removal only marks, so
// the hook running stays whole, and additions wait for the end of the walk.
void Runtime::RunHooks(FramePhase phase) {
  // Leaving here strands no additions: addedHooks_ is filled only during a walk and emptied at its
  // end.
  if (hooks_.empty()) return;
  walkingHooks_ = true;
  for (const Hook& h : hooks_) {
    if (h.phase == phase && !h.removed) Invoke(h.fn);
  }
  walkingHooks_ = false;
  std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
  if (!addedHooks_.empty()) {
    for (auto& h : addedHooks_)
      if (!h.removed) hooks_.push_back(std::move(h));
    addedHooks_.clear();
  }
}

void Runtime::CallAtEndOfFrame(std::function<void()> callback) { endOfFrame_.push_back(std::move(callback)); }

// Pause notice ---------------------------------------------------------------

Runtime::PauseListenerId Runtime::AddPauseListener(std::function<void(bool)> listener) {
  static std::atomic<PauseListenerId> nextId{1};
  const PauseListenerId id = nextId++;
  pauseListeners_.emplace_back(id, std::move(listener));
  return id;
}

// Removal during a notice takes effect from the next one, since NotifyPause walks a copy.
void Runtime::RemovePauseListener(PauseListenerId id) {
  std::erase_if(pauseListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Runtime::NotifyPause(bool paused) {
  // A listener may add or remove listeners: the notice goes to those
  // present when it came.
  const auto listeners = pauseListeners_;
  for (const auto& entry : listeners) Guard([&] { entry.second(paused); });
}

// Scenes -------------------------------------------------------------------

std::vector<Scene*> Runtime::LoadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  out.push_back(surviving_.get());
  return out;
}

// The surviving scene is not searched. Among scenes of the same name the earliest loaded wins.
Scene* Runtime::GetSceneByName(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void Runtime::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
  sceneBuilders_[name] = std::move(builder);
}

bool Runtime::LoadScene(const std::string& name, bool additive) {
  // Looked up before anything is destroyed, so an unknown name leaves the loaded scenes as they
  // were.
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
  // The new scene becomes active before its builder runs, so what the builder instantiates without
  // a parent lands in it.
  activeScene_ = scenes_.size() - 1;
  // A copy, because the builder may register the same name again and so replace the function being
  // run.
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

// Moves the whole tree, since only roots are owned by a scene: passing a grandchild carries its
// topmost ancestor along. Null, dead and prototype objects are ignored, and a repeated call
// changes nothing.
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
    // Pushed in reverse so that popping restores the order. With roots A and B and a child C of A,
    // the stack holds B, A; popping A pushes C, giving A, C, B.
    for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      // Children are pushed only after this test, so an inactive object hides its whole subtree.
      if (!o->IsAlive() || !o->activeInHierarchy()) continue;
      if (!fn(o)) return;
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
  }
}

// Active refers to the object: a disabled component on an active object is visited too. The
// callback must not add or remove components on that object, since its list is being iterated.
bool Runtime::ForEachActiveComponent(const std::function<bool(Component*)>& fn) const {
  bool completed = true;
  ForEachActiveObject([&](GameObject* o) {
    for (const auto& c : o->components_) {
      // The assignment both records the early stop and returns false to end the outer walk.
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
  // On an inactive object Awake is put off until ObjectActivated.
  if (c->gameObject_->activeInHierarchy()) Awaken(c);
}

void Runtime::Awaken(Component* c) {
  if (c->awoken_ || !c->IsAlive()) return;
  // Set before Awake, so a callback that activates the object again cannot run Awake twice.
  c->awoken_ = true;
  c->awakeOrder_ = nextAwakeOrder_++;
  ++liveCount_;
  Guard([c] { c->Awake(); });
  // Awake may have destroyed or disabled the component or hidden its object, so all three are
  // checked afresh. If Awake already led to an Enable, the flag there makes this call do nothing.
  if (c->IsAlive() && c->enabled_ && c->gameObject_->activeInHierarchy()) Enable(c);
}

void Runtime::Enable(Component* c) {
  if (c->onEnableCalled_) return;
  c->onEnableCalled_ = true;
  // A component not yet started needs a place for its Start even if it has no Update. Scheduling
  // comes before OnEnable, so an OnEnable that disables the component finds the entry and removes
  // it.
  if (!c->started_ || !c->noFrameWork_) Schedule(c);
  Guard([c] { c->OnEnable(); });
}

void Runtime::Disable(Component* c) {
  if (!c->onEnableCalled_) return;
  c->onEnableCalled_ = false;
  Unschedule(c);
  Guard([c] { c->OnDisable(); });
}

void Runtime::ObjectActivated(GameObject* o) {
  // Walks a snapshot because Awake and OnEnable may change the component list. Activity is tested
  // for each component, as an earlier one's callback may have hidden the object again.
  for (Component* c : Snapshot<Component>(o->components_)) {
    if (!c->IsAlive() || !o->activeInHierarchy()) continue;
    if (!c->awoken_) {
      Awaken(c);
    } else if (c->enabled_) {
      Enable(c);
    }
  }
}

void Runtime::ObjectDeactivated(GameObject* o) {
  for (Component* c : Snapshot<Component>(o->components_)) {
    if (!c->IsAlive()) continue;
    // Hiding the object cancels the routines of its components, even disabled ones; switching off
    // a single component through ComponentEnabledChanged leaves them running.
    routines_->CancelOwnedBy(c->Id());
    Disable(c);
  }
}

void Runtime::ComponentEnabledChanged(Component* c) {
  // Nothing is lost by returning here or below: ObjectActivated and Awaken read enabled_ when the
  // component's turn comes.
  if (!c->gameObject_->activeInHierarchy()) return;
  if (!c->awoken_) return;
  if (c->enabled_) {
    Enable(c);
  } else {
    Disable(c);
  }
}

// Called once, just before the component is killed.
void Runtime::Retire(Component* c) {
  Unschedule(c);
  if (c->awoken_) --liveCount_;
}

void Runtime::KillTree(GameObject* o) {
  for (auto& c : o->components_) {
    if (!c->IsAlive()) continue;
    routines_->CancelOwnedBy(c->Id());
    // OnDestroy is owed only where Awake ran; a component whose object was never active dies
    // without it.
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
    // The object's own flag was lowered only to force the deactivation, so its value is put back.
    o->activeSelf_ = keep;
    if (!o->IsAlive()) return;  // destroyed by its own OnDisable
  }
  KillTree(o);
  // The memory stays until the flush, so a component that destroys its own object can finish the
  // call it is in.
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
    // Kept for the flush like whole objects, because the call may come from one of this
    // component's own methods.
    deadComponents_.push_back(std::move(*it));
    o->components_.erase(it);
  }
}

void Runtime::DestroyImmediate(GameObject* o) {
  if (!o || !o->IsAlive()) return;
  Destroy(o);
  for (size_t i = 0; i < deadObjects_.size(); ++i) {
    if (deadObjects_[i].get() != o) continue;
    // Taken off the list before the hooks run: an OnDestroy may destroy more objects and grow the
    // list, and a later flush must not meet this one again.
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
    // Cleared before the call, so OnDestroy runs at most once.
    c->destroyHookDue_ = false;
    Component* raw = c.get();
    Guard([raw] { raw->OnDestroy(); });
  }
  for (auto& child : o->children_) RunDestroyHooks(child.get());
}

void Runtime::Flush() {
  // OnDestroy may destroy more; keep going until nothing is left.
  for (int pass = 0; pass < 100 && (!deadObjects_.empty() || !deadComponents_.empty()); ++pass) {
    // Moved out so that what an OnDestroy destroys collects in the emptied members and is handled
    // by the next pass. Anything left after the last pass waits for the next flush.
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
    // Freed only after all hooks of the pass have run, so an OnDestroy can still reach other
    // objects that die with it.
    components.clear();
    objects.clear();
  }
  deadScenes_.clear();
  CompactScheduled();
}

// Frame work -------------------------------------------------------------------

void Runtime::Schedule(Component* c) {
  if (c->scheduled_) return;
  c->scheduled_ = true;
  if (!c->started_) startsPending_ = true;
  const Scheduled entry{c->awakeOrder_, c};
  // A newly awakened component has the highest order and is appended. An older one enabled again
  // is placed by search: in a list of orders 3, 5 (a hole) and 9, component 5 goes after its old
  // hole and before 9.
  if (scheduled_.empty() || scheduled_.back().order < entry.order) {
    scheduled_.push_back(entry);
  } else {
    auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), entry.order,
                               [](uint64_t order, const Scheduled& e) { return order < e.order; });
    scheduled_.insert(at, entry);
  }
  ++scheduleInserts_;
}

size_t Runtime::FindScheduled(const Component* c) const {
  auto it = std::lower_bound(scheduled_.begin(), scheduled_.end(), c->awakeOrder_,
                             [](const Scheduled& e, uint64_t order) { return e.order < order; });
  // Holes keep their order number, so several entries may share it; the loop steps over them to
  // the live one.
  for (; it != scheduled_.end() && it->order == c->awakeOrder_; ++it)
    if (it->component == c) return static_cast<size_t>(it - scheduled_.begin());
  return SIZE_MAX;
}

void Runtime::Unschedule(Component* c) {
  if (!c->scheduled_) return;
  c->scheduled_ = false;
  const size_t at = FindScheduled(c);
  if (at == SIZE_MAX) return;
  // Only the last entry, and only outside a walk, can go without shifting others or the walk's
  // index.
  if (!walking_ && at + 1 == scheduled_.size()) {
    scheduled_.pop_back();
    return;
  }
  scheduled_[at].component = nullptr;
  // Compaction needs over 64 holes filling more than half the list: 65 holes among 129 entries
  // qualify, among 130 they do not.
  ++scheduledHoles_;
  // Pages come and go between frames too: keep the holes from piling up.
  if (!walking_ && scheduledHoles_ > 64 && scheduledHoles_ * 2 > scheduled_.size()) CompactScheduled();
}

void Runtime::CompactScheduled() {
  if (scheduledHoles_ == 0 || walking_) return;
  std::erase_if(scheduled_, [](const Scheduled& e) { return e.component == nullptr; });
  scheduledHoles_ = 0;
}

// Visits the scheduled components that came to life before `limit`, in
// order. A visit may schedule, unschedule or destroy any component: one
// scheduled after the walk's place is visited in this walk, one before it
// is not. A component left with no work after its visit (started, and its
// class has no Update) leaves the list.
template <class Visit>
void Runtime::WalkScheduled(uint64_t limit, Visit&& visit) {
  walking_ = true;
  size_t i = 0;
  while (i < scheduled_.size() && scheduled_[i].order < limit) {
    // Copied by value, since an insertion during the visit may move the vector's storage.
    const Scheduled entry = scheduled_[i];
    if (!entry.component) {
      ++i;
      continue;
    }
    const uint64_t inserts = scheduleInserts_;
    visit(entry.component);
    // Still on the list means still alive: destruction unschedules.
    size_t at = i;
    // Without insertions the entry is still at i, because removals during a walk only leave holes.
    // Otherwise it may have shifted: if order 7 is visited at index 2 and enables order 4, then 7
    // sits at index 3 and the walk goes on at 4 instead of visiting 7 twice.
    if (scheduleInserts_ != inserts) {
      at = FindScheduled(entry.component);
      if (at == SIZE_MAX) {
        // The component left the list while others joined, so the walk resumes at the first order
        // above its own.
        i = static_cast<size_t>(std::upper_bound(scheduled_.begin(), scheduled_.end(), entry.order,
                                                 [](uint64_t order, const Scheduled& e) { return order < e.order; }) -
                                scheduled_.begin());
        continue;
      }
    } else if (scheduled_[at].component != entry.component) {
      ++i;
      continue;
    }
    Component* c = entry.component;
    if (c->started_ && c->noFrameWork_) {
      // Does what Unschedule would, with the place already known. Enable will not put the
      // component back, since its Start is done.
      c->scheduled_ = false;
      scheduled_[at].component = nullptr;
      ++scheduledHoles_;
    }
    i = at + 1;
  }
  walking_ = false;
}

// Templates ------------------------------------------------------------------

void Runtime::CountTree(const GameObject& source, size_t& objects, size_t& components) {
  ++objects;
  components += source.components_.size();
  for (const auto& child : source.children_) CountTree(*child, objects, components);
}

// Builds the copy without life cycle calls, by filling the fields directly. Ownership of the
// returned object passes to the caller, and `copies` gathers the new components of the whole tree
// for the remapping.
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
  size_t objects = 0;
  size_t components = 0;
  CountTree(prototype, objects, components);
  ReferenceMap map;
  map.Reserve(objects + components);
  std::vector<Component*> copies;
  copies.reserve(components);
  std::unique_ptr<GameObject> root(CopyTree(prototype, map, copies));
  // Waits until the whole tree is copied, because a reference may point to an object or component
  // that is copied later.
  for (Component* c : copies) c->RemapReferences(map);
  GameObject* raw = root.get();
  Vector3 worldPos = prototype.position();
  if (parent && parent->IsAlive()) {
    raw->parent_ = parent;
    raw->prototype_ = parent->prototype_;
    parent->children_.push_back(std::move(root));
    raw->SetScene(parent->scene_);
    if (worldPositionStays) raw->SetPosition(worldPos);
    // Activation comes last, so Awake and OnEnable find the parent, scene and position already
    // set.
    raw->RefreshActive(parent->activeInHierarchy_);
  } else {
    // Taken when no parent is given, and also when the given one is dead.
    Scene& scene = ActiveScene();
    scene.roots_.push_back(std::move(root));
    raw->SetScene(&scene);
    raw->RefreshActive(true);
  }
  // The copy may already be dead here if its own Awake destroyed it.
  return raw;
}

}  // namespace Velmo::Engine

// The headless runtime host: owns the scenes, the frame loop with its fixed
// phases, the clock, the routines and the deferred destruction. One runtime
// is current at a time (the app's, or a test's).
//
// Frame phases, in order: clock; Input hooks; Start of new components;
// Update of every active component (scene singletons such as the frame
// callback host run their callbacks here); Update hooks; routines; Late
// hooks (tweens, animators); end of frame (end-of-frame routines and
// callbacks, EndOfFrame hooks); flush of destroyed objects. Work added
// during a phase runs from the next frame.
//
// A frame walks only the components that are active and still have work in
// it (a Start due, or an Update of their own), kept in order of coming to
// life: hidden pages and plain widgets cost nothing per frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/frame_time.h"
#include "engine/core/game_object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"

namespace Velmo::Engine {

enum class FramePhase { Input, Update, Late, EndOfFrame };

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // Frames.
  void Step();  // one frame of the configured frame time
  void Step(double deltaSeconds);
  void SetFrameTime(double seconds) { frameSeconds_ = seconds; }
  double frameTime() const { return frameSeconds_; }
  FrameTime& time() { return time_; }
  const FrameTime& time() const { return time_; }
  // Real time normally advances with each frame; a test can move it alone.
  void AdvanceRealTime(double seconds) { time_.realtimeSinceStartup += seconds; }
  void SetRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }
  bool inFrame() const { return inFrame_; }

  // Engine services register per-frame work in a phase. Changes made while
  // a phase walks its hooks take effect from the next frame.
  using HookId = uint64_t;
  HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(HookId id);
  // One-shot callback at the end of the current frame (or of the next frame
  // when called after this frame's end-of-frame work).
  void CallAtEndOfFrame(std::function<void()> callback);

  // The host's notice that the app goes to the background (true) or comes
  // back (false), on the main thread. Listeners run in the order they were
  // added; ids are unique across runtimes, so removing one from a runtime
  // that never had it does nothing.
  using PauseListenerId = uint64_t;
  PauseListenerId AddPauseListener(std::function<void(bool)> listener);
  void RemovePauseListener(PauseListenerId id);
  void NotifyPause(bool paused);

  // Scenes.
  Scene& ActiveScene() { return *scenes_[activeScene_]; }
  Scene& SurvivingScene() { return *surviving_; }
  std::vector<Scene*> LoadedScenes() const;
  Scene* GetSceneByName(const std::string& name) const;
  // A scene's content comes from a registered builder run on load.
  void RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
  // Single mode destroys the objects of every loaded scene except those
  // that survive scene changes. Returns false for an unknown scene.
  bool LoadScene(const std::string& name, bool additive = false);
  bool UnloadScene(const std::string& name);
  void SetActiveScene(const std::string& name);
  void DontDestroyOnLoad(GameObject* object);

  // Lookups over the loaded scenes (the surviving scene last), depth first
  // in scene order, objects active in the hierarchy only.
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    ForEachActiveComponent([&](Component* c) {
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachActiveComponent([&](Component* c) {
      found = dynamic_cast<T*>(c);
      return found == nullptr;
    });
    return found;
  }
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // Copies `prototype` (a template tree or a live object) under `parent`,
  // remapping references that point inside the tree to the copies. Life
  // cycle hooks run for the copy when it lands in the active hierarchy.
  GameObject* Instantiate(const GameObject& prototype, GameObject* parent = nullptr, bool worldPositionStays = false);

  // Destruction: deactivates and detaches at once (ids stop resolving,
  // routines are cancelled), runs OnDestroy and frees at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Frees at once; never from inside the object's own callbacks.
  void DestroyImmediate(GameObject* object);

  RoutineScheduler& routines() { return *routines_; }

  // Runs a callback, logging whatever it throws: one failing callback never
  // stops the frame.
  static void Invoke(const std::function<void()>& fn);
  template <class F>
  static void Guard(F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      ReportException(e.what());
    } catch (...) {
      ReportException("unknown exception");
    }
  }
  static void ReportException(const char* what);

  // Component life cycle, driven by GameObject.
  void ComponentAttached(Component* component);
  void ObjectActivated(GameObject* object);
  void ObjectDeactivated(GameObject* object);
  void ComponentEnabledChanged(Component* component);

  size_t liveComponentCount() const { return liveCount_; }
  // Components the frame walks: active, with a Start due or an Update.
  size_t scheduledComponentCount() const { return scheduled_.size() - scheduledHoles_; }

 private:
  // Stop walking when `fn` gives false.
  void ForEachActiveObject(const std::function<bool(GameObject*)>& fn) const;
  bool ForEachActiveComponent(const std::function<bool(Component*)>& fn) const;
  void Awaken(Component* c);
  void Enable(Component* c);
  void Disable(Component* c);
  void Retire(Component* c);
  void KillTree(GameObject* object);
  void RunHooks(FramePhase phase);
  void Flush();
  // The list of frame work.
  void Schedule(Component* c);
  void Unschedule(Component* c);
  size_t FindScheduled(const Component* c) const;
  void CompactScheduled();
  template <class Visit>
  void WalkScheduled(uint64_t limit, Visit&& visit);
  void RunDestroyHooks(GameObject* object);
  static void CountTree(const GameObject& source, size_t& objects, size_t& components);
  GameObject* CopyTree(const GameObject& source, ReferenceMap& map, std::vector<Component*>& copies);

  FrameTime time_;
  double frameSeconds_ = 1.0 / 30.0;
  std::function<double()> realClock_;
  bool inFrame_ = false;
  std::unique_ptr<RoutineScheduler> routines_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> surviving_;
  size_t activeScene_ = 0;
  std::map<std::string, std::function<void(Scene&)>> sceneBuilders_;

  size_t liveCount_ = 0;  // awoken components not yet destroyed
  uint64_t nextAwakeOrder_ = 1;
  // Active components with work in a frame, sorted on their awake order.
  // Removal leaves a hole (a walk may be under way); the list is compacted
  // outside walks. Insertion moves entries, so a walk finds its place again
  // by order when `scheduleInserts_` moved on.
  struct Scheduled {
    uint64_t order;
    Component* component;
  };
  std::vector<Scheduled> scheduled_;
  size_t scheduledHoles_ = 0;
  uint64_t scheduleInserts_ = 0;
  bool walking_ = false;
  bool startsPending_ = false;  // a scheduled component has not started yet

  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<std::unique_ptr<Scene>> deadScenes_;

  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> fn;
    bool removed;
  };
  std::vector<Hook> hooks_;
  std::vector<Hook> addedHooks_;  // added while a walk runs
  bool walkingHooks_ = false;
  HookId nextHook_ = 1;
  std::vector<std::function<void()>> endOfFrame_;
  std::vector<std::pair<PauseListenerId, std::function<void(bool)>>> pauseListeners_;
};

}  // namespace Velmo::Engine

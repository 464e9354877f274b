/*
 * Pins down when the runtime calls a component's hooks and what becomes of objects that are
 * hidden, destroyed, moved or carried into another scene. Most tests attach recorders that write
 * each hook into a journal, step the harness, and compare the journal with the expected order. The
 * journal is declared before the harness, because hooks still write to it while the runtime shuts
 * down. Destruction has two stages throughout: handles and lookups lose the object at once, while
 * OnDestroy waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/testing/frame_harness.h"
#include "probes.h"

namespace Velmo::Engine {
namespace {

using Probes::AddRecorder;
using Probes::Journal;
using Probes::Recorder;

// A component whose hooks record into a journal that exists before it.
class Early : public Component {
 public:
  // The journal has to come in through the constructor: Awake and OnEnable run inside
  // AddComponent, before the caller gets a pointer through which it could set one.
  explicit Early(Journal& j) : j_(j) {}

 protected:
  void Awake() override { j_.push_back("Awake"); }
  void OnEnable() override { j_.push_back("OnEnable"); }

 private:
  Journal& j_;
};

TEST(Lifecycle, AwakeRunsInsideAttachAndStartBeforeFirstUpdate) {
  Journal j, k;
  Testing::FrameHarness h;
  GameObject* o = GameObject::Create("o");
  o->AddComponent<Early>(j);
  EXPECT_EQ(j, (Journal{"Awake", "OnEnable"}));

  // A second journal keeps these entries apart from those of the Early component on the same
  // object.
  AddRecorder(o, k, "r");
  EXPECT_EQ(k, (Journal{"r:Awake", "r:OnEnable"}));
  h.Step();
  EXPECT_EQ(k, (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:Update"}));
  h.Step();
  EXPECT_EQ(k.back(), "r:Update");
  EXPECT_EQ(std::count(k.begin(), k.end(), "r:Start"), 1);
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
  Journal j;
  Testing::FrameHarness h;
  GameObject* o = GameObject::Create("o");
  // Hidden before the component is attached; on an active object Awake would already have run
  // inside AddRecorder.
  o->SetActive(false);
  AddRecorder(o, j, "r");
  h.Step();
  EXPECT_TRUE(j.empty());
  o->SetActive(true);
  EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable"}));
  o->SetActive(false);
  EXPECT_EQ(j.back(), "r:OnDisable");
  h.Step();
  EXPECT_EQ(j.back(), "r:OnDisable");  // no Start or Update while inactive
}

TEST(Lifecycle, ChildActivityFollowsParent) {
  Testing::FrameHarness h;
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  parent->SetActive(false);
  // activeSelf is the object's own flag, which hiding the parent leaves alone; activeInHierarchy
  // also depends on the ancestors.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
}

TEST(Lifecycle, DestroyIsDeferredButHandlesReadNoneAtOnce) {
  Journal j;
  Testing::FrameHarness h;
  GameObject* o = GameObject::Create("o");
  Recorder* r = AddRecorder(o, j, "r");
  Handle<GameObject> ho(o);
  Handle<Recorder> hr(r);
  h.Step();
  j.clear();

  h.runtime().Destroy(o);
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hr);
  EXPECT_EQ(j, (Journal{"r:OnDisable"}));  // OnDestroy waits for the end of the frame
  // Lookup by name skips the object as well, although its OnDestroy has not run yet.
  EXPECT_EQ(h.runtime().Find("o"), nullptr);
  h.Step();
  EXPECT_EQ(j, (Journal{"r:OnDisable", "r:OnDestroy"}));
}

TEST(Lifecycle, ComponentDestroyingItsOwnObjectInsideUpdate) {
  Journal j;
  Testing::FrameHarness h;
  GameObject* o = GameObject::Create("o");
  Recorder* r = AddRecorder(o, j, "r");
  Recorder* other = AddRecorder(GameObject::Create("other"), j, "x");
  // The recorder and this closure, which it owns, must both outlive the Destroy call, since the
  // closure goes on to use self. Release at the end of the frame makes that possible.
  r->onUpdate = [&](Recorder& self) {
    Runtime::Current().Destroy(self.gameObject());
    // Still safe to touch itself for the rest of the call.
    self.Note("after-destroy");
  };
  h.Step();
  EXPECT_NE(std::find(j.begin(), j.end(), "r:after-destroy"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "x:Update"), j.end());  // the frame went on
  EXPECT_EQ(j.back(), "r:OnDestroy");
  j.clear();
  h.Step();
  // Only x is left in the walk; the destroyed recorder adds nothing in the frame after its end.
  EXPECT_EQ(j, (Journal{"x:Update"}));
  (void)other;
}

TEST(Lifecycle, ReusedSlotDoesNotResolveThroughOldHandle) {
  Testing::FrameHarness h;
  GameObject* first = GameObject::Create("first");
  Handle<GameObject> old(first);
  ObjectId oldId = first->Id();
  h.runtime().Destroy(first);
  h.Step();
  // Allocate until the old slot comes back.
  GameObject* reused = nullptr;
  // The new objects are kept alive, so each round takes another slot until the old index turns up.
  // The limit of 64 makes the test fail at the assertion below rather than loop forever.
  for (int i = 0; i < 64 && !reused; ++i) {
    GameObject* o = GameObject::Create("n");
    if (o->Id().index == oldId.index) reused = o;
  }
  ASSERT_NE(reused, nullptr);
  EXPECT_FALSE(old);
  EXPECT_EQ(old.get(), nullptr);
  // The index is the same again, so the generation is what tells the new object from the old one
  // and keeps the old handle empty.
  EXPECT_NE(reused->Id().generation, oldId.generation);
}

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndOtherComponentsStillRun) {
  Journal j;
  Testing::FrameHarness h;
  Recorder* bad = AddRecorder(GameObject::Create("bad"), j, "bad");
  AddRecorder(GameObject::Create("good"), j, "good");
  bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  h.Step();
  h.Step();
  EXPECT_EQ(std::count(j.begin(), j.end(), "good:Update"), 2);
  EXPECT_TRUE(h.ConsoleContains("boom"));
  // Two frames with one throw each make two errors: a component that threw stays in the walk and
  // is called again in the next frame.
  EXPECT_EQ(h.ErrorCount(), 2u);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  Journal j;
  Testing::FrameHarness h;
  Recorder* spawner = AddRecorder(GameObject::Create("s"), j, "s");
  bool spawned = false;
  spawner->onUpdate = [&](Recorder& self) {
    // Limits the test to a single added component, as this callback runs in both frames.
    if (spawned) return;
    spawned = true;
    AddRecorder(self.gameObject(), j, "n");
  };
  h.Step();
  // Attached in the middle of the walk, n gets its Awake at once, but Start and Update come only
  // with the next frame.
  EXPECT_EQ(std::count(j.begin(), j.end(), "n:Update"), 0);
  EXPECT_NE(std::find(j.begin(), j.end(), "n:Awake"), j.end());
  h.Step();
  EXPECT_EQ(std::count(j.begin(), j.end(), "n:Start"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "n:Update"), 1);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  Journal j;
  Testing::FrameHarness h;
  GameObject* o = GameObject::Create("o");
  Recorder* a = AddRecorder(o, j, "a");
  AddRecorder(o, j, "b");
  h.runtime().Destroy(static_cast<Component*>(a));
  // The count drops from 2 to 1 right after the call, before any frame has been stepped.
  EXPECT_EQ(o->componentCount(), 1u);
  h.Step();
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:OnDestroy"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "b:Update"), 1);
  EXPECT_TRUE(o->IsAlive());
}

TEST(Lifecycle, DestroyedObjectsOfAllScenesRunOnDestroyWhenRuntimeEnds) {
  Journal j;
  {
    // The inner scope ends the runtime while j lives on, so the OnDestroy entries written during
    // shutdown can be counted afterwards.
    Testing::FrameHarness h;
    AddRecorder(GameObject::Create("a"), j, "a");
    GameObject* kept = GameObject::Create("kept");
    AddRecorder(kept, j, "k");
    h.runtime().DontDestroyOnLoad(kept);
  }
  EXPECT_EQ(std::count(j.begin(), j.end(), "a:OnDestroy"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "k:OnDestroy"), 1);
}

TEST(Lifecycle, SceneChangeKeepsSurvivingObjects) {
  Testing::FrameHarness h;
  h.runtime().RegisterScene("next", [](Scene&) { GameObject::Create("fresh"); });
  GameObject* keep = GameObject::Create("keep");
  h.runtime().DontDestroyOnLoad(keep);
  // Held by handle and not by pointer, because the scene change takes this object away and a
  // handle can still be asked about it.
  Handle<GameObject> gone(GameObject::Create("gone"));
  ASSERT_TRUE(h.runtime().LoadScene("next"));
  EXPECT_FALSE(gone);
  EXPECT_TRUE(keep->IsAlive());
  // No frame has been stepped since LoadScene, so the scene's builder must have run inside that
  // call.
  EXPECT_NE(h.runtime().Find("fresh"), nullptr);
  EXPECT_EQ(h.runtime().ActiveScene().name(), "next");
  EXPECT_FALSE(h.runtime().LoadScene("missing"));
  h.Step();
}

TEST(Lifecycle, SetParentKeepsWorldPlacementWhenAsked) {
  Testing::FrameHarness h;
  GameObject* a = GameObject::Create("a");
  a->transform().localPosition = {10, 0, 0};
  a->transform().localScale = {2, 2, 2};
  GameObject* b = GameObject::Create("b");
  b->transform().localPosition = {14, 4, 0};
  // With true the world position stays and the local one is worked out from the parent: x is (14 -
  // 10) / 2 = 2 and y is (4 - 0) / 2 = 2.
  b->SetParent(a, true);
  EXPECT_EQ(b->position(), (Vector3{14, 4, 0}));
  EXPECT_EQ(b->transform().localPosition, (Vector3{2, 2, 0}));
  GameObject* c = GameObject::Create("c");
  c->transform().localPosition = {1, 1, 0};
  // With false the local position stays at (1, 1, 0), so the object moves in the world, by the
  // parent's offset and scale to (12, 2, 0).
  c->SetParent(a, false);
  EXPECT_EQ(c->transform().localPosition, (Vector3{1, 1, 0}));
  EXPECT_EQ(a->Find("c"), c);
  a->SetParent(c);  // would make a cycle: ignored
  EXPECT_EQ(a->parent(), nullptr);
}

}  // namespace
}  // namespace Velmo::Engine

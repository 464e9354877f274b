// A held handle reads what a plain handle reads after every kind of change
// to the objects: it keeps its pointer only while nothing changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/hierarchy_version.h"
#include "engine/core/runtime.h"
#include "engine/core/testing/frame_harness.h"

namespace Velmo::Engine {
namespace {

// Carries a plain and a held handle side by side, so that after a copy the one can be checked
// against the other.
class Marker : public ComponentBase<Marker> {
 public:
  Handle<GameObject> target;
  HeldHandle<GameObject> held;
  // Both handles need the map: one that is left out would still lead from the copy to an object of
  // the original tree.
  void RemapReferences(const ReferenceMap& map) override {
    target.Remap(map);
    held.Remap(map);
  }
};

TEST(HeldHandle, ReadsAsAPlainHandleAfterEachChange) {
  // One way to disturb the objects: change gets the object and its parent, and alive says whether
  // the handle must still resolve right afterwards.
  struct Case {
    const char* name;
    std::function<void(GameObject& object, GameObject& other)> change;
    bool alive;
  };
  const Case cases[] = {
      {"nothing", [](GameObject&, GameObject&) {}, true},
      {"destroyed", [](GameObject& o, GameObject&) { Runtime::Current().Destroy(&o); }, false},
      {"destroyed with its parent", [](GameObject&, GameObject& other) { Runtime::Current().Destroy(&other); }, false},
      {"moved", [](GameObject& o, GameObject&) { o.SetParent(nullptr); }, true},
      {"hidden", [](GameObject& o, GameObject&) { o.SetActive(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::FrameHarness harness;
    GameObject* parent = GameObject::Create("parent");
    GameObject* object = GameObject::Create("object", parent);
    HeldHandle<GameObject> held(object);
    // This read comes before the change on purpose: held now has a pointer to keep, so the checks
    // below show whether it gives it up when it must.
    ASSERT_EQ(held.get(), object);
    c.change(*object, *parent);
    EXPECT_EQ(held.get() != nullptr, c.alive);
    // Compared with a plain handle twice, here while a destroyed object still awaits its release
    // and again after the frame has freed it.
    EXPECT_EQ(held.get(), held.handle().get());
    harness.Step(1);  // what was destroyed is freed with the frame
    EXPECT_EQ(held.get(), held.handle().get());
  }
}

TEST(HeldHandle, ACopiedComponentHoldsTheCopies) {
  Testing::FrameHarness harness;
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  auto* marker = root->AddComponent<Marker>();
  marker->target = child;
  marker->held = child;
  ASSERT_EQ(marker->held.get(), child);
  GameObject* copy = Runtime::Current().Instantiate(*root, nullptr);
  auto* copied = copy->GetComponent<Marker>();
  // Must hold first: if neither handle had been remapped, both would read child and the equality
  // below would pass for nothing.
  ASSERT_NE(copied->target.get(), child);
  EXPECT_EQ(copied->held.get(), copied->target.get());
  EXPECT_EQ(marker->held.get(), child);
}

TEST(HeldHandle, TheVersionStaysWhileNothingChanges) {
  Testing::FrameHarness harness;
  GameObject* object = GameObject::Create("object");
  object->SetActive(true);  // already shown: no change
  const uint64_t before = HierarchyVersion::Current();
  object->SetActive(true);
  // Moving an object changes neither its place in the tree nor its activity, so the version stays
  // and held pointers remain usable.
  object->transform().localPosition = {1, 2, 0};
  EXPECT_EQ(HierarchyVersion::Current(), before);
  object->SetActive(false);
  EXPECT_NE(HierarchyVersion::Current(), before);
}

}  // namespace
}  // namespace Velmo::Engine

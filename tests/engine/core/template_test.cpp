/*
 * Exercises prototype instantiation, reference remapping and the resource registry through a frame
 * harness. A prototype tree is built outside the live scene, then copied by Instantiate, which is
 * expected to redirect handles that point inside the tree and leave the others alone. The Root
 * component carries such handles plus an Awake counter, so a test can tell a live copy from its
 * dormant source. The last test drives ReferenceMap directly, the table that Root's handles are
 * remapped with.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "probes.h"

namespace Velmo::Engine {
namespace {

// A component pointing at other parts of its layout.
class Root : public ComponentBase<Root> {
 public:
  // BuildLayout aims label and self inside the tree and outside at an object that is not part of
  // it, so one copy covers both outcomes of remapping.
  Handle<GameObject> label;
  Handle<Root> self;
  Handle<GameObject> outside;
  int value = 0;
  int awakes = 0;

  // A component has to pass every handle it owns to the map here. A handle left out would still
  // name the prototype's object after a copy. Plain data such as value needs no entry.
  void RemapReferences(const ReferenceMap& map) override {
    label.Remap(map);
    self.Remap(map);
    outside.Remap(map);
  }

 protected:
  // Counting instead of setting a flag lets the tests also catch a hook that runs twice.
  void Awake() override { ++awakes; }
};

// The returned pointer owns the root, and the label hangs below it through the parent argument, so
// the caller must keep the result alive while it uses the tree.
std::unique_ptr<GameObject> BuildLayout(GameObject* outside) {
  auto proto = GameObject::CreatePrototype("Page");
  Root* root = proto->AddComponent<Root>();
  GameObject* label = GameObject::Create("Label", proto.get());
  label->SetTag("Title");
  label->transform().localPosition = {3, 4, 0};
  root->label = label;
  root->self = root;
  root->outside = outside;
  root->value = 42;
  return proto;
}

TEST(Template, InstantiateCopiesTreeAndRemapsInsideReferences) {
  Testing::FrameHarness h;
  GameObject* outside = GameObject::Create("outside");
  auto proto = BuildLayout(outside);
  EXPECT_EQ(proto->GetComponent<Root>()->awakes, 0);  // prototypes get no hooks

  GameObject* parent = GameObject::Create("parent");
  GameObject* copy = h.runtime().Instantiate(*proto, parent);
  ASSERT_NE(copy, nullptr);
  Root* root = copy->GetComponent<Root>();
  ASSERT_NE(root, nullptr);
  // The prototype's count was 0 when it was copied, so 1 means the copy itself woke exactly once.
  EXPECT_EQ(root->awakes, 1);
  EXPECT_EQ(root->value, 42);
  // A plain member copy would fail here, since self would still name the prototype's component.
  EXPECT_EQ(root->self.get(), root);
  EXPECT_EQ(root->label.get(), copy->Find("Label"));
  EXPECT_NE(root->label.get(), proto->Find("Label"));
  EXPECT_EQ(root->outside.get(), outside);  // references outside the tree stay
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->Find("Label")->tag(), "Title");
  EXPECT_EQ(copy->Find("Label")->transform().localPosition, (Vector3{3, 4, 0}));

  // Two copies are independent of each other and of the prototype.
  GameObject* second = h.runtime().Instantiate(*proto, parent);
  second->GetComponent<Root>()->value = 7;
  EXPECT_EQ(root->value, 42);
  EXPECT_EQ(proto->GetComponent<Root>()->value, 42);
}

TEST(Template, InactivePrototypeChildStaysInactiveAndAwakesLater) {
  Testing::FrameHarness h;
  auto proto = GameObject::CreatePrototype("P");
  GameObject* child = GameObject::Create("c", proto.get());
  child->AddComponent<Root>();
  // The child is switched off before the copy is made, so the copy has to take over the inactive
  // state and hold back Awake until SetActive(true) below.
  child->SetActive(false);
  GameObject* copy = h.runtime().Instantiate(*proto);
  GameObject* c = copy->Find("c");
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_EQ(c->GetComponent<Root>()->awakes, 0);
  c->SetActive(true);
  EXPECT_EQ(c->GetComponent<Root>()->awakes, 1);
}

TEST(Template, BuiltInResourcesByPath) {
  Testing::FrameHarness h;
  Resources::Clear();
  int builds = 0;
  // The builder captures builds by reference, so it must not run after this test has returned.
  Resources::RegisterLayout("components/mask/BasicMask", [&] {
    ++builds;
    return GameObject::CreatePrototype("BasicMask");
  });
  Resources::RegisterText("master/constant", "id,value\n1,2\n");
  EXPECT_EQ(Resources::Load("components/missing"), nullptr);
  {
    Prototype p = Resources::Load("components/mask/BasicMask");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "BasicMask");
    // A second load while p is held gives the same object and does not run the builder again; the
    // final count of 2 depends on this.
    EXPECT_EQ(Resources::Load("components/mask/BasicMask"), p);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);  // still held
  }
  // Leaving the block released p, the last holder, so the asset now counts as unused and the next
  // Load has to build it anew.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 1u);
  Resources::Load("components/mask/BasicMask");
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(*Resources::LoadText("master/constant"), "id,value\n1,2\n");
  EXPECT_FALSE(Resources::LoadText("master/none"));

  auto request = Resources::LoadAsync("components/mask/BasicMask");
  // The request is still open when LoadAsync returns and completes during the frame step.
  EXPECT_FALSE(request->isDone);
  h.Step();
  EXPECT_TRUE(request->isDone);
  EXPECT_NE(request->asset, nullptr);
  Resources::Clear();
}

}  // namespace
}  // namespace Velmo::Engine

namespace Velmo::Engine {
namespace {

// Large copies grow the table; ids it never saw, and the none id, map to
// themselves.
TEST(Template, ReferenceMapKeepsEveryPairThroughGrowth) {
  ReferenceMap map;
  // The keys are multiples of 7 with generation 1 and the results have generation 9, so a result
  // can't be mistaken for an unmapped key.
  for (uint32_t i = 1; i <= 5000; ++i) map.Add(ObjectId{i * 7, 1}, ObjectId{i, 9});
  for (uint32_t i = 1; i <= 5000; ++i) ASSERT_EQ(map.Map(ObjectId{i * 7, 1}), (ObjectId{i, 9})) << i;
  EXPECT_EQ(map.Map(ObjectId{7, 2}), (ObjectId{7, 2}));  // same slot, other generation
  // Slot 3 is not a multiple of 7, so it was never added.
  EXPECT_EQ(map.Map(ObjectId{3, 1}), (ObjectId{3, 1}));
  EXPECT_EQ(map.Map(ObjectId{}), ObjectId{});
  // Slot and generation form the key together: adding {7, 2} must leave the earlier entry for {7,
  // 1} as it was, which the last check confirms.
  map.Add(ObjectId{7, 2}, ObjectId{1, 1});
  EXPECT_EQ(map.Map(ObjectId{7, 2}), (ObjectId{1, 1}));
  EXPECT_EQ(map.Map(ObjectId{7, 1}), (ObjectId{1, 9}));
}

}  // namespace
}  // namespace Velmo::Engine

/*
 * Checks how objects and components are found: by interface across the runtime, by name and tag,
 * and by type up and down one object's tree. Small trees are built with hidden or destroyed
 * members, and the results show which of them a search leaves out. No frame is stepped, so every
 * effect must show as soon as the call that caused it returns.
 */
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "probes.h"

namespace Velmo::Engine {
namespace {

// Does not derive from Component, so a search for it has to recognise a component by its second
// base.
class IPing {
 public:
  virtual ~IPing() = default;
  virtual std::string Ping() const = 0;
};

class Pinger : public Component, public IPing {
 public:
  explicit Pinger(std::string n) : n_(std::move(n)) {}
  std::string Ping() const override { return n_; }

 private:
  std::string n_;
};

std::vector<std::string> PingAll() {
  std::vector<std::string> out;
  for (IPing* p : Runtime::Current().FindObjectsOfType<IPing>()) out.push_back(p->Ping());
  return out;
}

TEST(Lookup, InterfaceScanIsInSceneOrderAndSkipsInactiveAndDestroyed) {
  Testing::FrameHarness h;
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Pinger>("a");
  GameObject* a1 = GameObject::Create("a1", a);
  a1->AddComponent<Pinger>("a1");
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Pinger>("b");
  GameObject* hidden = GameObject::Create("hidden", a);
  hidden->AddComponent<Pinger>("hidden");
  hidden->SetActive(false);
  GameObject* kept = GameObject::Create("kept");
  kept->AddComponent<Pinger>("kept");
  h.runtime().DontDestroyOnLoad(kept);
  GameObject* gone = GameObject::Create("gone", b);
  gone->AddComponent<Pinger>("gone");
  // Only marked for destruction, as no frame follows, yet the scan must already leave it out.
  h.runtime().Destroy(gone);

  EXPECT_EQ(PingAll(), (std::vector<std::string>{"a", "a1", "b", "kept"}));
  EXPECT_EQ(h.runtime().FindObjectOfType<IPing>()->Ping(), "a");
}

TEST(Lookup, ByNameAndTag) {
  Testing::FrameHarness h;
  GameObject* a = GameObject::Create("target");
  a->SetTag("PopupCamera");
  GameObject* inactive = GameObject::Create("target2");
  inactive->SetTag("PopupCamera");
  inactive->SetActive(false);
  EXPECT_EQ(h.runtime().Find("target"), a);
  // The name exists, but its object is inactive, so the result is null. The tag searches pass over
  // it in the same way.
  EXPECT_EQ(h.runtime().Find("target2"), nullptr);
  EXPECT_EQ(h.runtime().FindWithTag("PopupCamera"), a);
  EXPECT_EQ(h.runtime().FindGameObjectsWithTag("PopupCamera").size(), 1u);
  EXPECT_EQ(h.runtime().FindWithTag("Nothing"), nullptr);
}

TEST(Lookup, GetComponentVariants) {
  Testing::FrameHarness h;
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);
  leaf->AddComponent<Pinger>("leaf");
  mid->AddComponent<Pinger>("mid");
  EXPECT_EQ(root->GetComponent<IPing>(), nullptr);
  // The search reaches mid before leaf below it, so the nearer component wins.
  EXPECT_EQ(root->GetComponentInChildren<IPing>()->Ping(), "mid");
  EXPECT_EQ(root->GetComponentsInChildren<IPing>().size(), 2u);
  // The upward search begins at the object itself, which gives leaf and not mid.
  EXPECT_EQ(leaf->GetComponentInParent<IPing>()->Ping(), "leaf");
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<IPing>(), nullptr);
  // Passing true lets the search enter inactive objects; without it, hiding mid hides leaf too.
  EXPECT_EQ(root->GetComponentInChildren<IPing>(true)->Ping(), "mid");
}

}  // namespace
}  // namespace Velmo::Engine

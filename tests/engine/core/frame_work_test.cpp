// Which components a frame walks, and in what order, as components come and
// go, turn on and off during the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/testing/frame_harness.h"
#include "probes.h"

namespace Velmo::Engine {
namespace {

using Probes::AddRecorder;
using Probes::Journal;
using Probes::Recorder;

// A widget with no per-frame work of its own.
class Still : public ComponentBase<Still> {
 public:
  Still() = default;
  explicit Still(Journal& j) : journal(&j) {}
  Journal* journal = nullptr;

 protected:
  void Start() override {
    if (journal) journal->push_back("still:Start");
  }
};

Journal Updates(const Journal& j) {
  Journal out;
  std::copy_if(j.begin(), j.end(), std::back_inserter(out),
               [](const std::string& s) { return s.ends_with(":Update"); });
  return out;
}

TEST(FrameWork, HiddenAndStillComponentsAreNotWalked) {
  Journal j;
  Testing::FrameHarness h;
  GameObject* hidden = GameObject::Create("hidden");
  for (int i = 0; i < 100; ++i) AddRecorder(GameObject::Create("r", hidden), j, "r");
  GameObject* shown = GameObject::Create("shown");
  for (int i = 0; i < 100; ++i) GameObject::Create("s", shown)->AddComponent<Still>(j);
  h.Step();
  hidden->SetActive(false);
  h.Step();
  EXPECT_EQ(std::count(j.begin(), j.end(), "still:Start"), 100);
  EXPECT_EQ(h.runtime().scheduledComponentCount(), 0u);
  EXPECT_EQ(h.runtime().liveComponentCount(), 200u);

  // Shown again: the recorders update again from the same frame on; the
  // still widgets do not start twice.
  j.clear();
  hidden->SetActive(true);
  EXPECT_EQ(h.runtime().scheduledComponentCount(), 100u);
  h.Step();
  EXPECT_EQ(Updates(j).size(), 100u);
  EXPECT_EQ(std::count(j.begin(), j.end(), "still:Start"), 0);
}

TEST(FrameWork, UpdatesKeepTheOrderOfComingToLifeAcrossReactivation) {
  Journal j;
  Testing::FrameHarness h;
  Recorder* a = AddRecorder(GameObject::Create("a"), j, "a");
  AddRecorder(GameObject::Create("b"), j, "b");
  Recorder* c = AddRecorder(GameObject::Create("c"), j, "c");
  h.Step();
  a->SetEnabled(false);
  c->gameObject()->SetActive(false);
  h.Step();
  c->gameObject()->SetActive(true);
  a->SetEnabled(true);
  j.clear();
  h.Step();
  EXPECT_EQ(Updates(j), (Journal{"a:Update", "b:Update", "c:Update"}));
}

// Turned on during the frame by `b`: what comes after `b` in order of coming
// to life updates in this frame already, what comes before from the next.
TEST(FrameWork, ActivatedDuringUpdateFollowsThePlaceInOrder) {
  Journal j;
  Testing::FrameHarness h;
  Recorder* a = AddRecorder(GameObject::Create("a"), j, "a");
  Recorder* b = AddRecorder(GameObject::Create("b"), j, "b");
  Recorder* c = AddRecorder(GameObject::Create("c"), j, "c");
  h.Step();
  a->gameObject()->SetActive(false);
  c->gameObject()->SetActive(false);
  b->onUpdate = [&](Recorder&) {
    a->gameObject()->SetActive(true);
    c->gameObject()->SetActive(true);
  };
  j.clear();
  h.Step();
  EXPECT_EQ(Updates(j), (Journal{"b:Update", "c:Update"}));
  b->onUpdate = nullptr;
  j.clear();
  h.Step();
  EXPECT_EQ(Updates(j), (Journal{"a:Update", "b:Update", "c:Update"}));
}

TEST(FrameWork, TurnedOffOrDestroyedDuringUpdateIsSkippedAtOnce) {
  Journal j;
  Testing::FrameHarness h;
  Recorder* a = AddRecorder(GameObject::Create("a"), j, "a");
  Recorder* b = AddRecorder(GameObject::Create("b"), j, "b");
  Recorder* c = AddRecorder(GameObject::Create("c"), j, "c");
  AddRecorder(GameObject::Create("d"), j, "d");
  h.Step();
  a->onUpdate = [&](Recorder&) {
    b->gameObject()->SetActive(false);
    h.runtime().Destroy(c->gameObject());
  };
  j.clear();
  h.Step();
  EXPECT_EQ(Updates(j), (Journal{"a:Update", "d:Update"}));
  EXPECT_EQ(j.back(), "c:OnDestroy");
}

// Off and on again within one walk, by a component earlier in order: one
// Update this frame, not two.
TEST(FrameWork, ToggledDuringUpdateRunsOnce) {
  Journal j;
  Testing::FrameHarness h;
  Recorder* a = AddRecorder(GameObject::Create("a"), j, "a");
  Recorder* b = AddRecorder(GameObject::Create("b"), j, "b");
  Recorder* c = AddRecorder(GameObject::Create("c"), j, "c");
  h.Step();
  a->onUpdate = [&](Recorder&) {
    c->SetEnabled(false);
    c->SetEnabled(true);
  };
  c->onUpdate = [&](Recorder&) {
    // Toggling itself and an earlier one neither repeats nor skips anyone.
    c->SetEnabled(false);
    c->SetEnabled(true);
    b->SetEnabled(false);
    b->SetEnabled(true);
  };
  j.clear();
  h.Step();
  EXPECT_EQ(Updates(j), (Journal{"a:Update", "b:Update", "c:Update"}));
  j.clear();
  h.Step();
  EXPECT_EQ(Updates(j), (Journal{"a:Update", "b:Update", "c:Update"}));
}

// Hides its target from its Start.
class Hider : public Component {
 public:
  GameObject* target = nullptr;

 protected:
  void Start() override { target->SetActive(false); }
};

// Hidden by an earlier component's Start before its own turn: no Start
// until it is shown again, then Start before its first Update.
TEST(FrameWork, StartWaitsForActivation) {
  Journal j;
  Testing::FrameHarness h;
  Hider* hider = GameObject::Create("hider")->AddComponent<Hider>();
  GameObject* second = GameObject::Create("second");
  AddRecorder(second, j, "second");
  hider->target = second;
  h.Step(3);
  EXPECT_EQ(j, (Journal{"second:Awake", "second:OnEnable", "second:OnDisable"}));
  second->SetActive(true);
  h.Step();
  EXPECT_EQ(j, (Journal{"second:Awake", "second:OnEnable", "second:OnDisable", "second:OnEnable", "second:Start",
                        "second:Update"}));
}

TEST(FrameWork, StartedBeforeItsTurnByAnEarlierStartWaitsForNextFrame) {
  Journal j;
  Testing::FrameHarness h;
  GameObject* early = GameObject::Create("early");
  early->SetActive(false);
  AddRecorder(early, j, "early");  // comes to life first, on activation below
  early->SetActive(true);
  early->SetActive(false);
  class Shower : public Component {
   public:
    GameObject* target = nullptr;

   protected:
    void Start() override { target->SetActive(true); }
  };
  GameObject::Create("shower")->AddComponent<Shower>()->target = early;
  j.clear();
  h.Step();
  EXPECT_EQ(j, (Journal{"early:OnEnable"}));  // its place in the walk has passed
  h.Step();
  EXPECT_EQ(j, (Journal{"early:OnEnable", "early:Start", "early:Update"}));
}

TEST(FrameWork, CopiesOfTemplatesStartAndUpdateLikeTheirKind) {
  Journal j;
  Testing::FrameHarness h;
  auto proto = GameObject::CreatePrototype("popup");
  proto->AddComponent<Recorder>(j, "p");
  GameObject* parent = GameObject::Create("parent");
  GameObject* first = h.runtime().Instantiate(*proto, parent);
  first->AddComponent<Still>(j);
  h.Step(2);
  EXPECT_EQ(h.runtime().scheduledComponentCount(), 1u);
  GameObject* second = h.runtime().Instantiate(*first, parent);
  EXPECT_EQ(h.runtime().scheduledComponentCount(), 3u);
  j.clear();
  h.Step();
  EXPECT_EQ(std::count(j.begin(), j.end(), "still:Start"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "p:Start"), 1);
  EXPECT_EQ(Updates(j).size(), 2u);
  EXPECT_EQ(h.runtime().scheduledComponentCount(), 2u);
  h.runtime().DestroyImmediate(second);
  EXPECT_EQ(h.runtime().scheduledComponentCount(), 1u);
}

// Pages built and thrown away between frames leave nothing behind.
TEST(FrameWork, ComponentsComingAndGoingBetweenFramesLeaveTheListClean) {
  Journal j;
  Testing::FrameHarness h;
  Recorder* keep = AddRecorder(GameObject::Create("keep"), j, "keep");
  for (int round = 0; round < 50; ++round) {
    GameObject* page = GameObject::Create("page");
    for (int i = 0; i < 20; ++i) AddRecorder(GameObject::Create("w", page), j, "w");
    h.runtime().DestroyImmediate(page);
  }
  EXPECT_EQ(h.runtime().scheduledComponentCount(), 1u);
  j.clear();
  h.Step();
  EXPECT_EQ(j, (Journal{"keep:Start", "keep:Update"}));
  (void)keep;
}

}  // namespace
}  // namespace Velmo::Engine

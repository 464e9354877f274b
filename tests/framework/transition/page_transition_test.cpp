#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "framework/scene/masks/change_scene_masks.h"
#include "framework/scene/transition_scene_animation_manager.h"
#include "transition_fixture.h"

// gcc tells an address-sanitized build by __SANITIZE_ADDRESS__, clang by a feature test.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMO_HAS_ASAN 1
#endif
#endif
#ifndef VELMO_HAS_ASAN
#define VELMO_HAS_ASAN 0
#endif

namespace Velmo::Game {
namespace {

using Probes::Journal;
using Probes::ProbePage;

// Every operation, from a settled start, with the exact events the listener
// "L" and the pages hear, and the release steps in between.
struct OperationCase {
  const char* name;
  std::function<void(TransitionFixture&)> arrange;
  std::function<void(TransitionFixture&)> act;
  Journal expected;
  size_t errors = 0;  // console errors the operation must report
};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class PageOperations : public TransitionFixture, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(PageOperations, RaiseTheirEventsInOrder) {
  const OperationCase& c = GetParam();
  c.arrange(*this);
  journal.clear();
  c.act(*this);
  ASSERT_TRUE(Settle());
  h.Step(3);  // nothing more comes afterwards
  EXPECT_EQ(journal, c.expected);
  EXPECT_EQ(h.ErrorCount(), c.errors);
}

void OpenA(TransitionFixture& f) { f.Open("A"); }

std::shared_ptr<ChangePageSceneParamWithPath> AddRequest(const std::string& path) {
  auto r = SceneManager::MakePageRequest(path, nullptr, false, nullptr);
  r->hideSceneType = HideSceneType::DISABLE;
  return r;
}

const Journal kChangeAtoB = {"L:Request", "A:Request", "L:OutBegin", "A:OutBegin",
                             // a plain change frees downloads and bundles after the out animation ...
                             "R:ClearDownloadRequest", "R:AbortDownloads", "R:ClearRegisteredDownloads",
                             "R:AutoReleaseBundles(false)", "L:OutFinish", "A:OutFinish", "L:Destroy", "A:Destroy",
                             // ... and objects and unused assets once the new page is loaded
                             "R:AutoReleaseSceneObjects", "R:UnloadUnusedAssets", "R:CollectMemory", "B:Create",
                             "L:CreateEv", "B:CreateEv", "L:InBegin", "B:InBegin", "L:InFinish", "B:InFinish",
                             "L:Finish", "B:Finish"};

const OperationCase kOperations[] = {
    {"change", OpenA, [](auto& f) { f.sm->ChangePageScene("B"); }, kChangeAtoB},
    {"change_with_history",
     [](auto& f) { f.Open("A", true); },
     [](auto& f) { f.sm->ChangePageSceneAndPushStack("B", nullptr, false, nullptr); },
     {"L:Request", "A:Request", "L:OutBegin", "A:OutBegin", "L:OutFinish", "A:OutFinish", "L:Destroy", "A:Destroy",
      "B:Create", "L:CreateEv", "B:CreateEv", "L:InBegin", "B:InBegin", "L:InFinish", "B:InFinish", "L:Finish",
      "B:Finish"}},
    {"history_back",
     [](auto& f) {
       f.Open("A", true);
       f.Open("B", true);
     },
     [](auto& f) { f.sm->BackOrPopPageScene(); },
     {"L:Request", "B:Request", "L:OutBegin", "B:OutBegin", "L:OutFinish", "B:OutFinish", "L:Destroy", "B:Destroy",
      "A:Create", "L:CreateEv", "A:CreateEv", "L:InBegin", "A:InBegin", "L:InFinish", "A:InFinish", "L:Finish",
      "A:Finish"}},
    // The page below is hidden (DISABLE) when the in animation starts: from
    // then on it hears nothing. An add raises no destroy event.
    {"add",
     OpenA,
     [](auto& f) { f.sm->AddPageScene(AddRequest("B")); },
     {"L:Request", "A:Request", "L:OutBegin", "A:OutBegin", "L:OutFinish", "A:OutFinish", "B:Create", "L:CreateEv",
      "A:CreateEv", "B:CreateEv", "L:InBegin", "B:InBegin", "L:InFinish", "B:InFinish", "L:Finish", "B:Finish"}},
    // The hidden page hears nothing until it is shown again.
    {"remove",
     [](auto& f) {
       f.Open("A");
       f.sm->AddPageScene(AddRequest("B"));
       ASSERT_TRUE(f.Settle());
     },
     [](auto& f) { f.sm->PopPageScene(); },
     {"L:Request", "B:Request", "L:OutBegin", "B:OutBegin", "L:OutFinish", "B:OutFinish", "L:Destroy", "B:Destroy",
      "L:InBegin", "A:InBegin", "L:InFinish", "A:InFinish", "L:Finish", "A:Finish"}},
    {"template_creation",
     OpenA,
     [](auto& f) { f.sm->CreatePageScene(Engine::Resources::Load("C"), nullptr, nullptr); },
     {"C:Create", "L:CreateEv", "C:CreateEv", "L:Finish", "C:Finish"}},
    // The running change stops where it is: it never reports the end of its
    // out animation, never frees anything and never makes its page.
    {"outing_interrupts",
     OpenA,
     [](auto& f) {
       f.sm->ChangePageScene("B");
       ASSERT_TRUE(f.h.RunUntil([&] { return f.Logged("A:OutBegin"); }, 20));
       f.sm->ChangePageSceneOuting("C", nullptr, false, nullptr);
     },
     {"L:Request", "A:Request", "L:OutBegin", "A:OutBegin", "L:Request", "A:Request", "L:Destroy", "A:Destroy",
      "C:Create", "L:CreateEv", "C:CreateEv", "L:InBegin", "C:InBegin", "L:InFinish", "C:InFinish", "L:Finish",
      "C:Finish"}},
    // No template: nothing is created, the old page stays (it fades in
    // again and frees nothing more), the run ends instead of waiting, and
    // the failure hook hears of it last.
    {"change_to_a_missing_template",
     OpenA,
     [](auto& f) { f.sm->ChangePageScene("page/missing"); },
     {"L:Request", "A:Request", "L:OutBegin", "A:OutBegin", "R:ClearDownloadRequest", "R:AbortDownloads",
      "R:ClearRegisteredDownloads", "R:AutoReleaseBundles(false)", "L:OutFinish", "A:OutFinish", "L:Destroy",
      "A:Destroy", "L:InBegin", "A:InBegin", "L:InFinish", "A:InFinish", "L:Finish", "A:Finish",
      "LoadFailed:page/missing"},
     1},
    // An add that hides what is below hides nothing when its page fails.
    {"add_of_a_missing_template",
     OpenA,
     [](auto& f) { f.sm->AddPageScene(AddRequest("page/missing")); },
     {"L:Request", "A:Request", "L:OutBegin", "A:OutBegin", "L:OutFinish", "A:OutFinish", "L:InBegin", "A:InBegin",
      "L:InFinish", "A:InFinish", "L:Finish", "A:Finish", "LoadFailed:page/missing"},
     1},
    // Host scenes: only host-scene receivers hear it; the new scene's root
    // comes before the surviving listener "S" in scene order.
    {"host_scene_change",
     [](auto& f) {
       f.h.runtime().RegisterScene("Stage", [&f](Engine::Scene&) {
         auto* root = Engine::GameObject::Create("StageRoot")->AddComponent<Probes::ProbeSceneRoot>();
         root->SceneEvents::journal = &f.journal;
         root->SceneEvents::tag = "Stage";
       });
       auto* s = Engine::GameObject::Create("S")->AddComponent<Probes::SceneListener>();
       s->journal = &f.journal;
       s->tag = "S";
       f.h.runtime().DontDestroyOnLoad(s->gameObject());
       f.Open("A");
     },
     [](auto& f) { f.sm->ChangeScene("Stage"); },
     {"S:SceneRequest",
      "S:SceneOutBegin",
      "R:ClearDownloadRequest",
      "R:AbortDownloads",
      "R:ClearRegisteredDownloads",
      "R:AutoReleaseBundles(false)",
      "S:SceneOutFinish",
      "S:SceneDestroy",
      "R:AutoReleaseSceneObjects",
      "R:UnloadUnusedAssets",
      "R:CollectMemory",
      "Stage:Create",
      "Stage:SceneCreateEv",
      "S:SceneCreateEv",
      "Stage:SceneInBegin",
      "S:SceneInBegin",
      "Stage:SceneInFinish",
      "S:SceneInFinish",
      "Stage:SceneFinish",
      "S:SceneFinish"}},
};

INSTANTIATE_TEST_SUITE_P(Transitions, PageOperations, ::testing::ValuesIn(kOperations),
                         [](const auto& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------

using PageTransition = TransitionFixture;

TEST_F(PageTransition, HandlerParamsCarryTheNewPageFromTheCreateEventOn) {
  Open("A");
  listener->params.clear();
  sm->ChangePageScene("B");
  ASSERT_TRUE(Settle());
  ProbePage* b = Probes::FindPage("B");
  ASSERT_EQ(listener->params.size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(listener->params[i].nextSceneName(), "B");
    EXPECT_EQ(listener->params[i].nextScene(), i < 4 ? nullptr : static_cast<ISceneRoot*>(b));
  }
}

TEST_F(PageTransition, ARemovalsEventsCarryThePageLeftOnTop) {
  Open("A");
  sm->AddPageScene(AddRequest("B"));
  ASSERT_TRUE(Settle());
  listener->params.clear();
  sm->PopPageScene();
  ASSERT_TRUE(Settle());
  ProbePage* a = Probes::FindPage("A");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(listener->params.size(), 7u);  // no create event
  for (const HandlerParam& p : listener->params) {
    EXPECT_EQ(p.nextSceneName(), "A");
    EXPECT_EQ(p.nextScene(), a);
  }
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A"}));
}

TEST_F(PageTransition, ARequestStopperRaisedDuringTheRequestEventHoldsTheRun) {
  Open("A");
  auto* stopper = Engine::GameObject::Create("editor")->AddComponent<Probes::Stopper>();
  stopper->holdOnRequest = true;
  journal.clear();
  sm->ChangePageScene("B");
  EXPECT_TRUE(stopper->hold);
  h.Step(30);
  EXPECT_EQ(journal, (Journal{"L:Request", "A:Request"}));
  EXPECT_TRUE(sm->isProgressing());
  stopper->hold = false;  // the edits were saved
  ASSERT_TRUE(Settle());
  EXPECT_NE(Probes::FindPage("B"), nullptr);
}

TEST_F(PageTransition, AForcedChangeAsksNoStopper) {
  Open("A");
  auto* stopper = Engine::GameObject::Create("editor")->AddComponent<Probes::Stopper>();
  stopper->hold = true;
  sm->ChangePageSceneForce("B", nullptr, true, nullptr);
  ASSERT_TRUE(Settle(60));
  EXPECT_EQ(stopper->asked, 0);
}

TEST_F(PageTransition, APageStillLoadingHoldsTheFadeInWithoutLimit) {
  Open("A");
  Engine::Resources::RegisterLayout("slow", [&] {
    auto root = Probes::BuildPage(journal, "slow");
    root->GetComponent<ProbePage>()->holdLoading = true;
    return root;
  });
  journal.clear();
  sm->ChangePageScene("slow");
  ASSERT_TRUE(h.RunUntil([&] { return Logged("slow:CreateEv"); }, 60));
  h.Step(300);
  EXPECT_FALSE(Logged("L:InBegin"));
  EXPECT_TRUE(sm->isProgressing());
  Probes::FindPage("slow")->set_isLoadingFinish(true);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("slow:InFinish"));
}

TEST_F(PageTransition, SceneManagerHoldsAHostSceneFadeInWhileItCreatesAPage) {
  h.runtime().RegisterScene(
      "Stage", [](Engine::Scene&) { Engine::GameObject::Create("StageRoot")->AddComponent<Probes::ProbeSceneRoot>(); });
  auto* scenes = Engine::GameObject::Create("S")->AddComponent<Probes::SceneListener>();
  scenes->journal = &journal;
  scenes->tag = "S";
  Engine::GameObject* holder = Engine::GameObject::Create("holder");  // pages outlive the scene load
  h.runtime().DontDestroyOnLoad(holder);
  h.runtime().DontDestroyOnLoad(scenes->gameObject());
  Engine::Resources::RegisterLayout("slow", [&] {
    auto root = Probes::BuildPage(journal, "slow");
    root->GetComponent<ProbePage>()->holdLoading = true;
    return root;
  });

  sm->ChangeScene("Stage");
  EXPECT_FALSE(sm->isStopEnable());
  sm->CreatePageScene("slow", holder, nullptr);
  EXPECT_TRUE(sm->isStopEnable());
  h.Step(60);
  EXPECT_TRUE(Logged("S:SceneCreateEv"));
  EXPECT_FALSE(Logged("S:SceneInBegin"));  // held until the page is ready
  EXPECT_TRUE(sm->isSceneTransitionProgress());
  Probes::FindPage("slow")->set_isLoadingFinish(true);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(sm->isStopEnable());
  EXPECT_TRUE(Logged("S:SceneFinish"));
  EXPECT_EQ(sm->sceneController().Current(), "Stage");

  // Outside a host-scene transition the flag stays down.
  sm->CreatePageScene("B", holder, nullptr);
  EXPECT_FALSE(sm->isStopEnable());
  ASSERT_TRUE(Settle());
}

TEST_F(PageTransition, TwoOverlappingCreationsEachRunTheirOwnFinishAction) {
  std::vector<std::string> finished;
  auto& pages = sm->pageSceneController();
  pages.CreateScene(SceneManager::MakePageRequest("A", nullptr, false, nullptr), [&] { finished.push_back("A"); });
  h.Step();
  pages.CreateScene(SceneManager::MakePageRequest("B", nullptr, false, nullptr), [&] { finished.push_back("B"); });
  ASSERT_TRUE(Settle());
  h.Step(5);
  EXPECT_EQ(finished, (std::vector<std::string>{"A", "B"}));
}

TEST_F(PageTransition, AbortDuringCreationClearsTheStopFlagAtOnce) {
  h.runtime().RegisterScene(
      "Stage", [](Engine::Scene&) { Engine::GameObject::Create("StageRoot")->AddComponent<Probes::ProbeSceneRoot>(); });
  sm->ChangeScene("Stage");
  sm->CreatePageScene("A", nullptr, nullptr);
  ASSERT_TRUE(sm->isStopEnable());
  sm->AbortSceneTransition();
  EXPECT_FALSE(sm->isStopEnable());
  EXPECT_FALSE(sm->isProgressing());
}

TEST_F(PageTransition, APageDestroyingItselfDuringItsInAnimationStillEndsTheRun) {
  Open("A");
  Engine::Resources::RegisterLayout("fleeting", [&] {
    auto root = Probes::BuildPage(journal, "fleeting");
    root->GetComponent<ProbePage>()->onEvent = [](const std::string& e) {
      if (e != "InBegin") return;
      if (ProbePage* self = Probes::FindPage("fleeting")) Engine::Runtime::Current().Destroy(self->gameObject());
    };
    return root;
  });
  std::string finishedName;
  bool finishedWithRoot = true;
  auto request = SceneManager::MakePageRequest("fleeting", nullptr, false, nullptr);
  sm->ChangePageScene(request);
  sm->pageSceneController().latestTransitionParam()->onTransitionFinish =
      [&, inner = sm->pageSceneController().latestTransitionParam()->onTransitionFinish](const std::string& name,
                                                                                         const SceneRootHandle& root) {
        finishedName = name;
        finishedWithRoot = static_cast<bool>(root);
        inner(name, root);
      };
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("fleeting:InBegin"));
  EXPECT_FALSE(Logged("fleeting:InFinish"));
  EXPECT_TRUE(Logged("L:InFinish"));
  EXPECT_TRUE(Logged("L:Finish"));
  EXPECT_EQ(finishedName, "fleeting");
  EXPECT_FALSE(finishedWithRoot);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"fleeting(none)"}));
  EXPECT_EQ(h.ErrorCount(), 0u);
}

TEST_F(PageTransition, AReceiverThatThrowsIsReportedAndTheRunGoesOn) {
  Open("A");
  listener->onEvent = [](const std::string& e) {
    if (e == "OutBegin") throw std::runtime_error("receiver failed");
  };
  journal.clear();
  sm->ChangePageScene("B");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("A:OutBegin"));  // the receiver after it still heard the event
  EXPECT_TRUE(Logged("B:Finish"));
  EXPECT_TRUE(h.ConsoleContains("receiver failed"));
}

// Whatever way a page is asked for, one that cannot be had leaves the pages,
// their list and the history as they were, and the hook hears its name.
TEST_F(PageTransition, APageThatCannotBeLoadedKeepsTheCurrentPage) {
  struct Case {
    const char* name;
    std::function<void(TransitionFixture&)> act;
  };
  const Case cases[] = {
      {"change", [](auto& f) { f.sm->ChangePageScene("page/missing"); }},
      {"change with history",
       [](auto& f) { f.sm->ChangePageSceneAndPushStack("page/missing", nullptr, true, nullptr); }},
      {"forced change", [](auto& f) { f.sm->ChangePageSceneForce("page/missing", nullptr, false, nullptr); }},
      {"outing", [](auto& f) { f.sm->ChangePageSceneOuting("page/missing", nullptr, false, nullptr); }},
      {"creation", [](auto& f) { f.sm->CreatePageSceneAndPushStack("page/missing", nullptr, nullptr); }},
      {"template without a page root",
       [](auto& f) {
         f.sm->ChangePageScene(
             std::shared_ptr<const Engine::GameObject>(Engine::GameObject::CreatePrototype("page/missing")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("A", true);
    Open("B", true);
    ASSERT_EQ(History(), (std::vector<std::string>{"A", "B"}));
    journal.clear();
    h.ClearConsole();
    c.act(*this);
    ASSERT_TRUE(Settle(60));
    ProbePage* b = Probes::FindPage("B");
    ASSERT_NE(b, nullptr) << "the current page stays";
    EXPECT_TRUE(b->gameObject()->activeInHierarchy());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(History(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "LoadFailed:page/missing"), 1);
    EXPECT_EQ(h.ErrorCount(), 1u);
    // The app can go on: back goes where it went before.
    sm->BackOrPopPageScene();
    ASSERT_TRUE(Settle());
    EXPECT_NE(Probes::FindPage("A"), nullptr);
    EXPECT_EQ(Probes::FindPage("B"), nullptr);
    EXPECT_EQ(History(), (std::vector<std::string>{"A"}));
  }
}

// A removal started while a change is still loading must not make the change
// load in the removal's mode: the change still creates its page.
TEST_F(PageTransition, OverlappingRunsEachLoadInTheirOwnMode) {
  Open("A");
  sm->AddPageScene(AddRequest("B"));
  ASSERT_TRUE(Settle());
  journal.clear();
  sm->ChangePageSceneForce("C", nullptr, false, nullptr);
  ASSERT_TRUE(h.RunUntil([&] { return Logged("A:Destroy") || Logged("B:Destroy"); }, 30));
  sm->PopPageScene();  // the page controller's loader is now asked to remove
  ASSERT_TRUE(h.RunUntil([&] { return Logged("C:Create"); }, 60));
  ASSERT_TRUE(Settle());
}

// A run stopped by an outing, or aborted, while its page is loading must not
// place that page over whatever comes next.
TEST_F(PageTransition, AnAbandonedRunNeverPlacesItsPage) {
  struct Case {
    const char* name;
    std::function<void(TransitionFixture&)> abandon;
    const char* survivor;  // the page left afterwards
  };
  const Case cases[] = {
      {"outing", [](auto& f) { f.sm->ChangePageSceneOuting("C", nullptr, false, nullptr); }, "C"},
      {"abort", [](auto& f) { f.sm->AbortSceneTransition(); }, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("A");
    journal.clear();
    sm->ChangePageScene("B");
    ASSERT_TRUE(h.RunUntil([&] { return Logged("A:Destroy"); }, 30));
    h.Step();  // the load of "B" is under way
    ASSERT_FALSE(Logged("B:Create"));
    c.abandon(*this);
    ASSERT_TRUE(Settle());
    h.Step(10);
    EXPECT_FALSE(Logged("B:Create"));
    EXPECT_EQ(Probes::FindPage("B"), nullptr);
    EXPECT_NE(Probes::FindPage(c.survivor), nullptr);
    EXPECT_FALSE(sm->isProgressing());
  }
}

// The framework's own share of the releases runs with any releaser added.
TEST_F(PageTransition, APlainChangeDestroysAutoReleaseObjectsAndDropsUnusedLayouts) {
  Open("A");
  Engine::GameObject* kept = SceneObjectManager::instance().Create("kept", false, "kept");
  Engine::GameObject* freed = SceneObjectManager::instance().Create("freed", true, "freed");
  Engine::Handle<Engine::GameObject> keptHandle(kept), freedHandle(freed);
  Engine::Resources::RegisterLayout("unused", [] { return Engine::GameObject::CreatePrototype("unused"); });
  std::weak_ptr<const Engine::GameObject> unused = Engine::Resources::Load("unused");
  ASSERT_FALSE(unused.expired());

  sm->ChangePageSceneAndPushStack("B", nullptr, false, nullptr);  // keeps everything
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(freedHandle);
  EXPECT_FALSE(unused.expired());

  journal.clear();
  sm->ChangePageScene("C");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(keptHandle);
  EXPECT_FALSE(freedHandle);
  EXPECT_TRUE(unused.expired());
  EXPECT_TRUE(Logged("R:AutoReleaseSceneObjects")) << "the added releaser's share ran as well";
}

// Releasers add their share around the framework's and in the order they
// were added; one that fails keeps no other from its share.
TEST_F(PageTransition, ReleasersAddTheirStepsInOrderAndOneFailingStopsNoOther) {
  struct Failing : IPageChangeReleaser {
    void AbortDownloads() override { throw std::runtime_error("abort failed"); }
  };
  struct Second : IPageChangeReleaser {
    explicit Second(Journal& j) : journal(&j) {}
    Journal* journal;
    void AbortDownloads() override { journal->push_back("S:AbortDownloads"); }
    void CollectMemory() override { journal->push_back("S:CollectMemory"); }
  };
  auto failing = std::make_shared<Failing>();
  sm->AddPageChangeReleaser(failing);
  auto second = std::make_shared<Second>(journal);
  sm->AddPageChangeReleaser(second);
  sm->AddPageChangeReleaser(second);  // once only
  Open("A");
  journal.clear();
  sm->ChangePageScene("B");
  ASSERT_TRUE(Settle());
  const auto at = [&](const char* entry) { return std::find(journal.begin(), journal.end(), entry) - journal.begin(); };
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "S:AbortDownloads"), 1);
  EXPECT_LT(at("R:AbortDownloads"), at("S:AbortDownloads"));
  EXPECT_LT(at("S:AbortDownloads"), at("R:ClearRegisteredDownloads"));
  EXPECT_LT(at("R:CollectMemory"), at("S:CollectMemory"));
  EXPECT_TRUE(h.ConsoleContains("abort failed"));

  sm->RemovePageChangeReleaser(second);
  journal.clear();
  sm->ChangePageScene("C");
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Logged("S:AbortDownloads"));
  EXPECT_TRUE(Logged("R:AbortDownloads"));
}

// What the old page freed stays with the heap until memory is collected;
// collecting hands the free pages back. (The sanitizers bring a heap of
// their own, which this does not reach.)
TEST(PageChangeReleases, CollectingMemoryGivesTheFreedHeapBack) {
#if defined(__SANITIZE_ADDRESS__) || VELMO_HAS_ASAN
  GTEST_SKIP() << "the address sanitizer's heap keeps its own pages";
#else
  const auto residentBytes = [] {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
  };
  // Blocks small enough to come from the heap itself; every other one is
  // freed, so the free ones lie between live ones, where the heap never
  // gives pages back by itself.
  constexpr long kBlock = 64L * 1024, kBlocks = 1024;
  std::vector<std::unique_ptr<char[]> > blocks(kBlocks);
  for (auto& block : blocks) {
    block.reset(new char[kBlock]);
    std::memset(block.get(), 1, kBlock);
  }
  for (long i = 0; i < kBlocks; i += 2) blocks[static_cast<size_t>(i)].reset();
  const long before = residentBytes();
  BasicPageChangeReleaser().CollectMemory();
  const long after = residentBytes();
  EXPECT_GT(before - after, kBlock * kBlocks / 4);  // of the 32 MiB freed
#endif
}

TEST_F(PageTransition, AOneShotAnimaterServesOneTransitionAndIsReleasedAfter) {
  Open("A");
  auto request = SceneManager::MakePageRequest("B", nullptr, false, nullptr);
  auto capture = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneCaptureMask>();
  request->animater = capture;
  sm->ChangePageScene(request);
  EXPECT_EQ(TransitionSceneAnimationManager::instance().highPriorityShotAnimater(), capture);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(TransitionSceneAnimationManager::instance().highPriorityShotAnimater(), nullptr);
  EXPECT_EQ(capture->mask(), nullptr);
  // The page animater was never touched.
  EXPECT_NE(std::dynamic_pointer_cast<FadeAnimater>(
                TransitionSceneAnimationManager::instance().pageSceneTransitionAnimater()),
            nullptr);
}

TEST_F(PageTransition, EveryMaskAnimaterCarriesAFullChange) {
  struct Case {
    const char* name;
    std::function<void()> install;
  };
  auto& manager = TransitionSceneAnimationManager::instance();
  const Case cases[] = {
      {"basic", [&] { manager.SetTransitionPageSceneAnimater<ChangeSceneBasicMask>(); }},
      {"white",
       [&] { manager.SetTransitionPageSceneAnimater<ChangeSceneBasicMask>()->SetColor(Engine::Color::White()); }},
      {"transparent", [&] { manager.SetTransitionPageSceneAnimater<ChangeSceneTransparentMask>(); }},
      {"capture", [&] { manager.SetTransitionPageSceneAnimater<ChangeSceneCaptureMask>(); }},
      {"card", [&] { manager.SetTransitionPageSceneAnimater<ChangeSceneCardMask>(); }},
  };
  const char* pages[] = {"A", "B"};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.install();
    journal.clear();
    sm->ChangePageScene(pages[n++ % 2]);
    ASSERT_TRUE(Settle(60));
    EXPECT_TRUE(Logged("L:InFinish"));
    EXPECT_TRUE(Logged("L:Finish"));
  }
  EXPECT_EQ(h.ErrorCount(), 0u);
}

TEST_F(PageTransition, EachRaiseScansTheSceneOnceAndEachWaitOnce) {
  Open("A");
  const uint64_t before = SceneScan::stats().scans;
  sm->ChangePageScene("B");
  ASSERT_TRUE(Settle());
  // 8 events, 3 stopper waits, and the pages present at the request.
  EXPECT_EQ(SceneScan::stats().scans - before, 12u);
}

}  // namespace
}  // namespace Velmo::Game

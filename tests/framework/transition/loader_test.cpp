/*
 * Checks the two ends of a scene load: how a change request becomes a transition param, and how a
 * loader turns such a param into a scene root. The loader tests start Load as a routine on the
 * main thread delegator and record its callback in a Loaded, so a test can tell "reported without
 * a root" from "not reported yet". Frames advance only when a test steps the harness.
 * Engine::Resources is shared by the whole process, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "framework/game/main_thread_delegator.h"
#include "framework/scene/change_scene_param.h"
#include "framework/scene/masks/change_scene_masks.h"
#include "framework/scene/page_scene_loader.h"
#include "transition_probes.h"

namespace Velmo::Game {
namespace {

using Probes::Journal;
using Probes::ProbePage;

TEST(TransitionParams, RequestsCopyTheirFieldsAndNameTheTransition) {
  Engine::Testing::FrameHarness h;
  Journal journal;
  Engine::Prototype tmpl = Probes::BuildPage(journal, "MainContent");
  auto param = std::make_shared<Probes::PageParam>();
  auto animater = std::make_shared<ChangeSceneBasicMask>();
  Engine::GameObject* parent = Engine::GameObject::Create("parent");

  auto withPath = std::make_shared<ChangePageSceneParamWithPath>();
  withPath->path = "work/detail/index";
  auto withTemplate = std::make_shared<ChangePageSceneParamWithTemplate>();
  withTemplate->nextSceneRootTemplate = tmpl;
  // Both page requests are filled through their base class, so a field lost by either override of
  // CreateTransitionParam shows up in the checks below.
  for (ChangePageSceneParam* r :
       {static_cast<ChangePageSceneParam*>(withPath.get()), static_cast<ChangePageSceneParam*>(withTemplate.get())}) {
    r->param = param;
    r->isPushStack = true;
    r->hideSceneType = HideSceneType::HIDE_VIEW_ONLY;
    r->animater = animater;
    r->nextSceneRootParent = parent;
    r->isForceClear = true;
  }
  auto scene = std::make_shared<ChangeSceneParam>();
  scene->sceneName = "Stage";
  scene->isPushStack = true;
  scene->param = param;

  struct Case {
    const char* name;
    TransitionParamPtr made;
    std::string sceneName;
  };
  const Case cases[] = {
      {"path", withPath->CreateTransitionParam(), "work/detail/index"},
      {"template", withTemplate->CreateTransitionParam(), "MainContent"},  // the template's name
      {"scene", scene->CreateTransitionParam(), "Stage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.made->sceneName, c.sceneName);
    EXPECT_EQ(c.made->transferParam, param);
    // No request above sets isStopperEnable, isOuting or onTransitionFinish, so these three checks
    // pin what a newly created param holds: stoppers on, not an outing, no finish action.
    EXPECT_TRUE(c.made->isStopperEnable);
    EXPECT_TRUE(c.made->isPushStack);
    EXPECT_FALSE(c.made->isOuting);
    EXPECT_FALSE(c.made->onTransitionFinish);
    // The cast sorts the cases: path and template must yield page params with the page-only
    // fields, while the host scene request must yield a SceneTransitionParam.
    if (auto page = std::dynamic_pointer_cast<PageSceneTransitionParam>(c.made)) {
      EXPECT_EQ(page->nextSceneRootParent.get(), parent);
      EXPECT_TRUE(page->isForceClear);
      EXPECT_EQ(page->hideSceneType, HideSceneType::HIDE_VIEW_ONLY);
      EXPECT_EQ(page->animater, animater);
    } else {
      EXPECT_NE(std::dynamic_pointer_cast<SceneTransitionParam>(c.made), nullptr);
    }
  }
  // Index 1 is the "template" case, so the order of the table matters here.
  auto t = std::dynamic_pointer_cast<PageSceneTransitionParamWithTemplate>(cases[1].made);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->nextSceneRootTemplate, tmpl);
}

// Hands its template over a few frames after its own routine has ended.
class LateLoader : public PageSceneLoader {
 public:
  Engine::Prototype tmpl;
  OnTemplate pending;
  int loads = 0;
  Engine::Routine LoadWithPath(std::shared_ptr<PageSceneTransitionParamWithPath>, OnTemplate onLoaded) override {
    ++loads;
    // The callback is only stored, so the routine ends with nothing reported; the test calls
    // pending itself when the template is to arrive.
    pending = std::move(onLoaded);
    co_return;
  }
};

struct Loaded {
  int calls = 0;
  SceneRootHandle root;
  // The returned callback captures this, so the Loaded must stay in place and outlive any load
  // that may still report to it.
  ISceneLoader::OnLoaded Callback() {
    return [this](const SceneRootHandle& r) {
      ++calls;
      root = r;
    };
  }
};

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Resources::Clear(); }
  void TearDown() override { Engine::Resources::Clear(); }
  // The routine begins running inside this call: the Remove test sees its result without stepping
  // a frame.
  Engine::RoutineHandle Run(const std::shared_ptr<ISceneLoader>& loader, TransitionParamPtr param, Loaded& out) {
    return MainThreadDelegator::instance().StartRoutine(loader->Load(std::move(param), out.Callback()));
  }
  // Declared before the harness and therefore destroyed after it, so the journal outlives the
  // harness and whatever that still holds.
  Journal journal;
  Engine::Testing::FrameHarness h;
};

TEST_F(LoaderTest, RemoveModeReportsNoneAtOnceAndLoadsNothing) {
  auto loader = std::make_shared<LateLoader>();
  loader->set_mode(LoadMode::Remove);
  Loaded out;
  Run(loader, std::make_shared<PageSceneTransitionParamWithPath>(), out);
  EXPECT_EQ(out.calls, 1);
  EXPECT_FALSE(out.root);
  EXPECT_EQ(loader->loads, 0);
}

TEST_F(LoaderTest, ALateCallbackStillProducesThePageUnderItsParent) {
  auto loader = std::make_shared<LateLoader>();
  auto param = std::make_shared<PageSceneTransitionParamWithPath>();
  param->sceneName = "late";
  Engine::GameObject* parent = Engine::GameObject::Create("parent");
  param->nextSceneRootParent = parent;
  Loaded out;
  Run(loader, param, out);
  // The loader's own routine is long over by now, yet Load must keep waiting for the template
  // instead of reporting an empty root.
  h.Step(5);
  EXPECT_EQ(out.calls, 0);
  ASSERT_TRUE(loader->pending);
  loader->pending(Probes::BuildPage(journal, "late"));
  h.Step(2);
  ASSERT_EQ(out.calls, 1);
  ASSERT_TRUE(out.root);
  EXPECT_EQ(out.root->gameObj()->parent(), parent);
  EXPECT_EQ(static_cast<ProbePage*>(out.root.get())->tag, "late");
}

TEST_F(LoaderTest, AMissingBuiltInTemplateIsReportedAsNoRoot) {
  auto loader = std::make_shared<ResourcesPageSceneLoader>();
  auto param = std::make_shared<PageSceneTransitionParamWithPath>();
  param->sceneName = "page/none/index";
  Loaded out;
  Run(loader, param, out);
  // Waiting on the call count, not on the root, proves that a failed load still reports; a loader
  // that stayed silent would fail here.
  ASSERT_TRUE(h.RunUntil([&] { return out.calls > 0; }, 10));
  EXPECT_FALSE(out.root);
  EXPECT_TRUE(h.ConsoleContains("Page template could not be loaded: \"page/none/index\""));
}

TEST_F(LoaderTest, ATemplateWithoutAPageRootLeavesNothingBehind) {
  // Unlike a missing template, this one loads, but the object has no page component, so the
  // failure comes only when the root is looked for.
  Engine::Resources::RegisterLayout("broken", [] { return Engine::GameObject::CreatePrototype("NotAPage"); });
  auto loader = std::make_shared<ResourcesPageSceneLoader>();
  auto param = std::make_shared<PageSceneTransitionParamWithPath>();
  param->sceneName = "broken";
  Loaded out;
  Run(loader, param, out);
  ASSERT_TRUE(h.RunUntil([&] { return out.calls > 0; }, 10));
  EXPECT_FALSE(out.root);
  // No object of that name may remain in the runtime after the failure.
  EXPECT_EQ(h.runtime().Find("NotAPage"), nullptr);
  EXPECT_TRUE(h.ConsoleContains("has no page root"));
}

TEST_F(LoaderTest, TemplateRequestsInstantiateTheirTemplate) {
  auto loader = std::make_shared<ResourcesPageSceneLoader>();
  auto param = std::make_shared<PageSceneTransitionParamWithTemplate>();
  // sceneName stays unset: the template alone is enough to make the page.
  param->nextSceneRootTemplate = Probes::BuildPage(journal, "MainContent");
  Loaded out;
  Run(loader, param, out);
  ASSERT_TRUE(h.RunUntil([&] { return out.calls > 0; }, 5));
  ASSERT_TRUE(out.root);
  EXPECT_EQ(out.root->gameObj()->parent(), nullptr);  // the top level without a parent
}

TEST_F(LoaderTest, AHostSceneRootIsFoundOnlyWhenItIsTheOnlyOne) {
  // No root and two roots both give an empty handle, since neither names a single root; only the
  // round with 1 reports one.
  for (int roots : {0, 1, 2}) {
    SCOPED_TRACE(roots);
    // A name per round (scene0, scene1, scene2) keeps the lookup below from finding a scene of an
    // earlier round.
    const std::string name = "scene" + std::to_string(roots);
    h.runtime().RegisterScene(name, [roots](Engine::Scene&) {
      // The count is captured by value, because the builder is stored under the scene's name and
      // runs when the scene loads.
      for (int i = 0; i < roots; ++i) Engine::GameObject::Create("root")->AddComponent<Probes::ProbeSceneRoot>();
    });
    auto loader = std::make_shared<BasicSceneLoader>();
    loader->set_mode(LoadMode::Add);
    auto param = std::make_shared<SceneTransitionParam>();
    param->sceneName = name;
    Loaded out;
    Run(loader, param, out);
    ASSERT_TRUE(h.RunUntil([&] { return out.calls > 0; }, 5));
    // The scene itself must be loaded in all three rounds; only the reported root depends on the
    // count.
    EXPECT_NE(h.runtime().GetSceneByName(name), nullptr);
    EXPECT_EQ(static_cast<bool>(out.root), roots == 1);
  }
}

}  // namespace
}  // namespace Velmo::Game

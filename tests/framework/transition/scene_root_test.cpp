/*
 * Exercises page scene roots as components on live game objects: hiding and showing, creation with
 * a parameter, and handles to a destroyed root. The hide cases come from a table and run through
 * one parameterised test; the other tests create components directly and read back what these
 * recorded. Every test makes its frame harness before its first game object, and a destroyed root
 * may still be read through a plain pointer only until the next frame step.
 */
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "transition_probes.h"

namespace Velmo::Game {
namespace {

using Probes::PageParam;
using Probes::ProbePage;

struct HideCase {
  const char* name;
  std::vector<HideSceneType> hides;  // in order, then Show()
  bool activeAfterHide;
  // Compared with localScale.x alone; the other two axes are not looked at.
  float scaleAfterHide;
  bool activeAfterShow;
  float scaleAfterShow;
};

class HideShow : public ::testing::TestWithParam<HideCase> {};

TEST_P(HideShow, ShowUndoesOnlyTheLastHide) {
  const HideCase& c = GetParam();
  Engine::Testing::FrameHarness h;
  auto* page = Engine::GameObject::Create("page")->AddComponent<ProbePage>();
  // An empty list skips the loop, so never_hidden calls Show() on a page that was not hidden
  // before and expects it to stay active at scale 1.
  for (HideSceneType t : c.hides) page->Hide(t);
  Engine::GameObject* o = page->gameObject();
  EXPECT_EQ(o->activeSelf(), c.activeAfterHide);
  EXPECT_FLOAT_EQ(o->transform().localScale.x, c.scaleAfterHide);
  page->Show();
  EXPECT_EQ(o->activeSelf(), c.activeAfterShow);
  EXPECT_FLOAT_EQ(o->transform().localScale.x, c.scaleAfterShow);
  // The type reads NONE even in the case that leaves the object inactive, so it does not tell
  // whether the page can be seen.
  EXPECT_EQ(page->hideSceneType(), HideSceneType::NONE);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, HideShow,
    ::testing::Values(
        HideCase{"never_hidden", {}, true, 1, true, 1}, HideCase{"none", {HideSceneType::NONE}, true, 1, true, 1},
        HideCase{"disable", {HideSceneType::DISABLE}, false, 1, true, 1},
        HideCase{"view_only", {HideSceneType::HIDE_VIEW_ONLY}, true, 0, true, 1},
        // The last hide is the one remembered: the object stays off.
        HideCase{
            "disable_then_view_only", {HideSceneType::DISABLE, HideSceneType::HIDE_VIEW_ONLY}, false, 0, false, 1}),
    [](const auto& p) { return std::string(p.param.name); });

class OtherParam : public ParamObject {};

// A root without a parameter type of its own, which overrides the Create() that takes no
// arguments. The using declaration is needed because that override would otherwise hide the
// inherited overload taking a parameter and a scene name.
class Plain : public Engine::ComponentBase<Plain, PageSceneRoot<>> {
 public:
  using PageSceneRoot<>::Create;
  int creates = 0;
  void Create() override { ++creates; }
};

TEST(SceneRoots, CreateHandsOverTheParameterOfTheRootsOwnTypeOnly) {
  Engine::Testing::FrameHarness h;
  auto* page = Engine::GameObject::Create("page")->AddComponent<ProbePage>();
  auto mine = std::make_shared<PageParam>("x");
  page->Create(mine, "detail/index");
  EXPECT_EQ(page->received, mine);  // the same object, not a copy
  EXPECT_EQ(page->sceneName(), "detail/index");

  page->Create(std::make_shared<OtherParam>(), "other");
  // A parameter of a foreign type arrives as null instead of leaving the earlier one in place,
  // while the creation itself still counts and the scene name still changes.
  EXPECT_EQ(page->received, nullptr);
  EXPECT_EQ(page->sceneName(), "other");
  EXPECT_EQ(page->createCount, 2);

  auto* plain = Engine::GameObject::Create("plain")->AddComponent<Plain>();
  plain->Create(std::make_shared<OtherParam>(), "a");
  plain->Create(nullptr, "b");
  // Neither a foreign parameter nor a null one keeps Create() from running.
  EXPECT_EQ(plain->creates, 2);
  EXPECT_TRUE(plain->isLoadingFinish());
}

TEST(SceneRoots, HandlesReadAsNoneOnceTheRootIsDestroyed) {
  Engine::Testing::FrameHarness h;
  auto* page = Engine::GameObject::Create("page")->AddComponent<ProbePage>();
  SceneRootHandle handle(page);
  EXPECT_EQ(handle.get(), page);
  EXPECT_EQ(handle->gameObj(), page->gameObject());
  h.runtime().Destroy(page->gameObject());
  // The handle turns false right after Destroy, before any frame has run. The raw page pointer is
  // still read below, which is allowed only because the step that frees the root comes later.
  EXPECT_FALSE(handle);
  EXPECT_EQ(page->gameObj(), nullptr);  // the root itself says so until it is freed
  h.Step();
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace Velmo::Game

/*
 * Checks the history that lets a page go back to an earlier one, first on SceneStack alone with
 * int parameters and then through the scene manager with real page changes. A transition that has
 * started needs frames to finish, so the manager tests call Settle before they look at pages or
 * history. History() holds what back can return to, while Listed() tells which pages are currently
 * listed; the two can differ, and several tests compare both.
 */
#include <gtest/gtest.h>

#include "framework/scene/boot_scene_root.h"
#include "framework/scene/scene_stack.h"
#include "transition_fixture.h"

namespace Velmo::Game {
namespace {

// Index 0 is the oldest entry, so the names come out from oldest to newest.
std::vector<std::string> Names(const SceneStack<int>& s) {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(s.count()));
  for (int i = 0; i < s.count(); ++i) out.push_back(s.NameAt(i));
  return out;
}

TEST(SceneStackOps, EveryOperationOnASmallHistory) {
  struct Case {
    const char* name;
    // Runs on a fresh stack with a capacity of 5 and may check results on the way; names is what
    // must be left afterwards, oldest first.
    std::function<void(SceneStack<int>&)> act;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"six pushes keep the five newest",
       [](auto& s) {
         // The names run from "a" to "f"; the sixth push exceeds the capacity and pushes out "a".
         for (int i = 0; i < 6; ++i) s.Push(std::string(1, char('a' + i)), i);
       },
       {"b", "c", "d", "e", "f"}},
      {"cut back to the first entry of a name",
       [](auto& s) {
         for (const char* n : {"a", "b", "a", "c"}) s.Push(n, 0);
         // "a" stands at index 0 and 2. The cut goes back to index 0, dropping everything after
         // it, and the kept entry's parameter is replaced by 9.
         s.RemoveAtFromSceneNameToLast("a", 9);
         EXPECT_EQ(s.Last(), 9);
       },
       {"a"}},
      {"cut back to an unknown name changes nothing",
       [](auto& s) {
         s.Push("a", 1);
         s.RemoveAtFromSceneNameToLast("z", 9);
       },
       {"a"}},
      {"pop takes the newest",
       [](auto& s) {
         s.Push("a", 1);
         s.Push("b", 2);
         EXPECT_EQ(s.Pop(), 2);
       },
       {"a"}},
      {"pop and last of an empty history give none",
       [](auto& s) {
         // None is 0 for this type, just like a stored 0, so only count() tells an empty history
         // from a zero parameter.
         EXPECT_EQ(s.Pop(), 0);
         EXPECT_EQ(s.Last(), 0);
         EXPECT_EQ(s.At(0), 0);
       },
       {}},
      {"a smaller capacity drops the oldest",
       [](auto& s) {
         for (const char* n : {"a", "b", "c"}) s.Push(n, 0);
         s.set_capacity(2);
         // Two entries remain, so 0 and 1 are the valid indexes; -1 and 2 lie just outside at
         // either end and must not read past the storage.
         EXPECT_EQ(s.At(-1), 0);
         EXPECT_EQ(s.At(2), 0);
       },
       {"b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneStack<int> s(5);
    c.act(s);
    EXPECT_EQ(Names(s), c.names);
  }
}

using PageHistory = TransitionFixture;

TEST_F(PageHistory, KeepsFiveEntriesAndCutsBackWhenAPageReturns) {
  // Six pages go in and five are kept, so "A" drops out and can no longer be reached by going
  // back.
  for (const char* p : {"A", "B", "C", "D", "E", "F"}) Open(p, true);
  EXPECT_EQ(History(), (std::vector<std::string>{"B", "C", "D", "E", "F"}));
  EXPECT_TRUE(sm->pageSceneController().canBackScene());

  // Opening a page already in the history cuts it back there, pushed or not.
  Open("C");
  EXPECT_EQ(History(), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"C"}));

  // Back rebuilds the previous page from its stored parameter.
  sm->BackOrPopPageScene();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(History(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"B"}));
  EXPECT_NE(Probes::FindPage("B"), nullptr);
  EXPECT_EQ(Probes::FindPage("C"), nullptr);

  // With one entry there is nowhere to go back to.
  sm->BackOrPopPageScene();
  // The request is refused within the call, so there is no transition to settle.
  EXPECT_FALSE(sm->isProgressing());
  EXPECT_EQ(History(), (std::vector<std::string>{"B"}));
}

TEST_F(PageHistory, BackRunsTheSameParameterObjectAgain) {
  // The pointers are compared at the end, so the history has to keep this very object; a copy with
  // equal content would fail.
  auto param = std::make_shared<Probes::PageParam>("kept");
  sm->ChangePageSceneAndPushStack("A", nullptr, false, param);
  ASSERT_TRUE(Settle());
  Open("B", true);
  sm->BackPageScene();
  ASSERT_TRUE(Settle());
  Probes::ProbePage* a = Probes::FindPage("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->received, param);
}

TEST_F(PageHistory, CreationEmptiesTheHistoryAndPushesOnlyWhenAsked) {
  Open("A", true);
  Open("B", true);
  sm->CreatePageScene("C", nullptr, nullptr);
  ASSERT_TRUE(Settle());
  // "C" was created without being pushed, and the entries for "A" and "B" are gone as well, so
  // there is nothing to go back to.
  EXPECT_TRUE(History().empty());
  sm->CreatePageSceneAndPushStack("D", nullptr, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(History(), (std::vector<std::string>{"D"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"D"}));
}

TEST_F(PageHistory, BusyControllersDropChangesAndAddsButForcedChangesStart) {
  sm->ChangePageScene("A");
  sm->ChangePageScene("B");  // dropped
  sm->AddPageScene("C");     // dropped
  ASSERT_TRUE(Settle());
  EXPECT_NE(Probes::FindPage("A"), nullptr);
  EXPECT_EQ(Probes::FindPage("B"), nullptr);
  EXPECT_EQ(Probes::FindPage("C"), nullptr);

  // A host-scene transition does not make the page controller busy.
  EXPECT_FALSE(sm->isPageSceneTransitionProgress());
  sm->ChangePageSceneForce("B", nullptr, false, nullptr);
  // There is no Settle between the two calls, so "B" does not exist yet when this one notes the
  // pages to destroy; both calls see only "A".
  sm->ChangePageSceneForce("C", nullptr, false, nullptr);
  ASSERT_TRUE(Settle());
  // Each forced change destroys only the pages present when it was asked
  // for: both run to their end, the page the first one made stays, and the
  // list ends with the change that finished last.
  EXPECT_EQ(Probes::FindPage("A"), nullptr);
  EXPECT_NE(Probes::FindPage("B"), nullptr);
  EXPECT_NE(Probes::FindPage("C"), nullptr);
  EXPECT_TRUE(Logged("B:Finish"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"C"}));
}

TEST_F(PageHistory, BootRootRecordsItsSceneOnce) {
  // The scene's builder creates the root object, and loading the scene is all that is needed for
  // BootSceneRoot to record it; the test itself pushes nothing before the first count.
  h.runtime().RegisterScene("Boot",
                            [](Engine::Scene&) { Engine::GameObject::Create("Boot")->AddComponent<BootSceneRoot>(); });
  ASSERT_TRUE(h.runtime().LoadScene("Boot", true));
  SceneTransitionController& scenes = sm->sceneController();
  ASSERT_EQ(scenes.sceneStack().count(), 1);
  EXPECT_EQ(scenes.sceneStack().NameAt(0), "Boot");
  sm->PushBootSceneStack("Other", nullptr);  // only into an empty history
  EXPECT_EQ(scenes.sceneStack().count(), 1);
  EXPECT_EQ(scenes.Current(), "");  // only host-scene changes set it
}

}  // namespace
}  // namespace Velmo::Game

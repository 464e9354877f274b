/*
 * Checks how controller JSON becomes states, transitions and triggers, with no animator or frame
 * loop running. Reading gives either a shared controller or an error kind with a message, so a
 * test asserts success before it looks inside. States are then addressed by their index in the
 * file, and -1 stands for no state. One test goes through the global text store in Resources,
 * which it empties before and after its work.
 */
#include "engine/anim/animator_controller.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "tests/engine/anim/animator_fixture.h"

namespace Velmo::Engine {
namespace {

TEST(AnimatorControllerTest, ReadsStatesTransitionsAndSortsEvents) {
  auto read = AnimatorController::Read(Testing::kIconController);
  ASSERT_TRUE(read) << read.message();
  const AnimatorController& c = **read;
  EXPECT_EQ(c.name(), "icon");
  ASSERT_EQ(c.states().size(), 3u);
  EXPECT_EQ(c.defaultState(), c.FindState("idle"));
  // NextOf gives the index of the state that follows by itself at the end: "show" names "shown",
  // while "shown" names none and gives -1.
  EXPECT_EQ(c.NextOf(c.FindState("show")), c.FindState("shown"));
  EXPECT_EQ(c.NextOf(c.FindState("shown")), -1);
  // Index 1 is "show", since states keep the order of the file. Its 0.5 event is written before
  // its 0.25 one, so the list must have been sorted for "Half" to come first.
  const auto& events = c.states()[1].events;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].method, "Half");  // by time, not by file order
  EXPECT_EQ(c.TransitionFor(c.FindState("idle"), "show"), c.FindState("show"));
  // "hide" is a known trigger but starts from "shown" only, so from idle it gives -1; "show" names
  // no source and works from idle.
  EXPECT_EQ(c.TransitionFor(c.FindState("idle"), "hide"), -1);
  EXPECT_EQ(c.TransitionFor(c.FindState("shown"), "hide"), c.FindState("idle"));
  EXPECT_FALSE(c.HasTrigger("nope"));
}

TEST(AnimatorControllerTest, FirstStateIsTheDefaultWhenNoneIsNamed) {
  auto read = AnimatorController::Read(R"({"states": [{"name": "a"}, {"name": "b"}]})");
  ASSERT_TRUE(read) << read.message();
  EXPECT_EQ((*read)->defaultState(), 0);
}

TEST(AnimatorControllerTest, TransitionFromTheStateComesBeforeOneFromAnyState) {
  // The transition without a source is written first, so taking the first match would give b (1)
  // for state a; the answer 2 shows that the named source wins. From b only the general one fits,
  // and it may lead back to b itself.
  auto read = AnimatorController::Read(R"({"states": [{"name": "a"}, {"name": "b"}, {"name": "c"}],
    "transitions": [{"trigger": "t", "to": "b"}, {"trigger": "t", "from": "a", "to": "c"}]})");
  ASSERT_TRUE(read) << read.message();
  EXPECT_EQ((*read)->TransitionFor(0, "t"), 2);
  EXPECT_EQ((*read)->TransitionFor(1, "t"), 1);
}

TEST(AnimatorControllerTest, RefusesWhatCannotRun) {
  struct Case {
    const char* json;
    AnimatorControllerError error;
    const char* fragment;
  };
  // Malformed covers text that does not parse or has the wrong shape, Invalid covers well-formed
  // JSON that breaks a rule. So a length of -1 is Invalid, while 1e999, too large for a double, is
  // already Malformed.
  const Case cases[] = {
      {"", AnimatorControllerError::Malformed, ""},
      {"{\"states\": 3}", AnimatorControllerError::Malformed, "states"},
      {"[1, 2]", AnimatorControllerError::Malformed, ""},
      {"{}", AnimatorControllerError::Invalid, "needs a state"},
      {R"({"states": [{"name": ""}]})", AnimatorControllerError::Invalid, "no name"},
      {R"({"states": [{"name": "a"}, {"name": "a"}]})", AnimatorControllerError::Invalid, "named twice"},
      {R"({"states": [{"name": "a", "length": -1}]})", AnimatorControllerError::Invalid, "length"},
      {R"({"states": [{"name": "a", "length": 1e999}]})", AnimatorControllerError::Malformed, "range"},
      {R"({"states": [{"name": "a", "loop": true}]})", AnimatorControllerError::Invalid, "looping"},
      {R"({"states": [{"name": "a", "length": 1, "events": [{"time": 2, "method": "m"}]}]})",
       AnimatorControllerError::Invalid, "event time"},
      {R"({"states": [{"name": "a", "length": 1, "events": [{"time": -0.5, "method": "m"}]}]})",
       AnimatorControllerError::Invalid, "event time"},
      {R"({"states": [{"name": "a", "length": 1, "events": [{"time": 1}]}]})", AnimatorControllerError::Invalid,
       "no method"},
      {R"({"defaultState": "b", "states": [{"name": "a"}]})", AnimatorControllerError::Invalid, "default"},
      {R"({"states": [{"name": "a", "next": "z"}]})", AnimatorControllerError::Invalid, "next"},
      {R"({"states": [{"name": "a"}], "transitions": [{"trigger": "t", "to": "z"}]})", AnimatorControllerError::Invalid,
       "no state"},
      {R"({"states": [{"name": "a"}], "transitions": [{"trigger": "t", "from": "z", "to": "a"}]})",
       AnimatorControllerError::Invalid, "no state"},
      {R"({"states": [{"name": "a"}], "transitions": [{"to": "a"}]})", AnimatorControllerError::Invalid, "no trigger"},
      {R"({"states": [{"name": "a"}], "transitions": [{"trigger": "t", "parameter": "p", "to": "a"}]})",
       AnimatorControllerError::Invalid, "also a parameter"},
      {R"({"states": [{"name": "a"}], "transitions": [{"parameter": "p", "to": "z"}]})",
       AnimatorControllerError::Invalid, "transition \"p\": no state"},
  };
  // A failed expectation does not end the loop, so the JSON is printed with each one to tell the
  // cases apart.
  for (const Case& c : cases) {
    auto read = AnimatorController::Read(c.json);
    EXPECT_FALSE(read) << c.json;
    EXPECT_EQ(read.error(), c.error) << c.json << ": " << read.message();
    // An empty fragment is found in any message, so those cases check the error kind alone.
    EXPECT_NE(read.message().find(c.fragment), std::string::npos) << c.json << ": " << read.message();
  }
}

TEST(AnimatorControllerTest, LoadsFromBuiltInResources) {
  // The text store is static and outlives a test, so leftovers under the same names could change
  // what is found here.
  Resources::Clear();
  Resources::RegisterText("animations/icon", Testing::kIconController);
  auto read = AnimatorController::FromResources("animations/icon");
  ASSERT_TRUE(read) << read.message();
  EXPECT_EQ((*read)->name(), "icon");
  auto missing = AnimatorController::FromResources("animations/none");
  EXPECT_EQ(missing.error(), AnimatorControllerError::NotFound);
  Resources::RegisterText("animations/broken", "{\"states\": []}");
  auto broken = AnimatorController::FromResources("animations/broken");
  EXPECT_EQ(broken.error(), AnimatorControllerError::Invalid);
  // A text that is found but refused carries its resource path in the message, as the reason alone
  // would not tell which file is wrong.
  EXPECT_NE(broken.message().find("animations/broken"), std::string::npos);
  Resources::Clear();
}

}  // namespace
}  // namespace Velmo::Engine

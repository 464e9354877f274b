/*
 * Pins down the order in which the state machine runs its enter, update and exit callbacks, and
 * what Current() reports along the way. The callbacks append names to a log, so a test can compare
 * the whole call sequence with an expected list. Further cases cover states outside the table, a
 * key added twice and the removal of the current state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/state_machine.h"

namespace Velmo::Util {
namespace {

enum class S { None, A, B, C };

struct Fixture {
  std::vector<std::string> log;
  // The arguments go in as update, enter, exit, which is not the order they run in. The lambdas
  // hold this, so tests declare the fixture before the machine, which is then destroyed first.
  StateFunction Fn(const std::string& n) {
    return StateFunction([this, n] { log.push_back(n + ".update"); }, [this, n] { log.push_back(n + ".enter"); },
                         [this, n] { log.push_back(n + ".exit"); });
  }
};

TEST(StateMachineTest, DefaultStateEntersInsideTheConstructor) {
  Fixture f;
  StateMachine<S> m({{S::A, f.Fn("A")}, {S::B, f.Fn("B")}}, S::A);
  EXPECT_EQ(f.log, (std::vector<std::string>{"A.enter"}));
  EXPECT_EQ(m.Current(), S::A);
  m.Update();
  EXPECT_EQ(f.log.back(), "A.update");
}

TEST(StateMachineTest, ChangeStateRunsExitThenEnterAndIgnoresUnknownStates) {
  Fixture f;
  StateMachine<S> m({{S::A, f.Fn("A")}, {S::B, f.Fn("B")}}, S::A);
  f.log.clear();
  m.ChangeState(S::C);
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(m.Current(), S::A);
  m.ChangeState(S::B);
  EXPECT_EQ(f.log, (std::vector<std::string>{"A.exit", "B.enter"}));
  f.log.clear();
  m.ChangeState(S::B);  // the current state again
  EXPECT_EQ(f.log, (std::vector<std::string>{"B.exit", "B.enter"}));
}

TEST(StateMachineTest, ChangeStateFromAnEnterCallbackNests) {
  std::vector<std::string> log;
  // B's enter callback needs the machine that is still being constructed, so it goes through this
  // pointer. The default state A has no enter callback, so nothing reads it while it is null.
  StateMachine<S>* mp = nullptr;
  S seenInEnter = S::None;
  StateMachine<S> m({{S::A, StateFunction({}, {}, [&] { log.push_back("A.exit"); })},
                     {S::B, StateFunction(
                                {},
                                [&] {
                                  log.push_back("B.enter");
                                  seenInEnter = mp->Current();
                                  mp->ChangeState(S::C);
                                  log.push_back("B.enter.end");
                                },
                                [&] { log.push_back("B.exit"); })},
                     {S::C, StateFunction({}, [&] { log.push_back("C.enter"); })}},
                    S::A);
  mp = &m;
  m.ChangeState(S::B);
  EXPECT_EQ(seenInEnter, S::B);
  // The nested change runs to its end inside B's enter callback, so B.exit and C.enter come before
  // B.enter.end. Current() stays C afterwards because the outer call does not put B back.
  EXPECT_EQ(log, (std::vector<std::string>{"A.exit", "B.enter", "B.exit", "C.enter", "B.enter.end"}));
  EXPECT_EQ(m.Current(), S::C);
}

TEST(StateMachineTest, DefaultOutsideTheTableLeavesNoCurrentState) {
  Fixture f;
  StateMachine<S> m({{S::A, f.Fn("A")}}, S::C);
  m.Update();
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(m.Current(), S::None);
  m.ChangeState(S::A);  // no exit to run
  EXPECT_EQ(f.log, (std::vector<std::string>{"A.enter"}));
}

TEST(StateMachineTest, AddKeepsTheFirstAndRemoveIgnoresAbsentKeys) {
  Fixture f;
  StateMachine<S> m({{S::A, f.Fn("A")}});
  m.AddState(S::A, f.Fn("other"));
  m.AddState(S::B, f.Fn("B"));
  EXPECT_EQ(m.Count(), 2);
  m.RemoveState(S::C);
  EXPECT_EQ(m.Count(), 2);
  m.ChangeState(S::A);
  // "A.enter" and not "other.enter" shows that the second AddState did not replace the first
  // entry.
  EXPECT_EQ(f.log, (std::vector<std::string>{"A.enter"}));
  m.RemoveState(S::A);
  EXPECT_FALSE(m.IsExistState(S::A));
  m.Update();  // the removed current state still finishes its calls
  EXPECT_EQ(f.log.back(), "A.update");
}

}  // namespace
}  // namespace Velmo::Util

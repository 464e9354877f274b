/*
 * Walks a transition state machine through its states with a fake handler that records each
 * request and keeps the completion callbacks. Two things move the machine: a harness frame, which
 * lets a wait state look at its stoppers, and a stored callback, which the test calls to report
 * that an animation or the scene operation is done. The tests cover the full run, the shorter
 * starts without animations, the stoppers of each wait state, and the difference between stopping
 * and aborting. A callback may be called only after the machine has handed it over, as it is an
 * empty function until then.
 */
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "framework/game/main_thread_delegator.h"
#include "framework/scene/transition_state.h"
#include "transition_probes.h"

namespace Velmo::Game {
namespace {

using State = TransitionState::State;
using Probes::OneStopper;

// Records what the machine asks for and keeps the callbacks so the test
// decides when each step of work is done.
class FakeHandler : public ITransitionStateHandler {
 public:
  // Requests in the order they came. IsSceneInitializeFinish adds no entry, so the exact lists
  // compared below do not depend on how often it is polled.
  std::vector<std::string> calls;
  std::function<void()> outDone, inDone, operationDone;
  // While false, the machine stays in FadeInWait and asks no stopper.
  bool loaded = true;

  void PlayOut(std::function<void()> f) override {
    calls.push_back("PlayOut");
    outDone = std::move(f);
  }
  void PlayIn(std::function<void()> f) override {
    calls.push_back("PlayIn");
    inDone = std::move(f);
  }
  void PreSceneOperate() override { calls.push_back("PreSceneOperate"); }
  void ExecuteSceneOperate(std::function<void()> f) override {
    calls.push_back("ExecuteSceneOperate");
    operationDone = std::move(f);
  }
  void OnStateFinish() override { calls.push_back("OnStateFinish"); }
  bool IsSceneInitializeFinish() override { return loaded; }
};

// The harness is declared first so that it is built before the machine and destroyed after it.
class TransitionStateTest : public ::testing::Test {
 protected:
  Engine::Testing::FrameHarness h{0.05};
  std::shared_ptr<FakeHandler> handler = std::make_shared<FakeHandler>();
  std::shared_ptr<TransitionState> state = std::make_shared<TransitionState>(handler);
};

TEST_F(TransitionStateTest, NormalRunCallsItsHandlerStepByStep) {
  state->Start(true);
  EXPECT_EQ(state->current(), State::RequestWait);
  // Copied because the machine's own identifier is empty once the run ends, while the delegator is
  // still to be searched for the old one.
  const std::string id = state->updateIdentifier();
  EXPECT_FALSE(id.empty());
  EXPECT_TRUE(handler->calls.empty());

  h.Step();  // the frame host applies the registration, then steps
  EXPECT_EQ(state->current(), State::FadeOut);
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"PlayOut"}));
  h.Step(3);
  EXPECT_EQ(state->current(), State::FadeOut);  // until the animation says so

  handler->outDone();
  // A callback changes the state at once, without a frame; leaving a wait state takes a step.
  EXPECT_EQ(state->current(), State::CreateNewSceneWait);
  h.Step();
  EXPECT_EQ(state->current(), State::CreateNewScene);
  h.Step();
  // The machine rests in Idle until the operation reports back. ExecuteSceneOperate has been
  // called by now, so operationDone is set.
  EXPECT_EQ(state->current(), State::Idle);
  handler->operationDone();
  EXPECT_EQ(state->current(), State::FadeInWait);
  h.Step();
  EXPECT_EQ(state->current(), State::FadeIn);
  handler->inDone();
  EXPECT_EQ(state->current(), State::Finish);
  h.Step();
  EXPECT_EQ(handler->calls,
            (std::vector<std::string>{"PlayOut", "PreSceneOperate", "ExecuteSceneOperate", "PlayIn", "OnStateFinish"}));
  EXPECT_TRUE(state->isStop());
  EXPECT_TRUE(state->updateIdentifier().empty());
  // The lookup comes one frame after the identifier was cleared, to give the frame host a chance
  // to apply the removal as it applies a registration.
  h.Step();
  EXPECT_FALSE(MainThreadDelegator::instance().ContainsIdentifier(id));

  // The same machine can run again and registers a new step.
  state->Start(true);
  EXPECT_FALSE(state->updateIdentifier().empty());
  EXPECT_NE(state->updateIdentifier(), id);
}

// One stopper kind with its concrete type hidden behind two functions, so that a single test body
// serves all kinds.
struct StopperCase {
  const char* name;
  std::function<Engine::Component*(Engine::GameObject*)> add;
  std::function<void(Engine::Component*, bool)> set;
  State heldIn;
};

// The cast in the setter is unchecked: it may only be given the component that the add function of
// the same case returned.
template <class Kind>
StopperCase MakeCase(const char* name, State heldIn) {
  return {name, [](Engine::GameObject* o) -> Engine::Component* { return o->AddComponent<OneStopper<Kind>>(); },
          [](Engine::Component* c, bool hold) { static_cast<OneStopper<Kind>*>(c)->hold = hold; }, heldIn};
}

class StopperKinds : public TransitionStateTest, public ::testing::WithParamInterface<StopperCase> {};

// Drives the run as far as it goes by itself within `frames`.
void Drive(Engine::Testing::FrameHarness& h, FakeHandler& f, int frames) {
  for (int i = 0; i < frames; ++i) {
    h.Step();
    // The member is emptied before the call, so each callback runs once, and a new one stored
    // during the call would not be wiped out.
    if (f.outDone) std::exchange(f.outDone, nullptr)();
    if (f.operationDone) std::exchange(f.operationDone, nullptr)();
    if (f.inDone) std::exchange(f.inDone, nullptr)();
  }
}

TEST_P(StopperKinds, EachKindHoldsOnlyItsOwnWaitState) {
  const StopperCase& c = GetParam();
  Engine::Component* stopper = c.add(Engine::GameObject::Create("stopper"));
  c.set(stopper, true);
  state->Start(true);
  // Twelve frames are more than a run needs to reach FadeInWait, the last of the three waits, so a
  // machine found in an earlier state is being held there and not just slow.
  Drive(h, *handler, 12);
  EXPECT_EQ(state->current(), c.heldIn);
  c.set(stopper, false);
  // The same run carries on from where it was held; it is not started again.
  Drive(h, *handler, 12);
  EXPECT_TRUE(state->isStop());
  EXPECT_EQ(handler->calls.back(), "OnStateFinish");
}

INSTANTIATE_TEST_SUITE_P(States, StopperKinds,
                         ::testing::Values(MakeCase<IChangeSceneRequestStopper>("request", State::RequestWait),
                                           MakeCase<ICreateNewSceneStopper>("create", State::CreateNewSceneWait),
                                           MakeCase<IInAnimationStopper>("in_animation", State::FadeInWait)),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TransitionStateTest, WithStoppersOffNobodyIsAsked) {
  auto* stopper = Engine::GameObject::Create("s")->AddComponent<Probes::Stopper>();
  // Raised so that the stopper would hold the run if it were asked; the machine still leaves
  // RequestWait in the first frame.
  stopper->hold = true;
  state->Start(false);
  h.Step();
  EXPECT_EQ(state->current(), State::FadeOut);
  EXPECT_EQ(stopper->asked, 0);
}

TEST_F(TransitionStateTest, StoppersAreFoundOnceWhenTheWaitBegins) {
  auto* early = Engine::GameObject::Create("early")->AddComponent<OneStopper<IChangeSceneRequestStopper>>();
  early->hold = true;
  // The scan counter is a running total, so the test compares differences from this value.
  const uint64_t before = SceneScan::stats().scans;
  state->Start(true);
  // The scan happens inside Start itself, before any frame has run.
  EXPECT_EQ(SceneScan::stats().scans, before + 1);
  auto* late = Engine::GameObject::Create("late")->AddComponent<OneStopper<IChangeSceneRequestStopper>>();
  late->hold = true;  // appeared after the scan: not consulted
  h.Step(10);
  EXPECT_EQ(SceneScan::stats().scans, before + 1);
  // One question per frame and none from Start: ten steps give exactly ten.
  EXPECT_EQ(early->asked, 10);
  EXPECT_EQ(late->asked, 0);
  early->hold = false;
  // The late stopper still has its flag raised, yet the machine moves on as soon as the early one
  // lets go.
  h.Step();
  EXPECT_EQ(state->current(), State::FadeOut);
}

TEST_F(TransitionStateTest, ADestroyedStopperHoldsNothing) {
  auto* stopper = Engine::GameObject::Create("s")->AddComponent<OneStopper<IChangeSceneRequestStopper>>();
  stopper->hold = true;
  state->Start(true);
  h.Step(3);
  EXPECT_EQ(state->current(), State::RequestWait);
  h.runtime().Destroy(stopper->gameObject());
  // The flag was never lowered, so only the destruction can have ended the wait.
  h.Step();
  EXPECT_EQ(state->current(), State::FadeOut);
}

TEST_F(TransitionStateTest, StopFreezesTheMachineEvenAgainstLateCallbacks) {
  state->Start(true);
  h.Step();
  ASSERT_EQ(state->current(), State::FadeOut);
  state->Stop();
  // The callback was handed over before the stop, but calling it now changes nothing. Unlike
  // Abort, Stop also keeps the identifier and its entry in the delegator.
  handler->outDone();
  h.Step(5);
  EXPECT_EQ(state->current(), State::FadeOut);
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"PlayOut"}));
  EXPECT_TRUE(MainThreadDelegator::instance().ContainsIdentifier(state->updateIdentifier()));
}

TEST_F(TransitionStateTest, FadeInWaitsForLoadingBeforeAnyStopper) {
  auto* stopper = Engine::GameObject::Create("s")->AddComponent<OneStopper<IInAnimationStopper>>();
  handler->loaded = false;
  // Enters CreateNewSceneWait within the call, without waiting for a frame.
  state->StartOuting();
  EXPECT_EQ(state->current(), State::CreateNewSceneWait);
  Drive(h, *handler, 6);
  EXPECT_EQ(state->current(), State::FadeInWait);
  EXPECT_EQ(stopper->asked, 0);  // nothing is asked while loading
  handler->loaded = true;
  // Raised before the next frame runs; otherwise the finished loading would let the machine go
  // straight on to the in animation.
  stopper->hold = true;
  Drive(h, *handler, 3);
  EXPECT_EQ(state->current(), State::FadeInWait);
  EXPECT_GT(stopper->asked, 0);
  // An outing has neither request wait nor out animation.
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"PreSceneOperate", "ExecuteSceneOperate"}));
}

TEST_F(TransitionStateTest, SkippingAnimationsIgnoresInAnimationStoppers) {
  auto* stopper = Engine::GameObject::Create("s")->AddComponent<OneStopper<IInAnimationStopper>>();
  stopper->hold = true;
  // The raised stopper is never lowered. The run still finishes, and neither PlayOut nor PlayIn
  // appears among the calls.
  state->StartAnimationSkip();
  Drive(h, *handler, 8);
  EXPECT_TRUE(state->isStop());
  EXPECT_EQ(handler->calls, (std::vector<std::string>{"PreSceneOperate", "ExecuteSceneOperate", "OnStateFinish"}));
}

TEST_F(TransitionStateTest, AbortUnregistersTheStep) {
  state->Start(true);
  const std::string id = state->updateIdentifier();
  h.Step();
  EXPECT_TRUE(MainThreadDelegator::instance().ContainsIdentifier(id));
  state->Abort();
  // The identifier is cleared at once, while the delegator's entry is looked for only after the
  // next frame. That is why the test keeps its own copy.
  EXPECT_TRUE(state->updateIdentifier().empty());
  h.Step();
  EXPECT_FALSE(MainThreadDelegator::instance().ContainsIdentifier(id));
  // A callback left over from the aborted run does not move the state.
  handler->outDone();
  EXPECT_EQ(state->current(), State::FadeOut);
}

}  // namespace
}  // namespace Velmo::Game

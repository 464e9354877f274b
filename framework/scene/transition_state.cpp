/*
 * Advances a transition in two ways: the per-frame step polls the states that have an update
 * function, and the other states rest until a completion callback given to the handler moves them
 * on. Both paths go through ChangeState, so one stop flag freezes them together. The wait states
 * share one stopper list, and the finish step unregisters the machine.
 */
#include "framework/scene/transition_state.h"

#include <map>

#include "engine/core/runtime.h"
#include "framework/game/main_thread_delegator.h"

namespace Velmo::Game {

using State = TransitionState::State;
using Util::StateFunction;

TransitionState::TransitionState(const std::shared_ptr<ITransitionStateHandler>& handler)
    : _stateMachine(
          std::map<State, StateFunction>{
              {State::Idle, StateFunction()},
              {State::RequestWait, StateFunction([this] { UpdateRequestWait(); },
                                                 [this] { CollectStoppers<IChangeSceneRequestStopper>(); })},
              {State::FadeOut, StateFunction()},
              {State::CreateNewSceneWait, StateFunction([this] { UpdateCreateNewSceneWait(); },
                                                        [this] { CollectStoppers<ICreateNewSceneStopper>(); })},
              {State::CreateNewScene, StateFunction([this] { UpdateCreateNewScene(); })},
              {State::FadeInWait,
               StateFunction([this] { UpdateFadeInWait(); }, [this] { CollectStoppers<IInAnimationStopper>(); })},
              {State::FadeIn, StateFunction()},
              {State::Finish, StateFunction([this] { UpdateFinish(); })},
          },
          State::Idle),
      _handler(handler) {}

TransitionState::~TransitionState() {
  if (_updateIdentifier.empty() || !Engine::Runtime::HasCurrent() || !MainThreadDelegator::exists()) return;
  MainThreadDelegator::instance().RemoveUpdateEvent(_updateIdentifier);
}

void TransitionState::Initialize(bool isStopperEnable) {
  // A machine that is still registered keeps its one update event; starting it again only resets
  // the flags.
  if (_updateIdentifier.empty()) {
    std::weak_ptr<TransitionState> self = weak_from_this();
    std::shared_ptr<ITransitionStateHandler> keep = handler();
    _updateIdentifier = MainThreadDelegator::instance().AddUpdateEvent([self, keep] {
      if (auto machine = self.lock()) machine->Step();
    });
  }
  _isStop = false;
  _isSkipAnimation = false;
  _isStopperEnable = isStopperEnable;
}

void TransitionState::Start(bool isStopperEnable) {
  Initialize(isStopperEnable);
  ChangeState(State::RequestWait);
}

void TransitionState::StartOuting() {
  Initialize(true);
  ChangeState(State::CreateNewSceneWait);
}

void TransitionState::StartAnimationSkip() {
  Initialize(true);
  // Set after Initialize, which resets it to false.
  _isSkipAnimation = true;
  ChangeState(State::CreateNewSceneWait);
}

void TransitionState::Stop() { _isStop = true; }

void TransitionState::Abort() {
  _isStop = true;
  if (_updateIdentifier.empty()) return;
  if (Engine::Runtime::HasCurrent() && MainThreadDelegator::exists())
    MainThreadDelegator::instance().RemoveUpdateEvent(_updateIdentifier);
  // Cleared even when there was no host to remove the event from, so that a later Initialize
  // registers anew and the destructor has nothing left to remove.
  _updateIdentifier.clear();
}

void TransitionState::Step() {
  if (!_isStop) _stateMachine.Update();
}

void TransitionState::ChangeState(State state) {
  if (_isStop) return;
  _stateMachine.ChangeState(state);
}

// Holds the machine weakly: a completion that arrives after the machine is gone does nothing, and
// one that arrives after Stop or Abort is dropped by ChangeState.
std::function<void()> TransitionState::Callback(State next) {
  std::weak_ptr<TransitionState> self = weak_from_this();
  return [self, next] {
    if (auto machine = self.lock()) machine->ChangeState(next);
  };
}

template <class I>
void TransitionState::CollectStoppers() {
  // Emptied even with stoppers disabled, so that those of an earlier wait state cannot hold this
  // one.
  _stoppers.clear();
  if (!_isStopperEnable) return;
  for (const LiveRef<I>& found : SceneScan::Find<I>())
    _stoppers.emplace_back(found.component(), static_cast<ITransitionStopper*>(found.get()));
}

// A stopper whose component has gone cannot hold the transition any more.
bool TransitionState::IsStopped() const {
  for (const auto& s : _stoppers) {
    ITransitionStopper* stopper = s.get();
    if (stopper && stopper->isStopEnable()) return true;
  }
  return false;
}

void TransitionState::UpdateRequestWait() {
  if (IsStopped()) return;
  // State first, then the handler: if PlayOut finishes at once, the callback runs inside this
  // call, and a change to FadeOut made afterwards would undo its move to CreateNewSceneWait.
  ChangeState(State::FadeOut);
  if (auto h = handler()) h->PlayOut(Callback(State::CreateNewSceneWait));
}

void TransitionState::UpdateCreateNewSceneWait() {
  if (IsStopped()) return;
  ChangeState(State::CreateNewScene);
  if (auto h = handler()) h->PreSceneOperate();
}

void TransitionState::UpdateCreateNewScene() {
  // Idle has no update function, so the scene operation is not started again on the next frame;
  // its callback leaves Idle for FadeInWait.
  ChangeState(State::Idle);
  if (auto h = handler()) h->ExecuteSceneOperate(Callback(State::FadeInWait));
}

void TransitionState::UpdateFadeInWait() {
  auto h = handler();
  if (h && !h->IsSceneInitializeFinish()) return;
  // Tested after the loading check but before the stoppers: a skipping run still waits for the new
  // root, yet no in-animation stopper can hold it.
  if (_isSkipAnimation) {
    ChangeState(State::Finish);
    return;
  }
  if (IsStopped()) return;
  ChangeState(State::FadeIn);
  if (h) h->PlayIn(Callback(State::Finish));
}

void TransitionState::UpdateFinish() {
  if (auto h = handler()) h->OnStateFinish();
  Abort();
}

}  // namespace Velmo::Game

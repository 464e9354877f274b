// Sequences one page or host-scene transition through eight states. It does
// none of the work itself: it calls its handler (the transition operator) at
// each step, holds in its three wait states while collected stoppers ask it
// to, and fades in only once the new root reports that its loading has
// finished. It is stepped once per frame by the frame-callback host from the
// moment it is started until it ends or is aborted.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/scene/scene_scan.h"
#include "framework/scene/transition_stopper.h"
#include "framework/util/state_machine.h"

namespace Velmo::Game {

class ITransitionStateHandler {
 public:
  virtual ~ITransitionStateHandler() = default;
  // Raise the out-animation events and cover the screen; call onFinish once.
  virtual void PlayOut(std::function<void()> onFinish) = 0;
  // Hide and show pages, raise the in-animation events and uncover the
  // screen; call onFinish once.
  virtual void PlayIn(std::function<void()> onFinish) = 0;
  // Work before the scene operation (the destroy event).
  virtual void PreSceneOperate() = 0;
  // Load and create the new root, or remove the old one; call onFinish once.
  virtual void ExecuteSceneOperate(std::function<void()> onFinish) = 0;
  // End the run.
  virtual void OnStateFinish() = 0;
  // The new root has finished loading (true when there is none).
  virtual bool IsSceneInitializeFinish() = 0;
};

class TransitionState : public std::enable_shared_from_this<TransitionState> {
 public:
  enum class State {
    Idle = 0,
    RequestWait = 1,
    FadeOut = 2,
    CreateNewSceneWait = 3,
    CreateNewScene = 4,
    FadeInWait = 5,
    FadeIn = 6,
    Finish = 7,
  };

  // The handler is held weakly. While the machine is registered with the
  // frame host, its per-frame step holds the handler (and through it this
  // machine), so a run goes on stepping after its controller has moved on
  // to a newer one.
  explicit TransitionState(const std::shared_ptr<ITransitionStateHandler>& handler);
  ~TransitionState();
  TransitionState(const TransitionState&) = delete;
  TransitionState& operator=(const TransitionState&) = delete;

  // The normal run: request wait, out animation, create wait, scene
  // operation, fade-in wait, in animation, finish.
  void Start(bool isStopperEnable);
  // No request wait and no out animation; stoppers are always consulted.
  void StartOuting();
  // No request wait and no animations at all.
  void StartAnimationSkip();
  // Freezes the machine where it is; it stays registered but inert.
  void Stop();
  // Freezes and unregisters it.
  void Abort();

  State current() const { return _stateMachine.Current(); }
  bool isStop() const { return _isStop; }
  bool isSkipAnimation() const { return _isSkipAnimation; }
  bool isStopperEnable() const { return _isStopperEnable; }
  const std::string& updateIdentifier() const { return _updateIdentifier; }
  size_t stopperCount() const { return _stoppers.size(); }

 private:
  void Initialize(bool isStopperEnable);
  void Step();
  // Every state change is ignored while the machine is frozen.
  void ChangeState(State state);
  template <class I>
  void CollectStoppers();
  bool IsStopped() const;
  std::function<void()> Callback(State next);
  std::shared_ptr<ITransitionStateHandler> handler() const { return _handler.lock(); }

  void UpdateRequestWait();
  void UpdateCreateNewSceneWait();
  void UpdateCreateNewScene();
  void UpdateFadeInWait();
  void UpdateFinish();

  Util::StateMachine<State> _stateMachine;
  std::vector<LiveRef<ITransitionStopper>> _stoppers;
  std::weak_ptr<ITransitionStateHandler> _handler;
  std::string _updateIdentifier;
  bool _isStop = false;
  bool _isSkipAnimation = false;
  bool _isStopperEnable = false;
};

}  // namespace Velmo::Game

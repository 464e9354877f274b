// How a component holds a running transition: while its `isStopEnable`
// reads true, the wait state that collected it does not move on. Each
// derived interface names the wait state that consults it; stoppers are
// collected once, when that state is entered.
#pragma once

namespace Velmo::Game {

class ITransitionStopper {
 public:
  virtual ~ITransitionStopper() = default;
  virtual bool isStopEnable() const = 0;
};

// Consulted before the out animation.
class IChangeSceneRequestStopper : public virtual ITransitionStopper {};
// Consulted before the old page is given up.
class ICreateNewSceneStopper : public virtual ITransitionStopper {};
// Consulted before the in animation.
class IInAnimationStopper : public virtual ITransitionStopper {};

}  // namespace Velmo::Game

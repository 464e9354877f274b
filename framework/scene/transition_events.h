// The transition events any component of the live scene can receive: one
// set for page transitions, one for host-scene transitions. Components opt
// in by implementing the interface; the running transition finds them by a
// scan at the moment it raises the event, so a receiver created afterwards,
// or inactive (a page hidden with DISABLE), does not hear it. Order of a
// full change: request, out-animation begin, out-animation finish, destroy,
// create, in-animation begin, in-animation finish, finish.
#pragma once

#include "framework/scene/handler_param.h"

namespace Velmo::Game {

class ISceneEventHandler {
 public:
  virtual ~ISceneEventHandler() = default;
};
// The four events raised before the new root exists.
class IPreEventHandler : public virtual ISceneEventHandler {};
// The four events raised once it exists.
class IPostEventHandler : public virtual ISceneEventHandler {};

// Page transitions.
class ITransitionPageSceneRequestEventHandler : public virtual IPreEventHandler {
 public:
  virtual void OnTransitionSceneRequest(const HandlerParam& param) = 0;
};
class IPageSceneOutAnimationBeginEventHandler : public virtual IPreEventHandler {
 public:
  virtual void OnOutAnimationBegin(const HandlerParam& param) = 0;
};
class IPageSceneOutAnimationFinishEventHandler : public virtual IPreEventHandler {
 public:
  virtual void OnOutAnimationFinish(const HandlerParam& param) = 0;
};
class IDestoryPageSceneEventHandler : public virtual IPreEventHandler {
 public:
  virtual void OnDestoryScene(const HandlerParam& param) = 0;
};
class ICreatePageSceneEventHandler : public virtual IPostEventHandler {
 public:
  virtual void OnCreateScene(const HandlerParam& param) = 0;
};
class IPageSceneInAnimationBeginEventHandler : public virtual IPostEventHandler {
 public:
  virtual void OnInAnimationBegin(const HandlerParam& param) = 0;
};
class IPageSceneInAnimationFinishEventHandler : public virtual IPostEventHandler {
 public:
  virtual void OnInAnimationFinish(const HandlerParam& param) = 0;
};
class ITransitionPageSceneFinishEventHandler : public virtual IPostEventHandler {
 public:
  virtual void OnTransitionSceneFinish(const HandlerParam& param) = 0;
};

// Host-scene transitions.
class ITransitionSceneRequestEventHandler : public virtual IPreEventHandler {
 public:
  virtual void OnTransitionSceneRequest(const HandlerParam& param) = 0;
};
class ISceneOutAnimationBeginEventHandler : public virtual IPreEventHandler {
 public:
  virtual void OnOutAnimationBegin(const HandlerParam& param) = 0;
};
class ISceneOutAnimationFinishEventHandler : public virtual IPreEventHandler {
 public:
  virtual void OnOutAnimationFinish(const HandlerParam& param) = 0;
};
class IDestorySceneEventHandler : public virtual IPreEventHandler {
 public:
  virtual void OnDestoryScene(const HandlerParam& param) = 0;
};
class ICreateSceneEventHandler : public virtual IPostEventHandler {
 public:
  virtual void OnCreateScene(const HandlerParam& param) = 0;
};
class ISceneInAnimationBeginEventHandler : public virtual IPostEventHandler {
 public:
  virtual void OnInAnimationBegin(const HandlerParam& param) = 0;
};
class ISceneInAnimationFinishEventHandler : public virtual IPostEventHandler {
 public:
  virtual void OnInAnimationFinish(const HandlerParam& param) = 0;
};
class ITransitionSceneFinishEventHandler : public virtual IPostEventHandler {
 public:
  virtual void OnTransitionSceneFinish(const HandlerParam& param) = 0;
};

}  // namespace Velmo::Game

// Holds the animaters the transitions play: one for host scenes, one for
// pages, and a one-shot animater that a single transition brought along and
// that wins over both while that transition runs. A scene singleton: both
// slots start with the framework's black fade.
#pragma once

#include <functional>
#include <memory>

#include "framework/scene/transition_animater.h"
#include "framework/scene/transition_param.h"
#include "framework/util/singleton_component.h"

namespace Velmo::Game {

class TransitionSceneAnimationManager : public Util::SingletonComponent<TransitionSceneAnimationManager> {
 public:
  void PlayTransitionSceneOut(std::function<void()> callback);
  void PlayTransitionSceneIn(std::function<void()> callback);
  void PlayTransitionPageSceneOut(std::function<void()> callback);
  void PlayTransitionPageSceneIn(std::function<void()> callback);
  void PlayOut(const AnimaterPtr& animater, std::function<void()> callback);
  void PlayIn(const AnimaterPtr& animater, std::function<void()> callback);

  void SetTransitionSceneAnimater(AnimaterPtr animater) { SetAnimater(_sceneTransitionAnimater, std::move(animater)); }
  void SetTransitionPageSceneAnimater(AnimaterPtr animater) {
    SetAnimater(_pageSceneTransitionAnimater, std::move(animater));
  }
  void SetHighPriorityAnimater(AnimaterPtr animater) { SetAnimater(_highPriorityShotAnimater, std::move(animater)); }

  template <class T>
  static std::shared_ptr<T> CreateAnimater() {
    auto animater = std::make_shared<T>();
    animater->Initialize();
    return animater;
  }
  template <class T>
  std::shared_ptr<T> SetTransitionSceneAnimater() {
    auto animater = CreateAnimater<T>();
    SetTransitionSceneAnimater(animater);
    return animater;
  }
  template <class T>
  std::shared_ptr<T> SetTransitionPageSceneAnimater() {
    auto animater = CreateAnimater<T>();
    SetTransitionPageSceneAnimater(animater);
    return animater;
  }

  const AnimaterPtr& sceneTransitionAnimater() const { return _sceneTransitionAnimater; }
  const AnimaterPtr& pageSceneTransitionAnimater() const { return _pageSceneTransitionAnimater; }
  const AnimaterPtr& highPriorityShotAnimater() const { return _highPriorityShotAnimater; }

 protected:
  void OnSingletonCreated() override;

 private:
  // Releases what the slot holds, then stores the new animater (or none).
  static void SetAnimater(AnimaterPtr& slot, AnimaterPtr animater);

  AnimaterPtr _sceneTransitionAnimater;
  AnimaterPtr _pageSceneTransitionAnimater;
  AnimaterPtr _highPriorityShotAnimater;
};

}  // namespace Velmo::Game

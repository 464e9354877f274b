// SceneChangeParam: the base of every page parameter record. The navigator
// reads its mask name to choose the transition and its hide type to know
// how the page underneath is hidden while this page is added over it.
// WaitTaskWithTimeOut: a wait condition for routines that gives up after a
// time-out of accumulated frame time.
#pragma once

#include <functional>
#include <string>

#include "framework/scene/hide_scene_type.h"
#include "framework/scene/param_object.h"

namespace Velmo::UI {

class SceneChangeParam : public Game::ParamObject {
 public:
  std::string changeSceneMask = "normal";
  bool ignoreChangeSceneMaskInCaseOfBackScene = false;
  std::string from;
  std::string pageName;
  Game::HideSceneType hideSceneType = Game::HideSceneType::NONE;

  // The mask chosen from `changeSceneMask` (the navigator's table).
  enum class Mask { NotChange, Transparent, Capture, Card, White, Basic };
  static Mask MaskFor(const SceneChangeParam* param);
  // Going back: a record that ignores its mask then uses the default one.
  void PrepareForBackScene() {
    if (ignoreChangeSceneMaskInCaseOfBackScene) changeSceneMask.clear();
  }
};

inline SceneChangeParam::Mask SceneChangeParam::MaskFor(const SceneChangeParam* param) {
  if (!param) return Mask::Basic;
  const std::string& m = param->changeSceneMask;
  if (m == "not_change") return Mask::NotChange;
  if (m == "none") return Mask::Transparent;
  if (m == "capture") return Mask::Capture;
  if (m == "card" || m == "work") return Mask::Card;
  if (m == "white") return Mask::White;
  return Mask::Basic;
}

class WaitTaskWithTimeOut {
 public:
  WaitTaskWithTimeOut(std::function<bool()> isCompleted, float timeOutSeconds)
      : _task(std::move(isCompleted)), _timeOutDuration(timeOutSeconds) {}

  // Asked once a frame with that frame's duration: true while the routine
  // should go on waiting.
  bool keepWaiting(float frameSeconds) {
    _currentTime += frameSeconds;
    if (_currentTime > _timeOutDuration) return false;
    return !(_task && _task());
  }
  float currentTime() const { return _currentTime; }

 private:
  std::function<bool()> _task;
  float _timeOutDuration;
  float _currentTime = 0;
};

}  // namespace Velmo::UI

// The lesson missions' star (MissionIcon, with its cleared animation) and a
// mission row (MissionListItem: description, progress fraction, gauge,
// star, cleared mark).
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/logic/lesson_stage.h"
#include "ui/animation_controller.h"

namespace Velmo::App {

class MissionIcon : public Engine::ComponentBase<MissionIcon> {
 public:
  using Callback = std::function<void()>;

  static void RegisterLayoutType();

  bool IsCleared() const { return _isCleared; }
  void SetIsCleared(bool cleared);
  void ClearAnimation(Callback callback);
  void SkipAnimation();

  void RemapReferences(const Engine::ReferenceMap& map) override { _animationController.Remap(map); }

 protected:
  // Shown again while cleared: the cleared look plays again.
  void OnEnable() override;

 private:
  void ShowCleared();

  Engine::Handle<UI::AnimationController> _animationController;
  bool _isCleared = false;
};

class MissionListItem : public Engine::ComponentBase<MissionListItem> {
 public:
  static void RegisterLayoutType();

  void Initialize(Logic::Mission& mission, int count, bool isAchieved);
  void SetCleared(bool isAchieved);
  void ClearAnimation(MissionIcon::Callback callback);
  void SkipAnimation();

  // The gauge: count / target; a mission whose target is 0 or less asks for
  // nothing and shows full.
  static float Progress(int value, int count);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _description.Remap(map);
    _progressText.Remap(map);
    _progressGuage.Remap(map);
    _missionIcon.Remap(map);
    _clearImage.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _description;
  Engine::Handle<Engine::Text> _progressText;
  Engine::Handle<Engine::Slider> _progressGuage;
  Engine::Handle<MissionIcon> _missionIcon;
  Engine::Handle<Engine::Image> _clearImage;
};

}  // namespace Velmo::App

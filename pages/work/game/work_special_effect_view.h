// The special-effect card view of special works: the special cards of the
// team (the center card aside) play their animations in the pattern made
// for their number, fly into the center card and fade, the center card
// lights up, the event's center character speaks, and the team's special
// work power is counted up. A tap (or auto play) once the tap prompt shows
// finishes it. A layout without a pattern for the number of cards plays
// no card animation and goes on to the light-up, so the play never stalls.
#pragma once

#include <vector>

#include "app/widgets/large_card.h"
#include "engine/ui/canvas_group.h"
#include "pages/work/game/work_base_component.h"
#include "pages/work/game/work_game_views.h"
#include "ui/animation_controller.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Work {

// One special card of a pattern.
class SpecialEffectCardComponent : public Engine::ComponentBase<SpecialEffectCardComponent> {
 public:
  App::LargeCard* card() const { return _card.get(); }
  Engine::GameObject* Ps3() const { return _ps3.get(); }
  UI::AnimationController* animation() const { return _animation.get(); }
  Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  Engine::Handle<App::LargeCard> _card;
  Engine::Handle<Engine::GameObject> _ps1;
  Engine::Handle<Engine::GameObject> _ps2;
  Engine::Handle<Engine::GameObject> _ps3;
  Engine::Handle<UI::AnimationController> _animation;
  Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

// The cards of one number of special cards.
class CardEffectPattern : public Engine::ComponentBase<CardEffectPattern> {
 public:
  int countPattern = 0;
  Engine::Handle<Engine::GameObject> patternParent;
  std::vector<Engine::Handle<SpecialEffectCardComponent>> effectCard;

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();
};

class PrdWorkSpecialEffectCardComponent
    : public Engine::ComponentBase<PrdWorkSpecialEffectCardComponent, WorkBaseComponent> {
 public:
  static constexpr double SHOW_SCORE_TWEEN_DURATION = 0.5;
  static constexpr int CENTER_CHARA_VOICE_FILE = 49;  // WorkStraightFlush3
  static constexpr double kFlyDuration = 0.75;
  static constexpr double kFlushTriggerAt = 0.45;
  static constexpr double kScoreDelay = 1.2;

  void Initialize(const SpecialEffectInput& param, Done onFinish);
  void OnClickScreen();

  bool tapShown() const { return _tapToNext && _tapToNext->activeSelf(); }
  const CardEffectPattern* nowPattern() const { return _nowPattern.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  void InitCardEffectAnimation();
  void AnimateAllCardMoveToCenterCard();
  void ShowScore();

  Engine::Handle<Engine::GameObject> _tapToNext;
  Engine::Handle<App::LargeCard> _centerCard;
  Engine::Handle<Engine::GameObject> _centerCardParentGo;
  Engine::Handle<Engine::GameObject> _textScoreRoot;
  Engine::Handle<Engine::Text> _textScore;
  Engine::Handle<UI::AnimationController> _centerCardLightUpObj;
  std::vector<Engine::Handle<CardEffectPattern>> _cardEffectPatterns;
  Engine::Handle<UI::ButtonBase> _screenButton;

  int _cardEffectAnimFinishedCounter = 0;
  int _specialEffectCardCount = 0;
  Engine::Handle<CardEffectPattern> _nowPattern;
  SpecialEffectInput _param;
  Done _onFinish;
};

}  // namespace Velmo::Pages::Work

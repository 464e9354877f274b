// The views around a pick. The appeal chance view deals the three appeal
// cards in (the effect moves aside, each card fades in and drops under
// its anchor, its balloon swings) and takes a tap 1 s after the last card
// is in. The running view tells whether the pick made a combo: with one it
// leaves after _delay + 1 + _resultDelay (2.5 s by default); without one it
// shows the bonus at _delay + 2 and leaves 1 s later (3.5 s), on the last
// turn only on a tap on its end panel. The active skill view plays the
// combo, shows its bonus after the combo's length + _resultDelay (4.5 + 1.0
// for a straight flush) and leaves on a tap; on the last turn the end
// panel follows _finishDelay later. Auto play takes every tap at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/widgets/large_card.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "pages/work/game/work_base_component.h"
#include "pages/work/game/work_game_views.h"
#include "ui/animation_controller.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Work {

// The bonus text of a pick: the special work's, the event's or, for a
// regular work, the experience of the player (no combo, flush) or of the
// first card's character (straight, straight flush).
std::string ComboBonusText(const RunningInput& turn, const Player::Card* firstCard);

class WorkAppealChanceComponent : public Engine::ComponentBase<WorkAppealChanceComponent, WorkBaseComponent> {
 public:
  static constexpr double kEffectDelay = 1.5;
  static constexpr double kStep = 0.5;
  static constexpr double kDrop = 0.3;
  static constexpr double kTapDelay = 1.0;
  static constexpr float kDropY = -100;

  void Initialize(Done onFinish, const std::vector<Player::Card>& cards);
  void OnClickScreen();
  bool enabledScreenButton() const { return _enabledScreenButton; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  void FadeIn(std::size_t index);
  void Drop(std::size_t index);

  Engine::Handle<Engine::GameObject> _appealChangeEffect;
  Engine::Handle<Engine::GameObject> _appealChangeDestination;
  std::vector<Engine::Handle<App::LargeCard>> _activeSkillCards;
  std::vector<Engine::Handle<Engine::GameObject>> _activeSkillCardsPosition;
  std::vector<Engine::Handle<Engine::GameObject>> _balloons;
  Engine::Handle<UI::ButtonBase> _screenButton;

  Done _onFinish;
  bool _enabledScreenButton = false;
};

class WorkRunningComponent : public Engine::ComponentBase<WorkRunningComponent, WorkBaseComponent> {
 public:
  void Initialize(Done onFinish, const RunningInput& input);
  void OnClickScreen();
  bool finishShown() const { return _finish && _finish->activeSelf(); }
  bool bonusShown() const { return _comboScore && _comboScore->activeSelf(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  Engine::Handle<UI::AnimationController> _pairResult;
  Engine::Handle<Engine::GameObject> _comboScore;
  Engine::Handle<Engine::Text> _comboScoreText;
  Engine::Handle<Engine::GameObject> _finish;
  Engine::Handle<UI::ButtonBase> _screenButton;
  float _delay = 0.5f;
  float _resultDelay = 1.0f;

  Done _onFinish;
};

class WorkActiveSkillComponent : public Engine::ComponentBase<WorkActiveSkillComponent, WorkBaseComponent> {
 public:
  void Initialize(Done onFinish, const ActiveSkillInput& input);
  void OnClickScreen();
  bool tapShown() const { return _tapToNext && _tapToNext->activeSelf(); }
  bool bonusShown() const { return _comboScore && _comboScore->activeSelf(); }
  bool finishShown() const { return _finish && _finish->activeSelf(); }
  int playedVoice() const { return _voice; }
  // The combo's own length before the bonus: 1.5, or 4.5 for a straight flush.
  static double ComboSeconds(WorkConfig::AppealChanceType combo);

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  std::vector<Engine::Handle<App::LargeCard>> _activeSkillCards;
  std::vector<Engine::Handle<Engine::Image>> _activeSkillCardRenderers;
  Engine::Handle<UI::AnimationController> _comboAnimation;
  Engine::Handle<Engine::GameObject> _comboScore;
  Engine::Handle<Engine::Text> _comboScoreText;
  Engine::Handle<Engine::GameObject> _tapToNext;
  Engine::Handle<Engine::GameObject> _finish;
  Engine::Handle<UI::ButtonBase> _screenButton;
  float _resultDelay = 1.0f;
  float _finishDelay = 2.0f;

  Done _onFinish;
  int _voice = 0;
};

}  // namespace Velmo::Pages::Work

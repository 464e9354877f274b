// The three step views of the work result page. Each is made from its
// layout under the page body, initialised with the page parameter and a
// finish callback, and calls the callback once, from its continue button.
//
// - the player view: the stage score gauge, the success or failure effect,
//   the card-enhance points and the player's level gauge in passes (one per
//   level crossed, then the appeal-chance bonus), the level-up notice;
// - the card view: an experience gauge per team card, its continue button
//   after a second;
// - the member view: the leading member and the appeal-chance members, no
//   more of them than the layout has rows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/navigation/work_result_param.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pages/work/result/work_result_card_gauge.h"
#include "pages/work/result/work_result_rules.h"
#include "pages/work/shared/work_power_gauge.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Work {

// What every view shares: the continue button, shown when the view lets
// the player go on, and the one finish call.
template <class Derived>
class WorkResultViewBase : public Engine::Component {
 public:
  using Finish = std::function<void()>;

  Engine::Handle<UI::ButtonBase> _button;

  bool isButtonShown() const {
    const UI::ButtonBase* button = _button.get();
    return button && button->gameObject()->activeSelf();
  }

 protected:
  void KeepFinish(Finish finish) {
    _finish = std::move(finish);
    if (UI::ButtonBase* button = _button.get(); button && !_connected) {
      _connected = true;
      const Engine::Handle<Derived> self(static_cast<Derived*>(this));
      button->onClick.AddListener([self] {
        if (Derived* view = self.get()) view->OnClickScreen();
      });
    }
  }
  void ShowButton(bool shown) {
    if (UI::ButtonBase* button = _button.get()) button->gameObject()->SetActive(shown);
  }
  void CallFinish() {
    Finish finish = std::move(_finish);
    _finish = nullptr;
    if (finish) finish();
  }

 private:
  Finish _finish;
  bool _connected = false;
};

class WorkResultUserComponent
    : public Engine::ComponentBase<WorkResultUserComponent, WorkResultViewBase<WorkResultUserComponent>> {
 public:
  static constexpr float kPassDelay = 0.5f;
  static constexpr float kPassSeconds = 1.0f;

  // Set by the layout.
  Engine::Handle<WorkPowerGauge> _scoreGauge;
  Engine::Handle<Engine::Text> _resultScoreText;
  Engine::Handle<Engine::Text> _resultCardEnhancePointText;
  Engine::Handle<Engine::GameObject> _successEffect;
  Engine::Handle<Engine::GameObject> _failureEffect;
  Engine::Handle<UI::ButtonBase> _effectButton;
  Engine::Handle<Engine::GameObject> _titleImage;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _experienceText;
  Engine::Handle<Engine::Slider> _levelBar;
  Engine::Handle<Engine::Slider> _extraBar;
  Engine::Handle<Engine::GameObject> _appealChanceExpBonus;

  static void RegisterLayoutType();
  void Initialize(const std::shared_ptr<WorkResultParam>& param, Finish finish);
  void OnClickScreen();

  bool clearStage() const { return _clearStage; }
  bool userLevelUp() const { return _userLevelUp; }
  bool userPlusDeckNumber() const { return _userPlusDeckNumber; }
  std::int32_t enhancePoints() const { return _enhancePoints; }
  const std::vector<LevelPass>& passes() const { return _passes; }
  bool gaugeDone() const { return _gaugeDone; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  void EndScoreGaugeEffect();
  void OnEffectClosed();
  void EndUserExpGaugeEffect();

  std::shared_ptr<WorkResultParam> _param;
  bool _clearStage = false;
  bool _userLevelUp = false;
  bool _userPlusDeckNumber = false;
  bool _hasPickupEncoreReward = false;
  std::int32_t _enhancePoints = 0;
  std::int32_t _prevLevel = 0;
  std::vector<LevelPass> _passes;
  std::size_t _pass = 0;
  float _passTime = -1;  // below 0 while no pass runs
  bool _gaugeDone = false;
  bool _effectShown = false;
};

class WorkResultCardComponent
    : public Engine::ComponentBase<WorkResultCardComponent, WorkResultViewBase<WorkResultCardComponent>> {
 public:
  static constexpr float kButtonDelay = 1.0f;

  // Set by the layout: the gauge copied once per team card, and the row
  // the copies go under.
  Engine::Handle<WorkResultCardItem> _gaugeTemplate;
  Engine::Handle<Engine::GameObject> _gaugeRoot;

  static void RegisterLayoutType();
  // The team's cards as the player record holds them before the merge,
  // each against its card in the end answer kept in the saved play; a card
  // the answer lacks gets no gauge. All gauges run at once.
  void Initialize(const std::shared_ptr<WorkResultParam>& param, Finish finish);
  void OnClickScreen();

  const std::vector<Engine::Handle<WorkResultCardItem>>& gauges() const { return _gauges; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _button.Remap(map);
    _gaugeTemplate.Remap(map);
    _gaugeRoot.Remap(map);
  }

 protected:
  void Update() override;

 private:
  void AddCardExpGauges(const std::shared_ptr<WorkResultParam>& param);

  std::vector<Engine::Handle<WorkResultCardItem>> _gauges;
  float _waited = -1;
};

class WorkResultMemberComponent
    : public Engine::ComponentBase<WorkResultMemberComponent, WorkResultViewBase<WorkResultMemberComponent>> {
 public:
  // Set by the layout: the leading member's row and the rows of the
  // appeal-chance members.
  Engine::Handle<Engine::Text> _conciergeMember;
  std::vector<Engine::Handle<Engine::Text>> _appealChanceMember;
  Engine::Handle<Engine::GameObject> _appealChance;

  static void RegisterLayoutType();
  void Initialize(const std::shared_ptr<WorkResultParam>& param, Finish finish);
  void OnClickScreen() { CallFinish(); }

  // The members shown in the appeal rows, in order.
  const std::vector<std::int32_t>& shownMembers() const { return _shown; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void SetMemberData(Engine::Text* row, std::int32_t charaId);
  std::vector<std::int32_t> _shown;
};

}  // namespace Velmo::Pages::Work

// The selection view: the turn's appeal sets laid into five card slots in
// reverse order (a set whose card has no master takes no slot), picked
// three times by tap or by the auto mode, one pick per interval. Each slot
// card keeps the set it shows, and a pick takes that set: a skipped set
// never shifts a tap onto the wrong set. The auto mode picks the automatic
// choice of the rules and, where that choice is empty or names a set that
// has no slot, the first free slot, so an auto play always completes its
// turn. A manual tap turns the auto button off until the next turn.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/widgets/large_card.h"
#include "engine/ui/image.h"
#include "pages/work/game/work_base_component.h"
#include "pages/work/game/work_game_views.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Work {

// One offered set.
class WorkAppealMemberCard : public Engine::ComponentBase<WorkAppealMemberCard> {
 public:
  void Initialize(const Logic::AppealCardSet& set);
  void ShowSelect(int pick);
  const Logic::AppealCardSet& AppealCard() const { return _appealCard; }
  UI::ButtonBase* button() const { return _button.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<App::LargeCard> _cardImage;
  Engine::Handle<Engine::Image> _cardAttribute;
  std::vector<std::string> _attributeSprite;
  Engine::Handle<Engine::Image> _cardSelect;
  std::vector<std::string> _selectSprite;
  Engine::Handle<Engine::GameObject> _selectionFrameImage;
  Logic::AppealCardSet _appealCard;
};

// The switch of the auto mode.
class WorkAutoButton : public Engine::ComponentBase<WorkAutoButton> {
 public:
  void OnClickedButton();
  void Refresh();
  UI::ButtonBase* button() const { return _button.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void Start() override;

 private:
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::GameObject> _enabledSprite;
  Engine::Handle<Engine::GameObject> _disabledSprite;
};

class WorkSelectAppealMemberComponent
    : public Engine::ComponentBase<WorkSelectAppealMemberComponent, WorkBaseComponent> {
 public:
  enum class State { First = 0, Second = 1, Third = 2, Complete = 3 };
  static constexpr int kSlots = 5;
  static constexpr double kSlide = 1.0;
  static constexpr float kBannerOut = 1200;
  using Picked = IWorkGameViews::Picked;

  void Initialize(Picked onFinish, std::int32_t turnCount, const std::vector<Logic::AppealCardSet>& sets);
  void OnClickCard(int slot);

  State selectPhase() const { return _selectPhase; }
  bool enableSelectCard() const { return _enableSelectCard; }
  // The set slot `slot` shows (none: id 0).
  Logic::AppealCardSet SlotSet(int slot) const;
  const std::vector<Logic::AppealCardSet>& bestAppealCardSets() const { return _bestAppealCardSets; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void Update() override;

 private:
  void SelectAllCard(int slot);
  int AutoSlot() const;
  void Slide(Engine::GameObject* object, float x, std::function<void()> then);

  std::vector<Engine::Handle<Engine::GameObject>> _appealChanceText;
  std::vector<Engine::Handle<App::LargeCard>> _activeSkillCards;
  std::vector<Engine::Handle<Engine::Image>> _selectSkillAttributes;
  std::vector<std::string> _attributeSprite;
  Engine::Handle<Engine::GameObject> _cardRoot;
  std::vector<Engine::Handle<WorkAppealMemberCard>> _appealMemberCards;
  Engine::Handle<Engine::GameObject> _secondChance;
  Engine::Handle<Engine::GameObject> _lastChance;
  Engine::Handle<WorkAutoButton> _autoButton;
  float _autoSelectionIntervalSec = 1.0f;

  State _selectPhase = State::First;
  std::array<bool, kSlots> _selectCard{};
  std::array<bool, kSlots> _slotFilled{};
  bool _enableSelectCard = false;
  std::array<Logic::AppealCardSet, 3> _picks{};
  std::vector<Logic::AppealCardSet> _bestAppealCardSets;
  Picked _onFinish;
  float _intervalSecCounter = 0;
};

}  // namespace Velmo::Pages::Work

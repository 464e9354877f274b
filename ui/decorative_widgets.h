// Small widgets that layouts carry: the colour change of a character's
// decoration lines and shadow, an animated on/off switch, and the two info
// balloons of the lesson and work pages (a campaign's description and
// value, a deck's special bonus for an event).
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Velmo::Player {
class Deck;
}

namespace Velmo::UI {

class CharacterForewordColor : public Engine::ComponentBase<CharacterForewordColor> {
 public:
  static constexpr double kSeconds = 1.0;

  Engine::Color ChangeColor = Engine::Color::White();
  Engine::Handle<Engine::Image> Line1;
  Engine::Handle<Engine::Image> Line2;
  Engine::Handle<Engine::Text> ColorText;
  Engine::Handle<Engine::Image> charaShadow;

  // Every part's colour moves to ChangeColor together over a second.
  void CharaChangeColor();

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
};

class SwitchToggle : public Engine::ComponentBase<SwitchToggle> {
 public:
  static constexpr const char* kIsOnParameter = "IsOn";

  bool IsOn() const;
  void SetIsOn(bool value);
  // The toggle changed: the switch animates to its state.
  void OnChangedValue();

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Start() override;

 private:
  Engine::Handle<Engine::Toggle> _toggle;
  Engine::Handle<Engine::Animator> _switchAnimator;
};

class CommonCampaignBalloon : public Engine::ComponentBase<CommonCampaignBalloon> {
 public:
  // Hidden while a tutorial step runs; the texts are set in every case.
  void Initialize(const std::string& descriptionMessageId, const std::string& valueMessageId);

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Text> _descriptionText;
  Engine::Handle<Engine::Text> _valueText;
};

class SpecialBonusBalloon : public Engine::ComponentBase<SpecialBonusBalloon> {
 public:
  // Shown with the deck's total special bonus for the event as a
  // percentage, hidden when the total is below 1.
  void Initialize(const Player::Deck& deck, int eventId);

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _specialBonusText.Remap(map); }

 private:
  Engine::Handle<Engine::Text> _specialBonusText;
};

}  // namespace Velmo::UI

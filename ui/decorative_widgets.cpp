/*
 * Holds four independent layout widgets that resolve their handles at the moment of use and skip a
 * part that is absent. The colour change runs one tween per part, the switch passes its toggle's
 * state on to an animator, and the two balloons fill their texts from the message master and
 * decide whether their object is active.
 */
#include "ui/decorative_widgets.h"

#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/records/deck.h"
#include "ui/ui_settings.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// Blends each channel, alpha included, without clamping t: from 0.2 to 1.0 at t = 0.25 gives 0.4.
Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void CharacterForewordColor::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CharacterForewordColor>("CharacterForewordColor")
      .Field("ChangeColor", &CharacterForewordColor::ChangeColor)
      .Field("Line1", &CharacterForewordColor::Line1)
      .Field("Line2", &CharacterForewordColor::Line2)
      .Field("ColorText", &CharacterForewordColor::ColorText)
      .Field("charaShadow", &CharacterForewordColor::charaShadow);
}

void CharacterForewordColor::RemapReferences(const Engine::ReferenceMap& map) {
  Line1.Remap(map);
  Line2.Remap(map);
  ColorText.Remap(map);
  charaShadow.Remap(map);
}

void CharacterForewordColor::CharaChangeColor() {
  std::vector<Engine::Graphic*> parts;
  // Images and a text share one list only through their Graphic base, hence the casts; a null
  // pointer stays null through them and is dropped below.
  for (Engine::Graphic* g :
       {static_cast<Engine::Graphic*>(Line1.get()), static_cast<Engine::Graphic*>(Line2.get()),
        static_cast<Engine::Graphic*>(charaShadow.get()), static_cast<Engine::Graphic*>(ColorText.get())})
    if (g) parts.push_back(g);
  for (Engine::Graphic* part : parts) {
    // Each part starts from its own current colour, so parts of different colours still arrive
    // together.
    const Engine::Color from = part->color;
    // Copied, so setting ChangeColor during the run does not bend a tween already started.
    const Engine::Color to = ChangeColor;
    // The part may be destroyed within the second; the handle is checked again on every step.
    Engine::Handle<Engine::Graphic> target(part);
    Engine::Tweens::Value(
        0, 1, kSeconds,
        [target, from, to](float t) {
          if (Engine::Graphic* g = target.get()) g->color = Lerp(from, to, t);
        },
        part);
  }
}

void SwitchToggle::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SwitchToggle>("SwitchToggle")
      .Field("_toggle", &SwitchToggle::_toggle)
      .Field("_switchAnimator", &SwitchToggle::_switchAnimator);
}

void SwitchToggle::RemapReferences(const Engine::ReferenceMap& map) {
  _toggle.Remap(map);
  _switchAnimator.Remap(map);
}

void SwitchToggle::Start() {
  Engine::Toggle* toggle = _toggle.get();
  if (!toggle) return;
  Engine::Handle<SwitchToggle> self(this);
  // The passed value is ignored because OnChangedValue reads the toggle again, which keeps the
  // toggle the one source of the state.
  toggle->onValueChanged.AddListener([self](bool) {
    if (SwitchToggle* s = self.get()) s->OnChangedValue();
  });
}

bool SwitchToggle::IsOn() const {
  const Engine::Toggle* toggle = _toggle.get();
  // A missing toggle counts as off.
  return toggle && toggle->isOn;
}

void SwitchToggle::SetIsOn(bool value) {
  if (Engine::Toggle* toggle = _toggle.get()) toggle->SetIsOn(value);
}

void SwitchToggle::OnChangedValue() {
  if (Engine::Animator* animator = _switchAnimator.get()) animator->SetBool(kIsOnParameter, IsOn());
}

void CommonCampaignBalloon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CommonCampaignBalloon>("CommonCampaignBalloon")
      .Field("_descriptionText", &CommonCampaignBalloon::_descriptionText)
      .Field("_valueText", &CommonCampaignBalloon::_valueText);
}

void CommonCampaignBalloon::RemapReferences(const Engine::ReferenceMap& map) {
  _descriptionText.Remap(map);
  _valueText.Remap(map);
}

void CommonCampaignBalloon::Initialize(const std::string& descriptionMessageId, const std::string& valueMessageId) {
  // Only switches the object off and does not return, so the texts are still filled; a balloon
  // hidden here stays hidden until other code activates it.
  if (UISettings::HasAnyTutorialStep()) gameObject()->SetActive(false);
  if (Engine::Text* value = _valueText.get()) value->text = MessageMasterAccessor::GetMessage(valueMessageId);
  if (Engine::Text* description = _descriptionText.get())
    description->text = MessageMasterAccessor::GetMessage(descriptionMessageId);
}

void SpecialBonusBalloon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SpecialBonusBalloon>("SpecialBonusBalloon")
      .Field("_specialBonusText", &SpecialBonusBalloon::_specialBonusText);
}

void SpecialBonusBalloon::Initialize(const Player::Deck& deck, int eventId) {
  const int total = deck.GetTotalCardSpecialBonus(eventId);
  // Zero and negative totals hide the balloon and leave its old text alone; a total of 1 is the
  // smallest shown.
  if (total < 1) {
    gameObject()->SetActive(false);
    return;
  }
  // Needed when one balloon is filled again: after a deck with total 0 hid it, a deck with total 5
  // must bring it back.
  gameObject()->SetActive(true);
  if (Engine::Text* text = _specialBonusText.get())
    text->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_percentage, {total});
}

}  // namespace Velmo::UI

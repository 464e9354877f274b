/*
 * Shows a card before and after a limit break, then lets the animator's events and screen taps
 * drive the rest. Initialize has to run first: it stores the attribute and the close action that
 * later steps use, and hooks up the screen button. The time line's end event and the first tap set
 * the same ended flag, and that flag alone decides whether a tap skips the show or closes it.
 */
#include "pages/cards/carddetail/card_exceed_animation.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Cards {

namespace {

// Lights the first count dots and hides the rest: with three dots and a count of 2, dots 0 and 1
// are active and dot 2 is not. A count of 0 hides the whole row.
void ShowDots(const std::vector<Engine::Handle<Engine::GameObject>>& dots, int count) {
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (Engine::GameObject* dot = dots[i].get()) dot->SetActive(static_cast<int>(i) < count);
  }
}

// The animator carries no integer parameters; the attribute picks its
// named state instead ("Attribute1" to "Attribute3").
std::string AttributeState(int attribute) { return "Attribute" + std::to_string(attribute); }

}  // namespace

void CardExceedAnimation::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardExceedAnimation>("CardExceedAnimation")
      .Field("_animator", &CardExceedAnimation::_animator)
      .Field("_beforeCard", &CardExceedAnimation::_beforeCard)
      .Field("_afterCard", &CardExceedAnimation::_afterCard)
      .Field("_beforeDots", &CardExceedAnimation::_beforeDots)
      .Field("_afterDots", &CardExceedAnimation::_afterDots)
      .Field("_beforeCapText", &CardExceedAnimation::_beforeCapText)
      .Field("_afterCapText", &CardExceedAnimation::_afterCapText)
      .Field("_screenButton", &CardExceedAnimation::_screenButton);
}

void CardExceedAnimation::RemapReferences(const Engine::ReferenceMap& map) {
  _animator.Remap(map);
  _beforeCard.Remap(map);
  _afterCard.Remap(map);
  for (auto& dot : _beforeDots) dot.Remap(map);
  for (auto& dot : _afterDots) dot.Remap(map);
  _beforeCapText.Remap(map);
  _afterCapText.Remap(map);
  _screenButton.Remap(map);
}

void CardExceedAnimation::Initialize(const Player::Card& before, const Player::Card& after, Action onClosed) {
  _onClosed = std::move(onClosed);
  _attribute = before.Master().attribute;
  if (App::LargeCard* card = _beforeCard.get()) card->Initialize(before.masterId, before.exceed > 0);
  if (App::LargeCard* card = _afterCard.get()) card->Initialize(after.masterId, true);
  ShowDots(_beforeDots, before.exceed);
  ShowDots(_afterDots, after.exceed);
  if (Engine::Text* text = _beforeCapText.get()) text->text = std::to_string(before.CurrentLevelMax());
  if (Engine::Text* text = _afterCapText.get()) text->text = std::to_string(after.CurrentLevelMax());
  if (UI::ButtonBase* button = _screenButton.get()) {
    // The listener keeps a handle instead of a raw this, so a click that arrives once the
    // component is gone resolves to null and does nothing.
    Engine::Handle<CardExceedAnimation> self(this);
    button->onClick.AddListener([self] {
      if (CardExceedAnimation* show = self.get()) show->OnClickedScreen();
    });
  }
}

void CardExceedAnimation::ChangeAttribute() {
  if (Engine::Animator* animator = _animator.get()) animator->Play(AttributeState(_attribute));
}

bool CardExceedAnimation::OnAnimationEvent(std::string_view method, std::string_view /*argument*/) {
  if (method == "ChangeAttribute") {
    ChangeAttribute();
    return true;
  }
  if (method == "OnAnimationEnded") {
    OnAnimationEnded();
    return true;
  }
  return false;
}

void CardExceedAnimation::OnClickedScreen() {
  if (!_isAnimationEnded) {
    _isAnimationEnded = true;
    // The skip may jump past the time line's own ChangeAttribute event, so the attribute state is
    // played here, before the trigger is set.
    ChangeAttribute();
    if (Engine::Animator* animator = _animator.get()) animator->SetTrigger("skip");
    return;
  }
  // Taken first: the close action may lead to this object's removal.
  Action closed = std::move(_onClosed);
  // A moved-from std::function is left in an unspecified state, so it is cleared explicitly;
  // another tap before the object goes then finds no action to run a second time.
  _onClosed = nullptr;
  if (closed) closed();
  if (Engine::GameObject* object = gameObject()) Engine::Runtime::Current().Destroy(object);
}

}  // namespace Velmo::Pages::Cards

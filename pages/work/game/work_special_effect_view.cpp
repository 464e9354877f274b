/*
 * Plays the team's special cards and then counts up their score, as a chain in which each step
 * starts the next. Initialize stores the input and picks the pattern, InitCardEffectAnimation
 * starts the card animations, and a routine waits on a counter that their end callbacks raise. The
 * cards then fly to the center card and fade, and ShowScore brings up the tap prompt. The visible
 * prompt is itself the flag that lets a tap or auto play report the end.
 */
#include "pages/work/game/work_special_effect_view.h"

#include <cmath>

#include "app/sound/appli_sound_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/console.h"
#include "engine/core/routine.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Work {

namespace {

using Engine::Tweens;

// The world position of an object: its own and its parents' offsets.
Engine::Vector3 WorldPosition(const Engine::GameObject* object) {
  // Only offsets are added up, so the result holds while no parent is rotated or scaled. An object
  // at x 50 under a parent at 100 gives 150; a null object gives zero.
  Engine::Vector3 at{};
  for (const Engine::GameObject* o = object; o; o = o->parent()) {
    at.x += o->transform().localPosition.x;
    at.y += o->transform().localPosition.y;
    at.z += o->transform().localPosition.z;
  }
  return at;
}

}  // namespace

void SpecialEffectCardComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SpecialEffectCardComponent>("SpecialEffectCardComponent")
      .Field("_card", &SpecialEffectCardComponent::_card)
      .Field("_ps1", &SpecialEffectCardComponent::_ps1)
      .Field("_ps2", &SpecialEffectCardComponent::_ps2)
      .Field("_ps3", &SpecialEffectCardComponent::_ps3)
      .Field("_animation", &SpecialEffectCardComponent::_animation)
      .Field("_canvasGroup", &SpecialEffectCardComponent::_canvasGroup);
}

void SpecialEffectCardComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _card.Remap(map);
  _ps1.Remap(map);
  _ps2.Remap(map);
  _ps3.Remap(map);
  _animation.Remap(map);
  _canvasGroup.Remap(map);
}

void CardEffectPattern::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardEffectPattern>("CardEffectPattern")
      .Field("countPattern", &CardEffectPattern::countPattern)
      .Field("patternParent", &CardEffectPattern::patternParent)
      .Field("effectCard", &CardEffectPattern::effectCard);
}

void CardEffectPattern::RemapReferences(const Engine::ReferenceMap& map) {
  patternParent.Remap(map);
  for (auto& card : effectCard) card.Remap(map);
}

void PrdWorkSpecialEffectCardComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PrdWorkSpecialEffectCardComponent>("PrdWorkSpecialEffectCardComponent")
      .Field("_tapToNext", &PrdWorkSpecialEffectCardComponent::_tapToNext)
      .Field("_centerCard", &PrdWorkSpecialEffectCardComponent::_centerCard)
      .Field("_centerCardParentGo", &PrdWorkSpecialEffectCardComponent::_centerCardParentGo)
      .Field("_textScoreRoot", &PrdWorkSpecialEffectCardComponent::_textScoreRoot)
      .Field("_textScore", &PrdWorkSpecialEffectCardComponent::_textScore)
      .Field("_centerCardLightUpObj", &PrdWorkSpecialEffectCardComponent::_centerCardLightUpObj)
      .Field("_cardEffectPatterns", &PrdWorkSpecialEffectCardComponent::_cardEffectPatterns)
      .Field("_screenButton", &PrdWorkSpecialEffectCardComponent::_screenButton);
  SpecialEffectCardComponent::RegisterLayoutType();
  CardEffectPattern::RegisterLayoutType();
}

void PrdWorkSpecialEffectCardComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _tapToNext.Remap(map);
  _centerCard.Remap(map);
  _centerCardParentGo.Remap(map);
  _textScoreRoot.Remap(map);
  _textScore.Remap(map);
  _centerCardLightUpObj.Remap(map);
  for (auto& pattern : _cardEffectPatterns) pattern.Remap(map);
  _screenButton.Remap(map);
  // Not a layout field, but it points at one of the patterns above and has to be remapped with
  // them, or it would go on naming the old object.
  _nowPattern.Remap(map);
}

void PrdWorkSpecialEffectCardComponent::Initialize(const SpecialEffectInput& param, Done onFinish) {
  _param = param;
  _onFinish = std::move(onFinish);
  // For now the number of cards asked for, which selects the pattern; InitCardEffectAnimation
  // overwrites it with the number of animations started.
  _specialEffectCardCount = static_cast<int>(param.specialCards.size());
  _cardEffectAnimFinishedCounter = 0;
  _nowPattern.reset();
  int found = 0;
  for (const auto& pattern : _cardEffectPatterns) {
    // The walk goes on after a match so that `found` also tells a doubled pattern. For three cards
    // exactly one pattern must have countPattern 3; none or two leave _nowPattern empty.
    if (pattern && pattern->countPattern == _specialEffectCardCount) {
      if (found++ == 0) _nowPattern = pattern;
    }
  }
  if (found != 1 || (_nowPattern && _nowPattern->effectCard.size() < param.specialCards.size())) {
    Engine::Console::Error("special-effect layout has " + std::to_string(found) + " patterns for " +
                           std::to_string(_specialEffectCardCount) + " cards: the cards do not play");
    if (found != 1) _nowPattern.reset();
  }
  Show(_tapToNext, false);
  if (UI::ButtonBase* button = _screenButton.get()) {
    Engine::Handle<PrdWorkSpecialEffectCardComponent> self(this);
    button->onClick.AddListener([self] {
      if (auto* view = self.get()) view->OnClickScreen();
    });
  }
  if (App::LargeCard* center = _centerCard.get(); center && param.centerCard.id > 0) {
    center->Initialize(param.centerCard);
  }
  InitCardEffectAnimation();
}

void PrdWorkSpecialEffectCardComponent::InitCardEffectAnimation() {
  // Without a usable pattern no card plays: the wait below holds at once.
  int playing = 0;
  if (CardEffectPattern* pattern = _nowPattern.get(); pattern && _specialEffectCardCount > 0) {
    Show(pattern->patternParent, true);
    for (std::size_t i = 0; i < pattern->effectCard.size(); ++i) {
      SpecialEffectCardComponent* card = pattern->effectCard[i].get();
      if (!card) continue;
      if (i < _param.specialCards.size() && card->card()) card->card()->Initialize(_param.specialCards[i]);
      if (UI::AnimationController* animation = card->animation()) {
        // Counted exactly where a callback is attached. A card without an animation never raises
        // the counter, so counting it would make the wait below endless.
        ++playing;
        animation->AnimationStart([this] { ++_cardEffectAnimFinishedCounter; }, false);
      }
    }
  }
  // From here on the count is the target of the wait: three cards of which two have an animation
  // give 2.
  _specialEffectCardCount = playing;
  Show(_centerCardParentGo, true);
  // The handle is a parameter and not a capture: a coroutine copies its parameters into its frame,
  // while the captures of this temporary lambda would be gone when it resumes.
  StartRoutine([](Engine::Handle<PrdWorkSpecialEffectCardComponent> view) -> Engine::Routine {
    // A destroyed view ends the wait as well, so the routine cannot hang on a counter that no
    // longer moves.
    co_await Engine::WaitUntil(
        [view] { return !view || view->_cardEffectAnimFinishedCounter >= view->_specialEffectCardCount; });
    if (auto* v = view.get()) v->AnimateAllCardMoveToCenterCard();
  }(Engine::Handle<PrdWorkSpecialEffectCardComponent>(this)));
}

void PrdWorkSpecialEffectCardComponent::AnimateAllCardMoveToCenterCard() {
  // The score delay runs from the end of the light-up, or from now where the layout has none, so
  // the score is reached either way.
  if (UI::AnimationController* light = _centerCardLightUpObj.get()) {
    light->AnimationStart([this] { After(kScoreDelay, [this] { ShowScore(); }); }, false);
  } else {
    After(kScoreDelay, [this] { ShowScore(); });
  }
  const Engine::Vector3 center = WorldPosition(_centerCard ? _centerCard->gameObject() : nullptr);
  if (CardEffectPattern* pattern = _nowPattern.get(); pattern && _specialEffectCardCount > 0) {
    for (const auto& handle : pattern->effectCard) {
      SpecialEffectCardComponent* card = handle.get();
      if (!card) continue;
      Engine::GameObject* object = card->gameObject();
      const Engine::Vector3 from = WorldPosition(object);
      const Engine::Vector3 local = object->transform().localPosition;
      // The target is a local position, so the gap between the two world positions is added to the
      // card's own. A card at local x 50 under a parent at 100 stands at 150; with the center at
      // 400 it moves to 50 + 400 - 150 = 300, which is 400 in the world. Its z stays.
      Tweens::Move(object, {local.x + center.x - from.x, local.y + center.y - from.y, local.z}, kFlyDuration);
      if (Engine::CanvasGroup* group = card->canvasGroup()) Tweens::Fade(group, 0, kFlyDuration);
      Show(card->Ps3(), false);
    }
  }
  App::AppliSoundManager::instance().PlayVoice(_param.eventCenterCharaId, CENTER_CHARA_VOICE_FILE);
}

void PrdWorkSpecialEffectCardComponent::ShowScore() {
  // The prompt appears as the count-up starts, so a tap can finish the view before the number has
  // run up.
  Show(_tapToNext, true);
  Show(_textScoreRoot, true);
  if (std::fabs(_param.specialScore) < 1e-6f) {
    SetText(_textScore, "0");
  } else {
    CountUp(_textScore, _param.specialScore, SHOW_SCORE_TWEEN_DURATION);
  }
}

void PrdWorkSpecialEffectCardComponent::OnClickScreen() {
  // Taps during the card animations and the light-up are dropped here, because Initialize hides
  // the prompt.
  if (tapShown()) Report(_onFinish);
}

void PrdWorkSpecialEffectCardComponent::Update() {
  if (tapShown() && IsAuto()) OnClickScreen();
}

}  // namespace Velmo::Pages::Work

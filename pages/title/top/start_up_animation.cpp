/*
 * Steps the opening through its phases from Update, with one clock that restarts for the last
 * wait. In the notice phase elapsed time alone sets the alpha; at 4.0 seconds the music event
 * fires and the white cover's animation takes over. The end of that animation, not the clock,
 * leads on to the voice wait, after which Finish closes the opening.
 */
#include "pages/title/top/start_up_animation.h"

#include <algorithm>

#include "app/sound/appli_sound_manager.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Pages::Title {

void StartUpAnimation::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<StartUpAnimation>("StartUpAnimation")
      .Field("_whiteMask", &StartUpAnimation::_whiteMask)
      .Field("_attention", &StartUpAnimation::_attention)
      .Field("_blackMaskImage", &StartUpAnimation::_blackMaskImage)
      .Field("_frontObject", &StartUpAnimation::_frontObject);
}

void StartUpAnimation::StartAnimation(int charaId) {
  _charaId = charaId;
  _elapsed = 0;
  _phase = Phase::Notice;
  SetNoticeAlpha(0);
}

// `shown` 0: the black cover over a hidden notice; 1: the notice in full.
void StartUpAnimation::SetNoticeAlpha(double shown) {
  const auto value = static_cast<float>(std::clamp(shown, 0.0, 1.0));
  if (_blackMaskImage) _blackMaskImage->SetAlpha(1.0f - value);
  if (_attention) _attention->alpha = value;
}

void StartUpAnimation::Update() {
  if (_phase == Phase::Idle || _phase == Phase::Done || _phase == Phase::WhiteMask) return;
  _elapsed += Engine::Time::deltaTime();
  if (_phase == Phase::VoiceWait) {
    if (_elapsed >= kStep) Finish();
    return;
  }
  // Fade in after the first wait, stay, fade out.
  const double fadeOutAt = kFirstWait + kStep + kNoticeShown;
  if (_elapsed < fadeOutAt) {
    // The clamp covers the waits too: at 0.4 seconds the value is -1.2 and shows nothing, at 1.25
    // it is 0.5, and from 1.5 to 3.5 it stays full.
    SetNoticeAlpha((_elapsed - kFirstWait) / kStep);
    return;
  }
  SetNoticeAlpha(1.0 - (_elapsed - fadeOutAt) / kStep);
  if (_elapsed < fadeOutAt + kStep) return;

  // Set before the animation starts, because OnWhiteMaskEnded ignores every other phase and,
  // without a cover, the callback runs at once.
  _phase = Phase::WhiteMask;
  if (onPlayBGMEvent) onPlayBGMEvent();
  Engine::Handle<StartUpAnimation> self(this);
  const auto ended = [self] {
    if (auto* opening = self.get()) opening->OnWhiteMaskEnded();
  };
  if (!_whiteMask) return ended();
  _whiteMask->AnimationStart("FadeOut", ended, true);
}

void StartUpAnimation::OnWhiteMaskEnded() {
  if (_phase != Phase::WhiteMask) return;
  _phase = Phase::VoiceWait;
  _elapsed = 0;
}

void StartUpAnimation::Finish() {
  _phase = Phase::Done;
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayVoice(_charaId, EnumList::Voice::Title);
  if (_frontObject) _frontObject->SetActive(true);
  gameObject()->SetActive(false);
}

}  // namespace Velmo::Pages::Title

/*
 * Runs two independent queues, one for the picture slots and one for the clock hands, on the same
 * pattern. A public call starts the work at once or, while `_animating` is set, stores the
 * request, and Update starts the stored request on a frame where the flag is clear. For the
 * pictures the flag is cleared by the animation's event or by a time bound, for the hands by the
 * end of the Turn routine. Zero marks an empty queue in both, so a waiting schedule id of 0 is
 * never switched to.
 */
#include "pages/album/top/album_top_visuals.h"

#include <algorithm>
#include <string>

#include "app/shell/sprite_utils.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/composite_format.h"

namespace Velmo::Pages::Album {

void AlbumTopBgImage::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumTopBgImage>("AlbumTopBgImage")
      .Field("_bgImageList", &AlbumTopBgImage::_bgImageList)
      .Field("_photo1ImageList", &AlbumTopBgImage::_photo1ImageList)
      .Field("_photo2ImageList", &AlbumTopBgImage::_photo2ImageList)
      .Field("_logoImageList", &AlbumTopBgImage::_logoImageList)
      .Field("_animator", &AlbumTopBgImage::_animator);
}

void AlbumTopBgImage::RemapReferences(const Engine::ReferenceMap& map) {
  // The braces hold the addresses of the lists, so the loop remaps the members themselves and not
  // copies of them.
  for (auto* list : {&_bgImageList, &_photo1ImageList, &_photo2ImageList, &_logoImageList})
    for (auto& image : *list) image.Remap(map);
  _animator.Remap(map);
}

void AlbumTopBgImage::SetImage(int index, std::int32_t scheduleId) {
  // The background list decides which slots exist. A slot without a background image is refused as
  // a whole: its photos and logo are not loaded and its recorded month stays as it was.
  if (index < 0 || static_cast<std::size_t>(index) >= _bgImageList.size() || !_bgImageList[index]) return;
  if (_slotScheduleIds.size() < _bgImageList.size()) _slotScheduleIds.resize(_bgImageList.size());
  _slotScheduleIds[static_cast<std::size_t>(index)] = scheduleId;
  // Schedule id 24 gives "partial/textures/zemra/memories/top/24/universal"; the four pictures
  // share this bundle and differ only in the sprite name.
  const std::string bundle = Velmo::MasterData::CompositeFormat::Format(BUNDLE_PATH_FORMAT, {scheduleId});
  const auto put = [&](const std::vector<Engine::Handle<Engine::Image>>& list, const char* name) {
    // The photo and logo lists may be shorter than the background list, so a picture missing there
    // is skipped without stopping the others.
    if (static_cast<std::size_t>(index) >= list.size()) return;
    if (Engine::Image* image = list[static_cast<std::size_t>(index)].get())
      App::SpriteUtils::LoadSprite(bundle, ::EnumList::SpriteType::None, name, image, nullptr);
  };
  put(_bgImageList, BG_IMAGE);
  put(_photo1ImageList, PHOTO1_IMAGE);
  put(_photo2ImageList, PHOTO2_IMAGE);
  put(_logoImageList, LOGO_IMAGE);
}

void AlbumTopBgImage::SwitchImage(std::int32_t scheduleId) {
  if (_animating) {
    _queuedScheduleId = scheduleId;
    return;
  }
  const int slots = static_cast<int>(_bgImageList.size());
  // The index moves on before the slot is filled, so with two or more slots the picture shown so
  // far is left untouched during the switch. With 3 slots it runs 0, 1, 2, 0; the test for no
  // slots avoids a modulo by zero.
  _currentIndex = slots > 0 ? (_currentIndex + 1) % slots : 0;
  SetImage(_currentIndex, scheduleId);
  Engine::Animator* animator = _animator.get();
  // Without an animation to wait for, the switch is over at once.
  if (!animator || !animator->hasState()) return;
  _animating = true;
  // Seconds left over from the last switch would bring the bound in Update forward.
  _animatingSeconds = 0;
  animator->SetTrigger(SWITCH_TRIGGER);
}

// Clears the flag only; a waiting month is started by the next Update, not from within the
// animator's event.
void AlbumTopBgImage::OnFinishedAnimation() { _animating = false; }

bool AlbumTopBgImage::OnAnimationEvent(std::string_view method, std::string_view) {
  if (method != "OnFinishedAnimation") return false;
  OnFinishedAnimation();
  return true;
}

void AlbumTopBgImage::Update() {
  if (_animating) {
    // An animation that never reports its end lets the waiting month through
    // after a bound rather than holding it for ever.
    _animatingSeconds += Engine::Time::deltaTime();
    // Once the bound is reached the code runs on, so a waiting month starts in this same frame.
    if (_animatingSeconds < kSwitchBoundSeconds) return;
    _animating = false;
  }
  if (_queuedScheduleId == 0) return;
  const std::int32_t queued = _queuedScheduleId;
  // Emptied before the call so that the month is started once; SwitchImage does not queue it
  // again, as `_animating` is false here.
  _queuedScheduleId = 0;
  SwitchImage(queued);
}

void AlbumTopClockAnimation::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumTopClockAnimation>("AlbumTopClockAnimation")
      .Field("_longHandImage", &AlbumTopClockAnimation::_longHandImage)
      .Field("_shortHandImage", &AlbumTopClockAnimation::_shortHandImage)
      .Field("_secondsPerScheduleDiff", &AlbumTopClockAnimation::_secondsPerScheduleDiff)
      .Field("_rotateSeconds", &AlbumTopClockAnimation::_rotateSeconds);
}

void AlbumTopClockAnimation::Rotate(int scheduleDiff) {
  if (_animating) {
    // Added, not replaced: each waiting month change still turns the hands.
    _queuedScheduleDiff += scheduleDiff;
    return;
  }
  StartRoutine(Turn(scheduleDiff));
}

void AlbumTopClockAnimation::Update() {
  // Waiting changes can cancel out: +2 and then -2 leave 0, and the hands stay still.
  if (_animating || _queuedScheduleDiff == 0) return;
  const int queued = _queuedScheduleDiff;
  _queuedScheduleDiff = 0;
  StartRoutine(Turn(queued));
}

Engine::Routine AlbumTopClockAnimation::Turn(int scheduleDiff) {
  _animating = true;
  // With 3600 seconds per month, a difference of 1 turns the long hand 360 degrees and the short
  // hand 30; a difference of -2 gives -720 and -60.
  const double seconds = static_cast<double>(_secondsPerScheduleDiff) * scheduleDiff;
  const float longTurn = static_cast<float>(seconds / MINUTE_SECONDS * CIRCLE);
  const float shortTurn = static_cast<float>(seconds / HOUR_SECONDS * CIRCLE);
  Engine::RectTransform* longHand = _longHandImage.get();
  Engine::RectTransform* shortHand = _shortHandImage.get();
  // Each frame sets the angle from this starting value plus a share of the turn, so rounding does
  // not build up over the frames.
  const float longFrom = longHand ? longHand->localEulerAngles.z : 0;
  const float shortFrom = shortHand ? shortHand->localEulerAngles.z : 0;
  const double duration = std::max(0.0, static_cast<double>(_rotateSeconds));
  for (double t = 0; t < duration;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // Capped at 1 so that a long last frame does not overshoot: at 0.6 of 0.5 seconds the share is
    // 1, not 1.2.
    const float share = static_cast<float>(std::min(1.0, duration > 0 ? t / duration : 1.0));
    // Fetched again after each wait, since a hand may be gone by the time the routine resumes.
    if (Engine::RectTransform* hand = _longHandImage.get()) hand->localEulerAngles.z = longFrom + longTurn * share;
    if (Engine::RectTransform* hand = _shortHandImage.get()) hand->localEulerAngles.z = shortFrom + shortTurn * share;
  }
  // Also covers a duration of zero or less, where the loop never runs and the hands jump straight
  // to the end.
  if (Engine::RectTransform* hand = _longHandImage.get()) hand->localEulerAngles.z = longFrom + longTurn;
  if (Engine::RectTransform* hand = _shortHandImage.get()) hand->localEulerAngles.z = shortFrom + shortTurn;
  _animating = false;
}

}  // namespace Velmo::Pages::Album

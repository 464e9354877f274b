/*
 * Shows level progress on two gauges and animates one of them at a time. SetData places both at
 * once from experience values, while the two Start methods take ready fractions, set the starting
 * picture immediately and let a delayed tween move a single gauge. Both store their tween in
 * _animation, which is what SkipAnimation and IsPlayingAnimation act on.
 */
#include "app/widgets/lesson_result_user_level.h"

#include <memory>
#include <utility>

#include "engine/anim/tweens.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {
constexpr double kDelaySeconds = 0.5;
constexpr double kDurationSeconds = 1.0;

void SetSlider(const Engine::Handle<Engine::Slider>& slider, float value) {
  if (Engine::Slider* s = slider.get()) s->SetValue(value);
}
}  // namespace

void LessonResultUserLevel::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultUserLevel>("LessonResultUserLevel")
      .Field("_levelSlider", &LessonResultUserLevel::_levelSlider)
      .Field("_levelText", &LessonResultUserLevel::_levelText)
      .Field("_expText", &LessonResultUserLevel::_expText)
      .Field("_extraExpSlider", &LessonResultUserLevel::_extraExpSlider)
      .Field("_accessoryImage", &LessonResultUserLevel::_accessoryImage)
      .Field("_extraAccessorySprite", &LessonResultUserLevel::_extraAccessorySprite)
      .Field("_defaultAccessorySprite", &LessonResultUserLevel::_defaultAccessorySprite);
}

float LessonResultUserLevel::Fraction(int exp, int begin, int next) {
  const int span = next - begin;
  if (span <= 0) return 1.0f;
  // The casts come before the division, since integer division would give 0 for any partly filled
  // level. For exp 150 in a level from 100 to 300 this is 50 / 200 = 0.25. The result is not
  // clamped: exp 350 gives 1.25.
  return static_cast<float>(exp - begin) / static_cast<float>(span);
}

void LessonResultUserLevel::SetData(int level, int baseExp, int totalExp, int nextLevelExp, int extraExp) {
  SetLevel(level);
  // The text counts from the start of the level, not from zero. With baseExp 150, extraExp 50 and
  // a level from 100 to 300 it gets 100 and 200, while the gauges below stand at 0.25 and 0.5.
  if (Engine::Text* text = _expText.get())
    text->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction,
                                                         {baseExp + extraExp - totalExp, nextLevelExp - totalExp});
  SetSlider(_levelSlider, Fraction(baseExp, totalExp, nextLevelExp));
  SetSlider(_extraExpSlider, Fraction(baseExp + extraExp, totalExp, nextLevelExp));
}

void LessonResultUserLevel::SetLevel(int level) {
  if (Engine::Text* text = _levelText.get()) text->text = std::to_string(level);
}

void LessonResultUserLevel::SetText(const std::string& exp, const std::string& next) {
  if (Engine::Text* text = _expText.get())
    text->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {exp, next});
}

void LessonResultUserLevel::StartAnimation(float from, float to, Action callback) {
  CircleSliderAccessoryImage* marker = _accessoryImage.get();
  if (marker) {
    marker->SetTargetSlider(_levelSlider.get());
    // Restores the default sprite, because StartExtraAnimation may have left the extra one on the
    // marker.
    marker->set_sprite(_defaultAccessorySprite);
  }
  SetSlider(_extraExpSlider, 0);
  // Set before the tween exists, so the gauge already stands at `from` during the pause.
  SetSlider(_levelSlider, from);
  // The tween callback holds its own copy of the handle, and SetSlider tests it on every step, so
  // a slider that is gone is skipped.
  const Engine::Handle<Engine::Slider> slider = _levelSlider;
  _animation = Engine::Tweens::Value(
                   from, to, kDurationSeconds, [slider](float v) { SetSlider(slider, v); }, this)
                   .SetDelay(kDelaySeconds)
                   .OnComplete(std::move(callback));
}

void LessonResultUserLevel::StartExtraAnimation(float from, float to, Action callback) {
  // Both gauges start level; only the extra one moves, so the part gained shows as the difference
  // between them.
  SetSlider(_levelSlider, from);
  SetSlider(_extraExpSlider, from);
  if (CircleSliderAccessoryImage* marker = _accessoryImage.get()) marker->SetTargetSlider(_extraExpSlider.get());
  const Engine::Handle<Engine::Slider> slider = _extraExpSlider;
  const Engine::Handle<CircleSliderAccessoryImage> marker = _accessoryImage;
  const std::string extraSprite = _extraAccessorySprite;
  // The first value after the pause is the tween starting to move.
  auto started = std::make_shared<bool>(false);
  _animation = Engine::Tweens::Value(
                   from, to, kDurationSeconds,
                   [slider, marker, extraSprite, started](float v) {
                     // The sprite changes once, on the first value, so the marker keeps its old
                     // look through the pause. The flag is shared because std::function may copy
                     // the lambda, and all copies must see the same state.
                     if (!*started) {
                       *started = true;
                       if (CircleSliderAccessoryImage* m = marker.get()) m->set_sprite(extraSprite);
                     }
                     SetSlider(slider, v);
                   },
                   this)
                   .SetDelay(kDelaySeconds)
                   .OnComplete(std::move(callback));
}

// The gauges keep the last value they were given. Since the completion callback is dropped, a
// caller that relies on it has to carry on by itself after a skip.
void LessonResultUserLevel::SkipAnimation() { _animation.Kill(false); }

}  // namespace Velmo::App

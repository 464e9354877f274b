/*
 * Shared helpers for the work game's views: delayed steps run as routines on the view, and a
 * target object or text that is absent is passed over without effect.
 */
#include "pages/work/game/work_base_component.h"

#include <utility>

#include "app/settings/appli_save_data.h"
#include "engine/anim/ease.h"
#include "engine/anim/tweens.h"
#include "engine/core/routine.h"
#include "player/logic/work_util.h"

namespace Velmo::Pages::Work {

namespace {

// Both arguments are taken by value so that they live in the coroutine's frame; a reference could
// dangle once After had returned.
Engine::Routine DelayThen(double seconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds(seconds);
  action();
}

}  // namespace

bool WorkBaseComponent::IsAuto() { return App::AppliSaveData::workAuto(); }

// The routine runs on this view and ends with it, so `action` may hold it.
void WorkBaseComponent::After(double seconds, std::function<void()> action) {
  StartRoutine(DelayThen(seconds, std::move(action)));
}

// Emptied before the call, because the callback may destroy the view that owns done; the local
// copy stays alive until it returns, and a second Report finds nothing to call.
void WorkBaseComponent::Report(Done& done) {
  if (!done) return;
  Done once = std::exchange(done, nullptr);
  once();
}

void WorkBaseComponent::Show(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void WorkBaseComponent::SetText(const Engine::Handle<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.get()) t->text = std::move(value);
}

void WorkBaseComponent::CountUp(const Engine::Handle<Engine::Text>& text, float to, double seconds) {
  Engine::Text* target = text.get();
  if (!target) return;
  Engine::Handle<Engine::Text> handle = text;
  Engine::Tweens::Value(
      0, to, seconds,
      [handle](float value) {
        if (Engine::Text* t = handle.get()) t->text = Logic::WorkUtil::ConvertValueToStringWithComma(value);
      },
      target)
      .SetEase(Engine::Ease::InQuad);  // the nearest of our curves to a circular ease-in
}

}  // namespace Velmo::Pages::Work

/*
 * Builds a toast from its layout and runs it through one coroutine from appearance to removal.
 * Create fills in the text and SetUI starts Play, which calls FadeIn, waits for `_isFadeIn`, calls
 * FadeOut, waits for `_isFadeOut` and destroys the object. The tweens report their end through
 * those two flags, so a path that never sets its flag would leave the toast on screen.
 */
#include "ui/simple_message.h"

#include "engine/anim/tweens.h"
#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"

namespace Velmo::UI {

using Engine::Handle;

SimpleMessage* SimpleMessage::Create(const std::string& message) {
  Engine::Prototype layout = Engine::Resources::Load(kTemplatePath);
  if (!layout) {
    Engine::Console::Error(std::string("the toast layout ") + kTemplatePath + " is missing");
    return nullptr;
  }
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*layout, nullptr);
  auto* toast = copy->GetComponent<SimpleMessage>();
  if (toast) toast->SetUI(message);
  return toast;
}

void SimpleMessage::SetUI(const std::string& message) {
  if (Engine::Text* t = textComment.get()) t->text = message;
  if (Engine::Image* area = commentArea.get()) area->gameObject()->SetActive(true);
  StartRoutine(Play());
}

// SetUI has already started Play, so a toast from Create needs no call to this.
void SimpleMessage::PlayAnim() { StartRoutine(Play()); }

void SimpleMessage::FadeIn() {
  Handle<SimpleMessage> self(this);
  Engine::Image* area = commentArea.get();
  if (area) Engine::Tweens::Fade(area, 1, kFadeInSeconds);
  if (Engine::Text* t = textComment.get()) Engine::Tweens::Fade(t, 1, kFadeInSeconds);
  // Without a balloon there is no rise to wait for, so the flag is set at once and Play can go on.
  if (!area) {
    _isFadeIn = true;
    return;
  }
  Engine::Vector3 target = area->gameObject()->transform().localPosition;
  target.y = kRiseTargetY;
  // The flag hangs on the rise, not the fade: at 0.4 s against 0.3 s it ends last.
  Engine::Tweens::Move(area->gameObject(), target, kRiseSeconds).OnComplete([self] {
    if (SimpleMessage* s = self.get()) s->_isFadeIn = true;
  });
}

void SimpleMessage::FadeOut() {
  Handle<SimpleMessage> self(this);
  if (Engine::Text* t = textComment.get()) Engine::Tweens::Fade(t, 0, kFadeOutSeconds).SetEase(Engine::Ease::InExpo);
  Engine::Image* area = commentArea.get();
  if (!area) {
    _isFadeOut = true;
    return;
  }
  Engine::Tweens::Fade(area, 0, kFadeOutSeconds).SetEase(Engine::Ease::InExpo).OnComplete([self] {
    if (SimpleMessage* s = self.get()) s->_isFadeOut = true;
  });
}

Engine::Routine SimpleMessage::Play() {
  FadeIn();
  Handle<SimpleMessage> self(this);
  // The wait also ends when the toast is destroyed early; the check after it then keeps FadeOut
  // from running on a dead object.
  co_await Engine::WaitUntil([self] { return !self || self->_isFadeIn; });
  if (!self) co_return;
  FadeOut();
  co_await Engine::WaitUntil([self] { return !self || self->_isFadeOut; });
  // The toast's own routine is running, so the object goes at the end of
  // this frame rather than from under it.
  if (SimpleMessage* s = self.get()) Engine::Runtime::Current().Destroy(s->gameObject());
}

}  // namespace Velmo::UI

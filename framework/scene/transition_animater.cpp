/*
 * Fades a full-screen image by stepping its alpha once per frame. Each play registers its
 * callback, gets an id, and starts a routine that ends exactly that play when the fade is over.
 * The image is held by a handle and tested at each use, so a fade can run to its end without it.
 */
#include "framework/scene/transition_animater.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layers.h"
#include "framework/game/global_canvas.h"
#include "framework/game/main_thread_delegator.h"

namespace Velmo::Game {

void FadeAnimater::Initialize() {
  Engine::GameObject* object = Engine::GameObject::Create("FadeImage");
  Engine::Image* image = object->AddComponent<Engine::Image>();
  GlobalCanvas::instance().Attach(object);
  object->AddComponent<Engine::RectTransform>()->SetSize(3000, 3000);
  image->color = Engine::Color::Clear();
  // Stays inactive until a play begins, and again after a fade in.
  object->SetActive(false);
  object->SetLayer(Engine::UILayers::NameToLayer("UI"));
  _image = image;
  animationTime = 0.2f;
}

void FadeAnimater::SetColor(const Engine::Color& color) {
  if (Engine::Image* image = _image.get()) image->color = color;
}

void FadeAnimater::PlayOut(std::function<void()> onFinished) {
  const uint64_t play = BeginPlay(std::move(onFinished));
  SetColor(Engine::Color::Clear());
  if (Engine::Image* image = _image.get()) image->gameObject()->SetActive(true);
  MainThreadDelegator::instance().StartRoutine(
      OutRoutine(std::static_pointer_cast<FadeAnimater>(shared_from_this()), play));
}

void FadeAnimater::PlayIn(std::function<void()> onFinished) {
  const uint64_t play = BeginPlay(std::move(onFinished));
  SetColor(Engine::Color::Black());
  if (Engine::Image* image = _image.get()) image->gameObject()->SetActive(true);
  MainThreadDelegator::instance().StartRoutine(
      InRoutine(std::static_pointer_cast<FadeAnimater>(shared_from_this()), play));
}

// The alpha is set from the time elapsed before this frame's time is added,
// so the first frame of a fade shows its start value.
Engine::Routine FadeAnimater::OutRoutine(std::shared_ptr<FadeAnimater> self, uint64_t play) {
  float elapsed = 0;
  while (elapsed < self->animationTime) {
    // With animationTime 0.2 and frames of 0.1 s, the alpha goes 0, 0.5, and then the loop ends.
    if (Engine::Image* image = self->_image.get()) image->color.a = elapsed / self->animationTime;
    elapsed += static_cast<float>(Engine::Time::deltaTime());
    co_await Engine::NextFrame();
  }
  // The loop stops short of alpha 1, so the end value is set here. An animationTime of 0 skips the
  // loop, and with it the division. The image stays active, keeping the screen covered until a
  // fade in.
  self->SetColor(Engine::Color::Black());
  // Lets a frame pass at full black before the callback moves the run on.
  co_await Engine::NextFrame();
  self->EndPlay(play);
}

Engine::Routine FadeAnimater::InRoutine(std::shared_ptr<FadeAnimater> self, uint64_t play) {
  float elapsed = 0;
  while (elapsed < self->animationTime) {
    if (Engine::Image* image = self->_image.get()) image->color.a = 1 - elapsed / self->animationTime;
    elapsed += static_cast<float>(Engine::Time::deltaTime());
    co_await Engine::NextFrame();
  }
  self->SetColor(Engine::Color::Clear());
  if (Engine::Image* image = self->_image.get()) image->gameObject()->SetActive(false);
  co_await Engine::NextFrame();
  self->EndPlay(play);
}

// Waiting plays are not ended here: their routines skip the image steps and still reach EndPlay.
void FadeAnimater::Release() {
  if (Engine::Image* image = _image.get()) Engine::Runtime::Current().Destroy(image->gameObject());
  _image.reset();
}

}  // namespace Velmo::Game

/*
 * Plays a page's entry as a coroutine: blocks are first shifted away almost at once, then, after a
 * short wait, tweened back by the same amount. The moves are relative, so the two shifts must
 * cancel exactly for the layout's positions to return. Blocks are reached through handles, and one
 * that is absent is passed over without stopping the rest.
 */
#include "ui/page_start_animation.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/text.h"

namespace Velmo::UI {

void PageStartAnimation::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PageStartAnimation>("PageStartAnimation")
      .Field("Top", &PageStartAnimation::Top)
      .Field("Left", &PageStartAnimation::Left)
      .Field("Right", &PageStartAnimation::Right)
      .Field("Buttom", &PageStartAnimation::Buttom)
      .Field("Center", &PageStartAnimation::Center)
      .Field("page", &PageStartAnimation::page)
      .Field("distance", &PageStartAnimation::distance)
      .Field("contentDis", &PageStartAnimation::contentDis);
}

// A copied page would otherwise animate the blocks of the layout it was copied from.
void PageStartAnimation::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto* block : {&Top, &Left, &Right, &Buttom, &Center}) block->Remap(map);
}

void PageStartAnimation::Show(std::function<void()> onAnimationEnded) {
  switch (page) {
    // The routine takes the callback by value, so it lives in the coroutine's frame across the
    // waits.
    case PAGE_TYPE::CARD_Detail: StartRoutine(CardDetail(std::move(onAnimationEnded))); break;
    case PAGE_TYPE::CARD: StartRoutine(CardList(std::move(onAnimationEnded))); break;
    case PAGE_TYPE::NOME: break;
  }
}

void PageStartAnimation::MoveX(const Engine::Handle<Engine::GameObject>& block, float by, double seconds) {
  Engine::GameObject* o = block.get();
  if (!o) return;
  // The target builds on the current position, so an earlier move must have ended first. From x
  // 100 with distance 30, a move by -30 ends at 70 and the later +30 returns to 100.
  Engine::Vector3 to = o->transform().localPosition;
  to.x += by;
  Engine::Tweens::Move(o, to, seconds);
}

void PageStartAnimation::FadeAll(const std::vector<Engine::Handle<Engine::Graphic>>& graphics, float to,
                                 double seconds) {
  for (const auto& g : graphics)
    if (Engine::Graphic* graphic = g.get()) Engine::Tweens::Fade(graphic, to, seconds);
}

std::vector<Engine::Handle<Engine::Graphic>> PageStartAnimation::Graphics(
    const Engine::Handle<Engine::GameObject>& block) {
  std::vector<Engine::Handle<Engine::Graphic>> out;
  Engine::GameObject* o = block.get();
  if (!o) return out;
  for (Engine::Image* image : o->GetComponentsInChildren<Engine::Image>()) out.emplace_back(image);
  for (Engine::Text* text : o->GetComponentsInChildren<Engine::Text>()) out.emplace_back(text);
  return out;
}

Engine::Routine PageStartAnimation::CardDetail(std::function<void()> onAnimationEnded) {
  MoveX(Left, -distance, kPlace);
  MoveX(Right, distance, kPlace);
  // Gives the 0.001 s placement time to finish. Without this wait the return moves would start
  // from the unshifted positions and leave the blocks 30 units off at the default distance.
  co_await Engine::WaitForSeconds(0.2);
  MoveX(Left, distance, 0.5);
  MoveX(Right, -distance, 0.5);
  co_await Engine::WaitForSeconds(0.5);
  if (onAnimationEnded) onAnimationEnded();
}

Engine::Routine PageStartAnimation::CardList(std::function<void()> onAnimationEnded) {
  // Both lists are gathered before Center is switched off, since the search finds active
  // descendants only.
  const auto top = Graphics(Top);
  const auto content = Graphics(Center);
  FadeAll(top, 0, kPlace);
  FadeAll(content, 0, 0.01);
  if (Engine::GameObject* center = Center.get()) center->SetActive(false);
  MoveX(Left, distance, kPlace);
  MoveX(Top, distance, kPlace);
  MoveX(Buttom, distance, kPlace);
  MoveX(Center, contentDis, kPlace);
  co_await Engine::WaitForSeconds(0.2);
  // Center comes back still transparent and shifted; its fade and slide start only after the other
  // blocks have arrived.
  if (Engine::GameObject* center = Center.get()) center->SetActive(true);
  FadeAll(top, 1, 0.3);
  MoveX(Left, -distance, 0.3);
  MoveX(Top, -distance, 0.3);
  MoveX(Buttom, -distance, 0.3);
  co_await Engine::WaitForSeconds(0.3);
  FadeAll(content, 1, 0.3);
  MoveX(Center, -contentDis, 0.3);
  // The callback therefore comes 0.2 + 0.3 + 0.3 = 0.8 seconds after the start.
  co_await Engine::WaitForSeconds(0.3);
  if (onAnimationEnded) onAnimationEnded();
}

}  // namespace Velmo::UI

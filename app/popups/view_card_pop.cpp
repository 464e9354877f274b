/*
 * Shows one card in an overlay, grows and turns its picture once it is loaded, and destroys the
 * overlay on a tap or the back key. Both inputs end in TouchScreen. Callbacks hold handles instead
 * of pointers, because a picture, button or tween may report back after the overlay is gone.
 */
#include "app/popups/view_card_pop.h"

#include "engine/anim/tweens.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::App {

void ViewCardPop::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ViewCardPop>("ViewCardPop")
      .Field("_cardImage", &ViewCardPop::_cardImage)
      .Field("_touchArea", &ViewCardPop::_touchArea);
}

void ViewCardPop::Awake() {
  UI::ButtonBase* area = _touchArea.get();
  if (!area) return;
  const Engine::Handle<ViewCardPop> self(this);
  area->onClick.AddListener([self] {
    if (ViewCardPop* pop = self.get()) pop->TouchScreen();
  });
}

void ViewCardPop::OnEnable() {
  if (!Game::AppliSceneManager::exists()) return;
  const Engine::Handle<ViewCardPop> self(this);
  // The action is kept in a member because OnDisable must pass the same one to take it off again.
  _backAction = Game::BackAction([self] {
    if (ViewCardPop* pop = self.get()) pop->TouchScreen();
  });
  Game::AppliSceneManager::instance().AddClickedCallback(_backAction);
}

// Removed when hidden as well as when destroyed: a back key must never
// reach an overlay that is not shown.
void ViewCardPop::OnDisable() {
  if (_backAction && Game::AppliSceneManager::exists())
    Game::AppliSceneManager::instance().DeleteClickedCallback(_backAction);
  // OnDestroy runs this method too; the emptied action makes that second pass do nothing.
  _backAction = {};
}

void ViewCardPop::SetCard(const Player::Card& card) {
  LargeCard* picture = _cardImage.get();
  if (!picture) return;
  const Engine::Handle<ViewCardPop> self(this);
  picture->Initialize(card, [self] {
    if (ViewCardPop* pop = self.get()) pop->Turn();
  });
}

// The scale tween and the turn run side by side for the same 0.3 seconds. A picture lying at 0
// degrees passes 45 on its way to 90.
void ViewCardPop::Turn() {
  LargeCard* picture = _cardImage.get();
  if (!picture) return;
  Engine::GameObject* object = picture->gameObject();
  Engine::Tweens::Scale(object, {1, 1, 1}, kTurnSeconds);
  auto* rect = object->GetComponent<Engine::RectTransform>();
  if (!rect) return;
  const Engine::Handle<Engine::RectTransform> turned(rect);
  const float from = rect->localEulerAngles.z;
  // The two screen-plane angles are the card's local x and y position (0
  // for the centred card of the layout).
  const Engine::Vector3 position = object->transform().localPosition;
  Engine::Tweens::Value(
      from, kTurnDegrees, kTurnSeconds,
      [turned, position](float z) {
        if (Engine::RectTransform* r = turned.get()) r->localEulerAngles = {position.x, position.y, z};
      },
      rect);
}

// Destroys the whole overlay object, not just the picture.
void ViewCardPop::TouchScreen() { Engine::Runtime::Current().Destroy(gameObject()); }

}  // namespace Velmo::App

// ViewCardPop: a full-screen overlay of one card as a large picture turned
// by 90 degrees. The card pages instantiate it from a template they hold;
// a tap on its touch area or the back key removes it, and its back-key
// callback is registered only while it is active.
#pragma once

#include "app/navigation/appli_scene_manager.h"
#include "app/widgets/large_card.h"
#include "engine/core/component.h"
#include "player/records/card.h"
#include "ui/button_base.h"

namespace Velmo::App {

class ViewCardPop : public Engine::ComponentBase<ViewCardPop> {
 public:
  static constexpr double kTurnSeconds = 0.3;
  static constexpr float kTurnDegrees = 90.0f;

  static void RegisterLayoutType();

  // Shows the card; once its picture is in place it grows to full size and
  // turns.
  void SetCard(const Player::Card& card);
  // Bound to the overlay's full-screen touch area.
  void TouchScreen();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _cardImage.Remap(map);
    _touchArea.Remap(map);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  void Turn();

  Engine::Handle<LargeCard> _cardImage;
  Engine::Handle<UI::ButtonBase> _touchArea;
  Game::BackAction _backAction;
};

}  // namespace Velmo::App

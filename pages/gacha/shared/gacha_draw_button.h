// One draw button of the gacha page and the payment picture it shares with
// the draw confirmation: the price ("1" for a ticket), what pays for it,
// the balloon (the entry's own text, its draws left or tickets held) and
// the step balloon of a step gacha.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/logic/gacha_rules.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Gacha {

class GachaConsumeImage : public Engine::ComponentBase<GachaConsumeImage> {
 public:
  // Set by the layout: the image and the sprite of each payment kind.
  Engine::Handle<Engine::Image> _image;
  std::string _paidDiamondSprite = "icon_paid_diamond";
  std::string _diamondSprite = "icon_diamond";
  std::string _friendPointSprite = "icon_friend_point";

  static void RegisterLayoutType();
  void Initialize(const Logic::Gacha& entry);

  void RemapReferences(const Engine::ReferenceMap& map) override { _image.Remap(map); }
};

class GachaDrawButton : public Engine::ComponentBase<GachaDrawButton> {
 public:
  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::Text> _priceText;
  Engine::Handle<GachaConsumeImage> _consumeImage;
  Engine::Handle<Engine::GameObject> _balloon;
  Engine::Handle<Engine::Text> _balloonText;
  Engine::Handle<GachaConsumeImage> _balloonConsumeImage;
  Engine::Handle<Engine::GameObject> _stepBalloon;
  Engine::Handle<Engine::Text> _stepBalloonText;

  static void RegisterLayoutType();
  void Initialize(const Logic::Gacha& entry);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _button.Remap(map);
    _priceText.Remap(map);
    _consumeImage.Remap(map);
    _balloon.Remap(map);
    _balloonText.Remap(map);
    _balloonConsumeImage.Remap(map);
    _stepBalloon.Remap(map);
    _stepBalloonText.Remap(map);
  }
};

}  // namespace Velmo::Pages::Gacha

// The popups of a draw's result: one card large for a single reward, a
// grid of cards for several (new cards marked), both with the next-step
// balloon of a step gacha and a draw-again button; and the friend draw's
// result, shown on the gacha page. Closing a result goes back to the
// gacha page at the drawn gacha, or home during the tutorial.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/logic/gacha_rules.h"
#include "player/records/progress.h"
#include "ui/animation_controller.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Gacha {

// One card of a result: its picture, name and the new mark; a tap opens
// the card's preview.
class GachaResultCard : public Engine::ComponentBase<GachaResultCard> {
 public:
  // Set by the layout.
  Engine::Handle<UI::ButtonBase> _button;
  Engine::Handle<Engine::Image> _picture;
  Engine::Handle<Engine::Text> _name;
  Engine::Handle<Engine::GameObject> _newImage;

  static void RegisterLayoutType();
  void Initialize(std::int32_t cardId, bool isNew, bool large);
  std::int32_t cardId() const { return _cardId; }
  bool isNew() const { return _isNew; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _button.Remap(map);
    _picture.Remap(map);
    _name.Remap(map);
    _newImage.Remap(map);
  }

 private:
  std::int32_t _cardId = 0;
  bool _isNew = false;
  bool _connected = false;
};

struct GachaResultPopupParam {
  std::vector<Logic::Reward> cardList;
  Logic::Gacha gacha;
  std::vector<std::int32_t> newIds;
};

// Both draw results: a single reward is shown large, several as a grid.
class GachaResultPopup : public Engine::ComponentBase<GachaResultPopup, UI::PopupBase<GachaResultPopupParam>> {
 public:
  // Set by the layout.
  Engine::Handle<GachaResultCard> _card;          // the single popup's card
  Engine::Handle<GachaResultCard> _itemTemplate;  // the multiple popup's cell
  Engine::Handle<Engine::GameObject> _itemContainer;
  Engine::Handle<Engine::GameObject> _stepBalloon;
  Engine::Handle<Engine::Text> _stepBalloonText;
  Engine::Handle<UI::ButtonBase> _drawAgainButton;

  static void RegisterLayoutType();
  void Initialize(GachaResultPopupParam param) override;
  const std::optional<Logic::Gacha>& nextGacha() const { return _nextGacha; }
  const std::vector<Engine::Handle<GachaResultCard>>& items() const { return _items; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _card.Remap(map);
    _itemTemplate.Remap(map);
    _itemContainer.Remap(map);
    _stepBalloon.Remap(map);
    _stepBalloonText.Remap(map);
    _drawAgainButton.Remap(map);
  }

 private:
  std::optional<Logic::Gacha> _nextGacha;
  std::vector<Engine::Handle<GachaResultCard>> _items;
};

// The two layouts of the result, by the popup factory's names.
class GachaSingleResultPopup : public Engine::ComponentBase<GachaSingleResultPopup, GachaResultPopup> {};
class GachaMultipleResultPopup : public Engine::ComponentBase<GachaMultipleResultPopup, GachaResultPopup> {};

// The friend draw's rewards, one icon each.
class GachaFriendResultPopup
    : public Engine::ComponentBase<GachaFriendResultPopup, UI::PopupBase<std::vector<Logic::Reward>>> {
 public:
  // Set by the layout.
  Engine::Handle<GachaResultCard> _iconTemplate;
  Engine::Handle<Engine::GameObject> _rewardContainer;

  static void RegisterLayoutType();
  void Initialize(std::vector<Logic::Reward> rewards) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _iconTemplate.Remap(map);
    _rewardContainer.Remap(map);
  }
};

// The result of a draw: the single popup for one reward, else the multiple
// one. The openers do nothing while the bundle popups are not ready.
void OpenGachaResultPopup(const GachaResultPopupParam& param);
// The same result opened anew one frame later (after a card-box extension
// bought on the draw-again path).
void ReopenGachaResultPopup(const GachaResultPopupParam& param);
void OpenGachaFriendResultPopup(const std::vector<Logic::Reward>& rewards, const Logic::Gacha& entry,
                                Engine::Handle<UI::AnimationController> animationTemplate);

}  // namespace Velmo::Pages::Gacha

// The draw animation: the drawn cards revealed one by one (a tap shows the
// next, the tap after the last ends it; skip ends it at once), with the
// shown-rarity roll that decides which star effects come before a card.
// The page's own animation carries this component; a downloaded animation
// is a layout whose root carries one too.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "masterdata/records/card.h"
#include "player/records/progress.h"
#include "ui/animation_controller.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Gacha {

class GachaAnimation : public Engine::ComponentBase<GachaAnimation, UI::AnimationController> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::Image> _card;
  Engine::Handle<Engine::GameObject> _star2effect;
  Engine::Handle<Engine::GameObject> _star3effect;
  Engine::Handle<Engine::Text> _seriesName;
  Engine::Handle<Engine::Text> _memberName;
  Engine::Handle<Engine::Text> _rarityText;
  Engine::Handle<UI::ButtonBase> _tapButton;
  Engine::Handle<UI::ButtonBase> _skipButton;

  static void RegisterLayoutType();

  void Initialize(const std::vector<Logic::Reward>& rewards);
  void AnimationStart(Callback callback, bool isHide) override;
  void Tap();
  void Skip();
  // Shows the next card; past the last card it does nothing.
  void CardImageChange();
  // Rolls the shown rarity and shows its star effects.
  int rarityCheck();

  int count() const { return _count; }
  std::size_t cardCount() const { return _cardList.size(); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    UI::AnimationController::RemapReferences(map);
    _card.Remap(map);
    _star2effect.Remap(map);
    _star3effect.Remap(map);
    _seriesName.Remap(map);
    _memberName.Remap(map);
    _rarityText.Remap(map);
    _tapButton.Remap(map);
    _skipButton.Remap(map);
  }

 private:
  static std::mt19937& Random();

  std::vector<::DTO::DTOCard> _cardList;
  int _count = 0;
  int _cardRare = 0;
  bool _connected = false;
};

}  // namespace Velmo::Pages::Gacha

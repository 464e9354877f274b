// The experience gauge of one team card on the result page's card view:
// the card before the work (the player record, not yet merged) against the
// card of the end answer. The bar fills once per level the card gained,
// then runs to where the answer's experience stands in its level; a card
// at its highest level shows "-" and a full bar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/records/card.h"

namespace Velmo::Pages::Work {

// One pass of a card gauge: the level shown while it runs, the bar from
// `from` to `to` (within 0 and 1), the experience texts and the gained
// experience shown (recounted after each level).
struct CardGaugePass {
  std::int32_t level = 0;
  float from = 0;
  float to = 0;
  std::string current;
  std::string next;
  std::int32_t gained = 0;
};
// The passes from the card before the work to the card after it. A level
// whose span is empty shows as full, so no pass divides by zero; at most
// kMaxCardPasses passes, and a card that would not move on stops.
inline constexpr std::size_t kMaxCardPasses = 200;
std::vector<CardGaugePass> CardGaugePasses(const Player::Card& before, const Player::Card& after);

class WorkResultCardItem : public Engine::ComponentBase<WorkResultCardItem> {
 public:
  static constexpr float kPassDelay = 0.2f;
  static constexpr float kPassSeconds = 0.5f;

  // Set by the layout.
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _gainedText;
  Engine::Handle<Engine::Text> _currentText;
  Engine::Handle<Engine::Text> _nextText;
  Engine::Handle<Engine::Slider> _bar;

  static void RegisterLayoutType();
  void Show(const Player::Card& after, const Player::Card& before);
  // Stops the bar and shows the card after the work.
  void SkipAnimation();

  std::int32_t cardId() const { return _after.id; }
  const std::vector<CardGaugePass>& passes() const { return _passes; }
  bool done() const { return _done; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  void ShowPass(const CardGaugePass& pass);

  Player::Card _after;
  std::vector<CardGaugePass> _passes;
  std::size_t _pass = 0;
  float _time = -1;  // below 0 while no pass runs
  bool _done = false;
};

}  // namespace Velmo::Pages::Work

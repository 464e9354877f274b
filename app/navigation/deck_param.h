// The parameter of the deck page "deck": which kind of deck and which deck
// to show first, and, for another player's decks, the decks and cards to
// show read-only. The card list page hands one back when it closes onto
// the deck page.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "player/records/card.h"
#include "player/records/deck.h"
#include "ui/scene_change_param.h"

namespace Velmo::App {

// The decks of one carousel, edited in place by the deck page and by the
// card list page opened from one of its slots: both hold the same list.
using DeckList = std::vector<std::shared_ptr<Player::Deck>>;
using SharedDeckList = std::shared_ptr<DeckList>;

class DeckParam : public UI::SceneChangeParam {
 public:
  static constexpr const char* kPageName = "deck";

  Player::DeckType deckType = Player::DeckType::Lesson;
  std::int32_t deckIndex = 0;
  // Another player's decks and cards; none for the player's own.
  std::optional<std::vector<Player::WorkDeck>> workDeckList;
  std::optional<std::vector<Player::LessonDeck>> lessonDeckList;
  std::optional<std::vector<Player::Card>> cardList;
  bool isOtherDeck = false;
};

// The deck page: the card list page, closing back onto it, names the kind
// and deck to show when it shows again.
class IDeckParamReceiver {
 public:
  virtual ~IDeckParamReceiver() = default;
  virtual void SettingParam(std::shared_ptr<DeckParam> param) = 0;
};

}  // namespace Velmo::App

// Decks as the tutorial shows them, and the player's owned card and
// character progress by id.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "player/records/card.h"
#include "player/records/chara.h"
#include "player/records/deck.h"

namespace Velmo::Logic {

// The player's lesson deck of that number with the tutorial's display cards
// in its slots: each slot keeps its owned-card id and shows the card that
// the tutorial tables map the owned card's master id to. An empty slot, or a
// card the tutorial tables do not map, shows nothing.
Player::LessonDeck GetTutorialDummyLessonDeck(std::int32_t deckNo);
// The work deck of that number holding the tutorial's work deck instead:
// one card per tutorial work-deck row, in file order.
std::shared_ptr<Player::WorkDeck> GetTutorialDummyWorkDeck(std::int32_t deckNo);

// The owned card of that owned-card id; none when the player has none.
std::optional<Player::Card> FindCard(std::int32_t userCardId);
// The progress with a character for the player's gender (or the given one);
// a new record of that character, every other field 0, when there is none.
Chara FindChara(std::int32_t charaId);
Chara FindCharaGender(std::int32_t charaId, std::int32_t userGender);

}  // namespace Velmo::Logic

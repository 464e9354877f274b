// The recommended deck: the player's strongest cards put into one deck,
// ranked by a parameter (or the sum of the three) with cards of a chosen
// attribute first. Two copies of one card never stand in the same deck.
#pragma once

#include <cstdint>
#include <vector>

#include "player/records/card.h"
#include "player/records/deck.h"

namespace Velmo::Logic {

struct RecommendChoice {
  Player::AttributeType attribute = Player::AttributeType::Sub;  // Sub: no attribute preferred
  Player::AttributeType status = Player::AttributeType::Sub;     // Sub: rank by the total
};

// What the builder reads besides the cards: the player's work slot limit
// (the level row's member count) and the event's centre character.
struct RecommendLimits {
  std::int32_t workMembers = 0;
  std::int32_t centreCharaId = 0;
};

// The cards in recommendation order; both sorts are stable, so equal
// cards keep the order of `cards`.
std::vector<const Player::Card*> RecommendCandidates(const std::vector<Player::Card>& cards, RecommendChoice choice);

// Fills `deck` of kind `kind` from `cards`. A work deck gets only its first
// `workMembers` slots (the others keep their cards); lesson and special
// work decks are filled whole, unfilled slots left empty. In a special work
// deck the special slots take only cards of the centre character.
void MakeRecommendedDeck(Player::Deck& deck, Player::DeckType kind, RecommendChoice choice,
                         const std::vector<Player::Card>& cards, RecommendLimits limits);

// The same over the player's own cards, level row and the centre character
// of `eventId`.
void MakeRecommendedDeck(Player::Deck& deck, Player::DeckType kind, RecommendChoice choice, std::int32_t eventId);

}  // namespace Velmo::Logic

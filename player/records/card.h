// One owned card as the server sends it in the player record, with the three
// parameters that decks add up. Every other view of a card (names, skills,
// the potential board, team membership) belongs to the cards feature.
#pragma once

#include <cstdint>

#include <boost/describe.hpp>

namespace Velmo::Player {

enum class AttributeType : std::int32_t { Sub = 0, Berry = 1, Mint = 2, Citrus = 3 };

struct Card {
  std::int32_t id = 0;        // the owned card's id: deck slots, requests and favourites use it
  std::int32_t masterId = 0;  // its row in the card master
  std::int32_t experience = 0;
  std::int32_t exceed = 0;  // limit breaks done
  std::int32_t flagProtection = 0;
  std::int64_t flagCharmBoard = 0;  // opened potential positions, one bit each
  float extendParam1 = 0;           // potential bonus for Berry, Mint and Citrus
  float extendParam2 = 0;
  float extendParam3 = 0;

  // The level the experience reaches in the card level table: 1 for no
  // experience, 0 when no row is reached.
  std::int32_t Level() const;
  // The rarity's highest level.
  std::int32_t MaxLevel() const;
  // The master's parameter progression for an attribute at the current
  // level, rounded half away from zero; 0 for Sub.
  std::int32_t LevelParam(AttributeType attribute) const;
  std::int32_t Mentality() const;  // Berry
  std::int32_t Beauty() const;     // Mint
  std::int32_t Vitality() const;   // Citrus
  // The parameter of an attribute as decks sum it; 0 for Sub.
  float GetAttributeValue(AttributeType attribute) const;
};
BOOST_DESCRIBE_STRUCT(Card, (),
                      (id, masterId, experience, exceed, flagProtection, flagCharmBoard, extendParam1, extendParam2,
                       extendParam3))

}  // namespace Velmo::Player

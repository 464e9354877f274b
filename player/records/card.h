// One owned card as the server sends it in the player record, and every value
// a page shows or ranks it by, derived from the master tables and the
// player's decks on each read. Nothing here writes to the server or the store.
// The record stays a plain aggregate: lists build throw-away cards (previews,
// other players' cards) by setting the server fields.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <boost/describe.hpp>

#include "masterdata/records/card.h"
#include "masterdata/records/chara.h"

namespace Velmo::Player {

enum class AttributeType : std::int32_t { Sub = 0, Berry = 1, Mint = 2, Citrus = 3 };
BOOST_DESCRIBE_ENUM(AttributeType, Sub, Berry, Mint, Citrus)

// The positions of a potential board; CENTER has no bit of its own.
enum class PotentialPosition : std::int32_t { LEFT = 1, TOP = 2, RIGHT = 3, BOTTOM = 4, CENTER = 5 };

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

  // Master rows: an all-zero row when the master lacks the card.
  ::DTO::DTOCard Master() const;
  ::DTO::DTOCardSkill Skill() const;
  ::DTO::DTOChara Chara() const;
  std::string Name() const;    // the member's name text
  std::string Series() const;  // the series name text
  // The potential boards of the card's rarity and attribute, by depth.
  std::map<std::int32_t, ::DTO::DTOCardCharmBoard> BoardMap() const;

  // The level the experience reaches in the card level table: 1 for no
  // experience, 0 when no row is reached.
  std::int32_t Level() const;
  // Experience of level min(cap, Level + 1), and of the current level; 0
  // when the level table lacks the row.
  std::int32_t NextLevelExp() const;
  std::int32_t TotalExp() const;
  // The rarity's highest level.
  std::int32_t MaxLevel() const;
  // The cap of the limit breaks done: each missing one keeps the card
  // CARD_EXCEED_ADD_LEVEL levels below the rarity's highest.
  std::int32_t CurrentLevelMax() const;
  bool IsLevelMax() const;  // exactly at the cap
  // The master's parameter progression for an attribute at the current
  // level, in single precision, rounded half away from zero; 0 for Sub.
  float LevelParam(AttributeType attribute) const;
  std::int32_t Mentality() const;  // Berry
  std::int32_t Beauty() const;     // Mint
  std::int32_t Vitality() const;   // Citrus
  float PotentialParam(AttributeType attribute) const;
  // The parameter of an attribute as decks sum it; 0 for Sub.
  float GetAttributeValue(AttributeType attribute) const;
  float TotalPerformance() const;

  // Team membership, by the owned id: lesson decks, work decks, then the
  // current event's special work decks. The slot and deck reads look at the
  // player's own decks only and give -1 for none.
  bool IsInDeck() const;
  bool IsInLesson() const { return false; }
  std::int32_t LessonDeckSlot() const;
  std::int32_t LessonDeckId() const;
  std::int32_t WorkDeckSlot() const;
  std::int32_t WorkDeckId() const;

  bool IsProtected() const { return flagProtection != 0; }
  // Locked, or shown on the home page or the profile: kept out of sales and
  // material choices.
  bool IsAnyLocked() const;

  // Potentials: four bits per depth, as the server stores them, so CENTER of
  // a depth reads the bit of LEFT of the next depth.
  bool IsOpenedPotential(std::int32_t depth, PotentialPosition position) const;
  std::int32_t GetOpenedPotentialCount() const;
  std::int32_t GetMaxPotentialCount() const;
  // Opened over maximum; 0 for a card without boards.
  float GetPotentialOpenedRate() const;
};
BOOST_DESCRIBE_STRUCT(Card, (),
                      (id, masterId, experience, exceed, flagProtection, flagCharmBoard, extendParam1, extendParam2,
                       extendParam3))

}  // namespace Velmo::Player

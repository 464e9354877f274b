// What one lesson turn gives, as pure functions of the turn's facts and the
// lesson constants: the automatic card choice, the skill and attribute
// bonus tests, the synchro gauge's points, the experience shown and the
// jewels dropped. The server has decided the partner of every turn and what
// each card drops; the client derives the rest and reports only the turns.
//
//   const auto constants = Logic::LessonTurn::Constants::FromMaster();
//   int slot = Logic::LessonTurn::DecidePrioritizeDeckCardIndex(deck, resting, partnerChara, partnerAttr);
//   int add = Logic::LessonTurn::ColorAddPoint(constants, rarity, bonus);
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "player/records/lesson_turns.h"

namespace Velmo::Logic::LessonTurn {

// The lesson constants of the constants table (ids 36 to 45).
struct Constants {
  std::array<std::int32_t, 3> colorPoint{};      // by card rarity 1..3
  std::array<float, 3> charaExpFactor{1, 1, 1};  // by card rarity 1..3
  std::int32_t colorfulCountMax = 0;             // colourful turns of one period
  float bonusColorFactor = 1;                    // colour points on an attribute bonus turn
  float bonusCardExpFactor = 1;                  // card experience on an attribute bonus turn
  std::int32_t colorfulDropBonus = 0;            // added to each normal drop in colourful mode

  // Read from the loaded constants table; a missing or unreadable value
  // reads as 0 (a factor as 1).
  static Constants FromMaster();
};

// Rounds to the nearest integer, halves away from zero, computed in double
// precision from the single-precision value.
std::int32_t RoundToInt(float value);

// One card of the lesson deck as the automatic choice weighs it.
struct DeckCardFacts {
  std::int32_t slot = 0;  // deck slot 0..4
  std::int32_t userCardId = 0;
  std::int32_t charaId = 0;
  std::int32_t attribute = 0;
  std::int32_t rarity = 0;
};

enum class PrioritizeCondition : std::int32_t { CanActiveSkill = 0, SameAttribute = 1, Rarity = 2, Index = 3 };

// The slot the automatic mode plays: never the resting card (the one played
// last turn); then the partner's character, the partner's attribute, the
// highest rarity, the lowest slot. Slot 0 when no card is left.
std::int32_t DecidePrioritizeDeckCardIndex(const std::vector<DeckCardFacts>& deck, std::int32_t restingUserCardId,
                                           std::int32_t partnerCharaId, std::int32_t partnerAttribute);

inline bool IsSkillTurn(std::int32_t selectedCharaId, std::int32_t partnerCharaId) {
  return selectedCharaId == partnerCharaId;
}
inline bool IsAttributeBonusTurn(std::int32_t selectedAttribute, std::int32_t partnerAttribute) {
  return selectedAttribute == partnerAttribute;
}

// The colour points a non-colourful turn adds to the gauge.
std::int32_t ColorAddPoint(const Constants& constants, std::int32_t rarity, bool attributeBonus);
// The experience shown for the card and for its character (the server
// computes the real gains).
std::int32_t CardExp(const Constants& constants, std::int32_t stageExperienceCard, std::int32_t maxTurn,
                     bool attributeBonus);
std::int32_t CharaExp(const Constants& constants, std::int32_t stageExperienceChara, std::int32_t maxTurn,
                      std::int32_t rarity);

struct DropFacts {
  bool skillTurn = false;
  bool colorfulTurn = false;  // the saved turn was played in colourful mode
  std::int32_t selectedAttribute = 0;
  std::int32_t partnerAttribute = 0;
};
struct Drop {
  std::int32_t itemId = 0;
  std::int32_t quantity = 0;
  bool operator==(const Drop&) const = default;
};
// The jewel item id of a rarity and an attribute (0 when none).
using JewelOf = std::function<std::int32_t(std::int32_t rarity, std::int32_t attribute)>;
// The drop's rarity (the item table's rarity of its item id).
using RarityOf = std::function<std::int32_t(const LessonDropItem&)>;

// The jewels a card's choice drops: on a skill turn first its skill drops
// as jewels of the selected card's attribute, then its normal drops as
// jewels of the partner's attribute (each raised by the colourful bonus in
// colourful mode). Only the first drop set counts; no choice drops nothing.
std::vector<Drop> DropItems(const Constants& constants, const LessonChoiceInfo* choice, const DropFacts& facts,
                            const JewelOf& jewelOf, const RarityOf& rarityOf);
// The same over the loaded item table.
std::vector<Drop> DropItems(const Constants& constants, const LessonChoiceInfo* choice, const DropFacts& facts);

// The synchro gauge: points up to the stage's most, then a colourful period
// of colorfulCountMax turns, the last of which empties it.
struct SynchroGauge {
  std::int32_t colorPoint = 0;
  std::int32_t colorPointMax = 0;
  std::int32_t colorfulCount = 0;
  std::int32_t colorfulCountMax = 0;
  bool forSaveColorfulMode = false;  // the current turn was played colourful

  bool IsColorfulMode() const { return colorfulCount >= 1 || colorPoint == colorPointMax; }
  void AddPoint(std::int32_t points);
  void UsePoint();
};

}  // namespace Velmo::Logic::LessonTurn

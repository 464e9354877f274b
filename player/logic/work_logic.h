// The rules of the work game, as one stateless rule set over the player's
// work decks and the work tables: which deck is played, the part skills of
// the top line, the three appeal cards dealt, the appeal sets drawn from
// them, the combo of three picked sets, the boost and deck power, and the
// automatic pick of the auto mode. Nothing here draws or keeps a screen;
// the only state is the set counter that numbers appeal sets and the
// random source, which tests seed.
//
//   auto cards = WorkLogic::GetRandomAppealCardsFromDeck(deckNo, eventId);
//   auto sets  = WorkLogic::GetAppealCardSet(deckNo, cards, leftOver);
//   auto combo = WorkLogic::CalcActiveSkill(deckNo, sets[0], sets[1], sets[2], eventId);
//
// `workId` arguments name the work (for an encore, the encore id). A top
// line is slots 0 to 5 of a work deck.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "player/logic/work_config.h"
#include "player/records/card.h"
#include "player/records/deck.h"

namespace Velmo::Logic {

class WorkLogic {
 public:
  // The deck a play uses: the tutorial's dummy deck while a tutorial step
  // runs, else the player's work deck (a special-work event's own deck).
  static std::shared_ptr<Player::WorkDeck> GetWorkDeck(std::int32_t deckNo, std::int32_t eventId);

  // Part types of the top line: slot 0 is 1, slots 1-2 are 2, 3-4 are 3,
  // 5 is 4; any other index 0.
  static std::int32_t GetDeckPartType(std::int32_t deckIndex);
  // The first part-skill row of the part (file order) lists the character;
  // its value multiplies, 1.0 without the skill.
  static bool IsPartSkillChara(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t partId,
                               std::int32_t charaId);
  static float GetPartSkillValue(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t partId,
                                 std::int32_t charaId);
  // The same for a top-line slot, by its part type.
  static bool IsActivePartSkill(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t deckIndex,
                                std::int32_t charaId);
  static float CalcPartSkillValue(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t deckIndex,
                                  std::int32_t charaId);

  // Some top-line card stands in a part whose skill its character has.
  static bool IsPassiveSkill(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t deckNo);
  // The top line's summed power, each card's attribute value x boost x its
  // part value; `members` gets the characters with an active part skill, in
  // slot order, each once.
  static float GetPassiveSkillScoreAndMember(std::int32_t workId, std::int32_t eventId, bool isEncore,
                                             std::int32_t deckNo, Player::AttributeType attribute, std::int32_t boost,
                                             std::vector<std::int32_t>& members);
  static float CalcCardPartSkillPower(std::int32_t workId, std::int32_t eventId, bool isEncore, std::int32_t deckIndex,
                                      const Player::Card& card, Player::AttributeType attribute, std::int32_t boost);
  static float CalcCardNormalPower(const Player::Card& card, Player::AttributeType attribute, std::int32_t boost);

  // The deck's total of the attribute, and that total x boost.
  static float GetDeckTotalPower(std::int32_t deckNo, Player::AttributeType attribute, std::int32_t eventId);
  static float CalcBoostPower(std::int32_t deckNo, Player::AttributeType attribute, std::int32_t boost,
                              std::int32_t eventId);
  // The boost bought with `ap` activity points (constants 17 to 21).
  static std::int32_t GetApBoostValue(std::int32_t ap);

  // The three appeal cards of a play: three of the top line in random
  // order; in the tutorial the first filled slot's card, then the second
  // and third of the shuffled line. A top line of fewer than three cards
  // deals what it has (the tutorial's first card counts among them); an
  // empty one deals none.
  static std::vector<Player::Card> GetRandomAppealCardsFromDeck(std::int32_t deckNo, std::int32_t eventId);
  // The sets of a turn: the carried sets in front, then new sets drawn
  // three per appeal card, each with a random type and a random card, cut
  // to five. Every set drawn takes a counter number, kept or not. None for
  // no cards.
  static std::vector<AppealCardSet> GetAppealCardSet(std::int32_t deckNo, const std::vector<Player::Card>& appealCards,
                                                     const std::vector<AppealCardSet>& remainCardSet);
  // The combo of three picks: same card and type StraightFlush, same type
  // Flush, same card Straight; Normal when a pick's card master is no
  // longer on the top line.
  static WorkConfig::AppealChanceType CalcActiveSkill(std::int32_t deckNo, const AppealCardSet& card1,
                                                      const AppealCardSet& card2, const AppealCardSet& card3,
                                                      std::int32_t eventId);
  // Three turns of the appeal cards' values x boost; 0 for no cards.
  static float CalcSkipScore(Player::AttributeType attribute, const std::vector<Player::Card>& appealCards,
                             std::int32_t boost);
  // The auto mode's pick among exactly five sets (else none): three of a
  // shared type and character, else of a shared type, else of a shared
  // character, else the first three.
  static std::vector<AppealCardSet> GetBestCardSetSelectionsIn(const std::vector<AppealCardSet>& appealCardSets);

  // The set counter: the number the next set takes. Never saved.
  static std::int32_t cardSetId();
  // Reseeds the random source of the deal and the draws.
  static void SeedRandom(std::uint32_t seed);
  // A whole number in [0, n) from the random source; 0 for n below 2.
  static std::int32_t RandomIndex(std::int32_t n);

 private:
  static std::mt19937& Random();
};

}  // namespace Velmo::Logic

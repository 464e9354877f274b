// What the lesson endpoints of every kind share: the turns decided at the
// start, the running record kept in the player's state, the turns an end
// posts, and the grants of a played stage row (experience to the player,
// the deck's cards and their characters, the drops of the cards played and
// the row's reward).
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmo::Server::LessonPlay {

namespace json = boost::json;

// The state key of the running lesson: its kind, stage, deck and turns.
inline constexpr std::string_view kRunningKey = "runningLesson";
// The reason of what a played lesson grants (its drops and the stage's
// reward): the lesson's own ("レッスンの報酬"), not a mission's, whose
// rewards the result shows in a popup of their own.
inline constexpr std::int64_t kLessonRewardReason = 6;

// One turn played: the card the client posted, and whether the turn was
// colourful, as the server plays the gauge over the turns (the client's
// own flag is not taken on trust).
struct PlayedTurn {
  std::int64_t userCardId = 0;
  bool colorful = false;
};

// The synchro gauge of a stage: its colour points and the colourful turns
// of its running colourful period, as the player's stage record keeps them.
struct Gauge {
  std::int64_t colorPoint = 0;
  std::int64_t colorfulCount = 0;
};

// The owned cards of the lesson deck, in deck order.
std::vector<const json::object*> DeckCards(json::object& user, std::int64_t deckNo);
// The turns of the stage row, decided in advance: as many as its turn
// limit, each with a partner of the row's characters and every deck card's
// choice with what it drops.
json::object TurnData(const MasterTables& masters, OutcomeRandom& outcomes, const json::object& stage,
                      const std::vector<const json::object*>& cards);
// The posted "turn" list: turns numbered 1, 2, ... in play order, no more
// than the row's turn limit, each playing a card of the lesson deck. None
// for a list the game cannot have played.
std::optional<std::vector<PlayedTurn>> PostedTurns(const json::value& post, std::int64_t turnLimit,
                                                   const std::vector<const json::object*>& deck);
// Plays the gauge of the stage row from `gauge` over the turns (the kept
// turn data gives each turn's partner), as the lesson page fills it: a
// turn in colourful mode spends one colourful turn, any other adds its
// card's colour points; marks each turn colourful or not and answers the
// gauge after the last turn.
Gauge PlayGauge(const MasterTables& masters, const json::object& row, const json::array& turns,
                std::vector<PlayedTurn>& played, json::object& user, Gauge gauge);
// The turn list the running record keeps; empty when it keeps none.
json::array KeptTurns(const json::object& running);
// The running record; null when no lesson runs.
const json::object* Running(PlayerContext& context);
// Takes the row's cost in lesson points, counted as the client counts
// them; false when the player has fewer.
bool SpendLessonPoints(const MasterTables& masters, PlayerContext& context, const json::object& stage);
// Grants what a played row gives: the card and character experience of
// the deck, the drops of the turns played, the row's reward and the
// player's experience (also in the answer).
void GrantPlay(const MasterTables& masters, const json::object& row, std::int64_t deckNo, const json::array& turns,
               const std::vector<PlayedTurn>& played, PlayerContext& context, json::object& answerUser,
               json::array& rewards);

}  // namespace Velmo::Server::LessonPlay

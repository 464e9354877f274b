// The constants of the work game and its two small records: an appeal set
// (one of the five offered per turn) and the picks of one turn. The saved
// work play (app settings) stores both whole, as JSON by field name, so the
// member names and their order are the stored format.
#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe.hpp>

#include "masterdata/records/work.h"
#include "player/records/card.h"

namespace WorkConfig {

inline constexpr std::int32_t STAGE_LEVEL_MAX = 50;
inline constexpr std::int32_t STAGE_LEVEL_ALL_CLEAR = 1;
inline constexpr std::int32_t MAX_TURN = 3;
inline constexpr std::int32_t DECK_TOP_LINE_CARD_COUNT = 6;
inline constexpr std::int32_t APPEAL_CARD_COUNT = 3;
inline constexpr std::int32_t APPEAL_CARDSET_COUNT = 5;
inline constexpr std::int32_t ATTRIBUTE_COUNT = 3;
// The values the appeal views write into the animator's "AppealChanceTypeNum".
inline constexpr std::int32_t SELECT_CARD_ANIMATION_NO_PAIR = 0;
inline constexpr std::int32_t SELECT_CARD_ANIMATION_STRAIGHT = 1;
inline constexpr std::int32_t SELECT_CARD_ANIMATION_FLUSH = 2;
inline constexpr std::int32_t SELECT_CARD_ANIMATION_STRAIGHT_FLUSH = 3;
inline constexpr std::int32_t SELECT_CARD_ANIMATION_COMBO = 8;
inline constexpr std::int32_t SELECT_CARD_ANIMATION_NONE = 9;

}  // namespace WorkConfig

namespace Velmo::Logic {

// One appeal set: its number from the set counter (unique within a play),
// its type and the appeal card it shows.
struct AppealCardSet {
  std::int32_t id = 0;
  WorkConfig::AppealCardType type = WorkConfig::AppealCardType::None;
  Player::Card card;
};
BOOST_DESCRIBE_STRUCT(AppealCardSet, (), (id, type, card))

// The picks of one turn, in the order picked.
struct TurnHistory {
  std::int32_t turn = 0;
  std::vector<AppealCardSet> selectedCards;
};
BOOST_DESCRIBE_STRUCT(TurnHistory, (), (turn, selectedCards))

}  // namespace Velmo::Logic

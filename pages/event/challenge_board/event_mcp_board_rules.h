// What the challenge board page decides from the event's board tables and
// the player's event records alone: the panel and centre challenges, when a
// board is completely received and which board the page opens on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/logic/challenge_rules.h"

namespace Velmo::Pages::EventChallengeBoard {

// The challenge of a board's panel: the common mission step the panel row
// names, with the player's value. A missing panel or step row reads as an
// all-empty one.
Logic::Challenge PanelChallenge(std::int32_t eventId, std::int32_t boardId, std::int32_t panelId);

// The player's centre reward record of a board was received.
bool IsBoardReceived(std::int32_t eventId, std::int32_t boardId);

// The centre's challenge, built in place: `achieved` of the board's panel
// rows achieved, the board's reward group, `conditionKey` as its common
// message, received once the board's record says so.
Logic::Challenge CenterChallenge(std::int32_t eventId, std::int32_t boardId, std::int32_t achieved,
                                 const std::string& conditionKey);

// Every panel step of the board and the centre reward received.
bool IsReceivedAllRewards(std::int32_t eventId, std::int32_t boardId);

// The index of the first board (in table order) that is not completely
// received; the last board when all are, 0 without boards.
int FirstBoardIndex(std::int32_t eventId, const std::vector<int>& boardIds);

}  // namespace Velmo::Pages::EventChallengeBoard

// Whether a lesson or a work runs on the server: the questions the home
// page's resume offer asks on every refresh and the deck editor asks before
// it lets a deck change. Each answer is read from the stored status records
// of the player record and the event modules; nothing is kept between calls.
//
// A status record runs when its `status` is 1 or more. Every running record
// counts: a test for a deck holds when any running record is for that deck,
// and deck 0 stands for any deck. During a tutorial step nothing counts as
// running.
//
//   if (Logic::IsValidLessonStatus(0) || Logic::HasAnyValidWorkStatus(0)) offerResume();
//   const Player::UserLessonStatus* running = Logic::GetLessonStatus();
#pragma once

#include <cstdint>

#include "player/records/user_tables.h"
#include "player/records/work.h"

namespace Velmo::Logic {

// Lessons ---------------------------------------------------------------------
// A lesson runs for the deck (0: for any deck).
bool IsValidLessonStatus(std::int32_t deckNo);
// The first running lesson record; none when no lesson runs. The pointer
// holds until the store's lesson list changes.
const Player::UserLessonStatus* GetLessonStatus();

// Works -----------------------------------------------------------------------
// The work record chosen for an event id and an encore flag: event id 0 the
// player's plain works whatever the flag; any other event the event module's
// encores when the flag is set, else its works.
//
// A work of the chosen record runs for the deck (0: for any deck).
bool IsValidWorkStatus(std::int32_t eventId, bool isEncore, std::int32_t deckNo);
// The first status record of the chosen record, running or not; none when
// it has none. The pointer holds until the store's work lists change.
const BaseWorkStatus* GetWorkStatus(std::int32_t eventId, bool isEncore);
// A plain work, or an encore or work of a playable event that is not a
// special-work event, runs for the deck (0: for any deck).
bool HasAnyValidWorkStatus(std::int32_t deckNo);
// A special work or special encore of a playable event runs, for any deck.
bool HasAnyValidSpecialWorkStatus();

}  // namespace Velmo::Logic

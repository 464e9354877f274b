// The card list's saved sort: the setting a first visit fills, and a sort of
// the player's cards that keeps the setting it used in the settings record
// and writes that record at once.
#pragma once

#include <vector>

#include "app/settings/saved_play_records.h"
#include "player/records/card.h"

namespace Velmo::App {

// The first-use setting: by rarity, every attribute, every member of the
// chara master in table order.
CardSort FilledCardSort();

// The player's cards in the setting's order and filters, pointers into
// `UserData::Card` valid until it changes; stores `sort` as the saved card
// sort and writes the settings record (nothing while a tutorial step runs).
std::vector<const Player::Card*> SortAndKeepCards(const CardSort& sort, bool ascending);

}  // namespace Velmo::App

// The names of reward pictures and the display name and description of a
// reward, from the master tables and the event tables. A reward is its kind
// (`EnumList::RewardType`), the master id in that kind's table and, for
// event items, the event it belongs to. A row that is not there reads as a
// row of empty fields, so its texts are empty.
#pragma once

#include <string>

#include "masterdata/records/reward_type.h"

namespace Velmo::UI::IconMaker {

// The picture of a reward: one shared picture for all stories ("10001"),
// voices ("8001") and movies ("7001"), else the master id.
std::string GetImageName(::EnumList::RewardType type, int masterId);
// The reward's name in the UI language. A movie's table is the 3rd and 4th
// digit of its id and a voice's the 2nd and 3rd; an id too short to have
// those digits has no table (the opening movie's text for a movie, empty
// for a voice). An event item is looked up in the event of `relationId`.
std::string GetItemName(::EnumList::RewardType type, int referenceId, int relationId);
std::string GetItemDescription(::EnumList::RewardType type, int masterId, int eventId);

// The table number that digits [first, first + 2) of the id in decimal
// give (counted from 1); 0 when the id has fewer digits.
int TableNumberOf(int id, int firstDigit);

}  // namespace Velmo::UI::IconMaker

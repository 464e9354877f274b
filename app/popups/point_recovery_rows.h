// The table side of the point recovery popups: the point and point shop
// rows of a kind, the recovery item rows (the plain item table or an
// event's), the usable stacks the player holds and the item-use bounds.
#pragma once

#include <string>
#include <vector>

#include "masterdata/records/item.h"
#include "masterdata/records/shop.h"

namespace Velmo::App {
struct PointRecoveryItemParam;
}  // namespace Velmo::App

namespace Velmo::App::PointRecoveryRows {

// The first point row of the kind; the empty row when none.
::DTO::DTOPoint PointOf(const std::string& pointType);
// The first point shop row of the point; the empty row when none.
::DTO::DTOShopPoint ShopPointOf(int pointId);
// The item row of a plain item (event id below 1) or the first row of the
// event's item list with that id; the empty row when none.
::DTO::DTOItem ItemOf(int itemId, int eventId);
// The end of the event's term as "yyyy/MM/dd HH:mm:ss"; "" for a plain
// item (event id below 1) or an end that does not read.
std::string ExpiryText(int eventId);
// The player's own stacks of the kind in stored order, then those of each
// showable and playable event in the event table's order; stacks of none
// left out.
std::vector<PointRecoveryItemParam> UsableStacks(const std::string& pointType);
// The most items the use may take: as many as fit under the cap (none
// for an item without effect), at most the number held (and at least one
// of those); below 1 when not even one fits.
int UseItemSliderMax(int upperLimit, int current, int effect, int number);

}  // namespace Velmo::App::PointRecoveryRows

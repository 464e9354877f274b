// Questions several features ask of the item, inventory, lottery and
// attribute tables. A first-row lookup gives the first row in file order that
// passes, or the empty record (id 0); the jewel and card-box lookups, which
// lesson drops and list rows ask again and again, answer from a lazy index.
// Type texts compare exactly: "Candy" is a jewel, "candy" is not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masterdata/records/item.h"
#include "masterdata/records/misc.h"

namespace Velmo::MasterData::Lookups {

namespace Item {
inline constexpr std::string_view kJewelType = "Candy";

std::vector<::DTO::DTOItem> FindAllJewel();
// Rarity first, then attribute.
::DTO::DTOItem FindJewel(int rarity, int attribute);
std::vector<::DTO::DTOItem> FindByType(std::string_view type);
// Attribute first, then rarity; any item type.
::DTO::DTOItem GetExceedMaterial(int attribute, int rarity);
}  // namespace Item

namespace Inventory {
// The row that limits the card box ("card"); its `upperLimit` is 0 when
// there is none.
::DTO::DTOInventory GetCardInventory();
}  // namespace Inventory

namespace Lottery {
// Whether the lottery belongs to a campaign; false for an id without a row.
bool IsCampaignLottery(int lotteryId);
}  // namespace Lottery

namespace Attribute {
// The message named by the attribute row's `name`; empty when either is
// missing.
std::string GetName(int attribute);
}  // namespace Attribute

}  // namespace Velmo::MasterData::Lookups

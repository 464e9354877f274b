/*
 * Answers item, inventory, lottery and attribute questions. FindJewel and GetCardInventory go
 * through static indexes that are rebuilt when the table's container changes, while the item lists
 * and GetExceedMaterial walk the item rows on each call. Both list functions share Items, which
 * copies the passing rows in file order. The lottery and attribute answers start from a keyed
 * find.
 */
#include "masterdata/lookups/item_lookups.h"

#include <cstdint>
#include <optional>

#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::Lookups {

namespace {

using Game::MasterDataAccessor;

// Rarity and attribute as one key.
int64_t PairKey(int first, int second) { return (static_cast<int64_t>(first) << 32) | static_cast<uint32_t>(second); }

template <class Pass>
std::vector<::DTO::DTOItem> Items(Pass pass) {
  std::vector<::DTO::DTOItem> rows;
  for (const ::DTO::DTOItem& row : TableRows(MasterDataAccessor::item()))
    if (pass(row)) rows.push_back(row);
  return rows;
}

}  // namespace

std::vector<::DTO::DTOItem> Item::FindAllJewel() {
  return Items([](const ::DTO::DTOItem& row) { return row.type == kJewelType; });
}

::DTO::DTOItem Item::FindJewel(int rarity, int attribute) {
  static FirstMatchIndex<::DTO::Accessor::ItemMasterAccessor, int64_t> jewels(
      [](const ::DTO::DTOItem& row) -> std::optional<int64_t> {
        // Rows of other types stay out of the index, so an earlier item with the same rarity and
        // attribute cannot hide a jewel.
        if (row.type != kJewelType) return std::nullopt;
        // Rarity fills the upper 32 bits, so the order matters: rarity 3 with attribute 2 gives
        // 12884901890, rarity 2 with attribute 3 gives 8589934595.
        return PairKey(row.rarity, row.attribute);
      });
  return jewels.FindOrDefault(MasterDataAccessor::item(), PairKey(rarity, attribute));
}

std::vector<::DTO::DTOItem> Item::FindByType(std::string_view type) {
  return Items([type](const ::DTO::DTOItem& row) { return row.type == type; });
}

::DTO::DTOItem Item::GetExceedMaterial(int attribute, int rarity) {
  for (const ::DTO::DTOItem& row : TableRows(MasterDataAccessor::item()))
    if (row.attribute == attribute && row.rarity == rarity) return row;
  return {};
}

::DTO::DTOInventory Inventory::GetCardInventory() {
  static FirstMatchIndex<::DTO::Accessor::InventoryMasterAccessor, std::string> byType(
      [](const ::DTO::DTOInventory& row) { return std::optional<std::string>(row.type); });
  return byType.FindOrDefault(MasterDataAccessor::inventory(), "card");
}

bool Lottery::IsCampaignLottery(int lotteryId) {
  return !MasterDataAccessor::lottery().Find(lotteryId).campaignType.empty();
}

std::string Attribute::GetName(int attribute) {
  return ::DTO::Accessor::MessageMasterAccessor::GetMessage(MasterDataAccessor::attribute().Find(attribute).name, "");
}

}  // namespace Velmo::MasterData::Lookups

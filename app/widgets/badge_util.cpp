/*
 * Works out the shop badge from master data and the saved list of seen ids. SetShopBadge goes by
 * sale windows alone and does not ask HasUnSeenItem, so a caller wanting both conditions has to
 * combine them. UpdateShopHasSeenList and HasUnSeenItem gather ids through the same helper, which
 * keeps what is stored comparable with what is checked later.
 */
#include "app/widgets/badge_util.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "app/shell/date_time_util.h"
#include "app/widgets/badge.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::App::BadgeUtil {
namespace {

using Game::MasterDataAccessor;

// A sale with both ends set whose window holds now; a permanent entry (an
// empty end) never counts.
template <class Row>
bool AnyOnLimitedSale(const std::vector<Row>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const Row& row) {
    return !row.startAt.empty() && !row.endAt.empty() && DateTimeUtil::IsInTerm(row.startAt, row.endAt);
  });
}

template <class Row>
void AppendIds(const std::vector<Row>& rows, std::vector<std::int32_t>& out) {
  for (const Row& row : rows) out.push_back(row.id);
}

std::vector<std::int32_t> AllShopIds() {
  std::vector<std::int32_t> ids;
  AppendIds(MasterDataAccessor::shopItem().All(), ids);
  AppendIds(MasterDataAccessor::shopInventory().All(), ids);
  AppendIds(MasterDataAccessor::shopCostume().All(), ids);
  return ids;
}

}  // namespace

void SetShopBadge(Badge* badge, int number) {
  // In the order the rule reads them; the first sale found settles it.
  bool onSale = AnyOnLimitedSale(MasterDataAccessor::shopItem().All()) ||
                AnyOnLimitedSale(MasterDataAccessor::shopInventory().All()) ||
                AnyOnLimitedSale(MasterDataAccessor::shopCostume().All());
  // Event shops are searched only when the three regular lists have no sale, and the search ends
  // at the first hit.
  if (!onSale) {
    auto& events = MasterDataAccessor::eventManager();
    for (const auto& event : events.GetCurrentEventList()) {
      if (AnyOnLimitedSale(events.ShopItemAll(event.id))) {
        onSale = true;
        break;
      }
    }
  }
  if (!badge) return;
  // The mark is set even when the object is about to be hidden: with 3 and no sale the badge is
  // given 3 but stays inactive.
  if (number != 0) {
    badge->ShowNum(number);
  } else {
    badge->ShowExclamation();
  }
  badge->gameObject()->SetActive(onSale);
}

void UpdateShopHasSeenList() {
  std::vector<std::int32_t> unique;
  std::unordered_set<std::int32_t> kept;
  for (std::int32_t id : AllShopIds()) {
    // insert reports false for a repeat, so 4, 7, 4 is stored as 4, 7, in order of first
    // appearance.
    if (kept.insert(id).second) unique.push_back(id);
  }
  AppliSaveData::set_hasSeenShopItemIds(unique);
}

bool HasUnSeenItem() {
  const std::vector<std::int32_t>& seen = AppliSaveData::hasSeenShopItemIds();
  const std::unordered_set<std::int32_t> seenSet(seen.begin(), seen.end());
  // Kept in a local because AllShopIds returns a new vector per call, and begin and end must come
  // from the same one. An empty shop gives false.
  const std::vector<std::int32_t> ids = AllShopIds();
  return std::any_of(ids.begin(), ids.end(), [&](std::int32_t id) { return !seenSet.contains(id); });
}

}  // namespace Velmo::App::BadgeUtil

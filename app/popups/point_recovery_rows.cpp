/*
 * Answers the recovery popups' questions from the master tables and the player's stored items,
 * keeping no state of its own. A kind is matched as text against the type column of the point and
 * item tables. Usable stacks come from joining the owned items with the item rows of that kind,
 * first for the plain list and then for each event that is current and playable.
 */
#include "app/popups/point_recovery_rows.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/popups/point_recovery_popup.h"
#include "engine/core/date_time.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::App::PointRecoveryRows {

namespace {

using Game::MasterDataAccessor;

bool IsKindItem(const std::vector<::DTO::DTOItem>& rows, int itemId) {
  return std::any_of(rows.begin(), rows.end(), [itemId](const ::DTO::DTOItem& row) { return row.id == itemId; });
}

// Takes the list by value, so the erasing works on a copy and leaves the source table whole.
std::vector<::DTO::DTOItem> RowsOfKind(std::vector<::DTO::DTOItem> rows, const std::string& pointType) {
  std::erase_if(rows, [&](const ::DTO::DTOItem& row) { return std::string_view(row.type) != pointType; });
  return rows;
}

// Adds one entry per stack without merging: two stacks of the same item give two entries, told
// apart by the stack's own id.
void AddStacks(const std::vector<Player::UserItem>& owned, const std::vector<::DTO::DTOItem>& rows, int eventId,
               std::vector<PointRecoveryItemParam>& out) {
  for (const Player::UserItem& item : owned) {
    if (item.number < 1 || !IsKindItem(rows, item.itemId)) continue;
    out.push_back({eventId, item.itemId, item.number, item.id});
  }
}

}  // namespace

::DTO::DTOPoint PointOf(const std::string& pointType) {
  for (const ::DTO::DTOPoint& row : MasterDataAccessor::point().All())
    if (row.type == pointType) return row;
  return {};
}

::DTO::DTOShopPoint ShopPointOf(int pointId) {
  for (const ::DTO::DTOShopPoint& row : MasterDataAccessor::shopPoint().All())
    if (row.pointId == pointId) return row;
  return {};
}

::DTO::DTOItem ItemOf(int itemId, int eventId) {
  if (eventId < 1) return MasterDataAccessor::item().Find(itemId);
  for (const ::DTO::DTOItem& row : MasterDataAccessor::eventManager().ItemAll(eventId))
    if (row.id == itemId) return row;
  return {};
}

// Fields are padded with zeros, so 5 March 2024, 9:07 reads "2024/03/05 09:07:00": 19 characters,
// well within the buffer.
std::string ExpiryText(int eventId) {
  if (eventId < 1) return {};
  const auto endAt = Engine::DateTime::ParseGeneral(MasterDataAccessor::eventManager().Find(eventId).endAt);
  if (!endAt) return {};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", endAt->Year(), endAt->Month(), endAt->Day(),
                endAt->Hour(), endAt->Minute(), endAt->Second());
  return buffer;
}

std::vector<PointRecoveryItemParam> UsableStacks(const std::string& pointType) {
  std::vector<PointRecoveryItemParam> stacks;
  AddStacks(Player::UserData::Item(), RowsOfKind(MasterDataAccessor::item().All(), pointType), 0, stacks);
  auto& events = MasterDataAccessor::eventManager();
  for (const int eventId : events.GetCurrentEventIdList()) {
    if (!events.CanPlay(eventId)) continue;
    const std::vector<::DTO::DTOItem> rows = RowsOfKind(events.ItemAll(eventId), pointType);
    AddStacks(Player::UserData::Event().GetModule(eventId).User.Item, rows, eventId, stacks);
  }
  return stacks;
}

// With a cap of 100, 35 points, an effect of 20 and 5 held, 65 / 20 gives 3, so 3 may be used. At
// 90 points the division gives 0 and nothing fits. An effect of 0 is handled apart to avoid
// dividing by zero.
int UseItemSliderMax(int upperLimit, int current, int effect, int number) {
  const int fits = effect == 0 ? 0 : (upperLimit - current) / effect;
  return std::min(fits, std::max(1, number));
}

}  // namespace Velmo::App::PointRecoveryRows

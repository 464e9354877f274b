/*
 * Fills display items by copying name, attribute and effect out of a master row. Both constructors
 * end in the same copy and differ in where the row comes from: the plain item table, or a search
 * through one event's items.
 */
#include "player/records/item.h"

#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"

namespace Velmo::Logic {

namespace {

void TakeRow(Item& item, const ::DTO::DTOItem& row) {
  item.name = row.name;
  item.attribute = static_cast<Player::AttributeType>(row.attribute);
  item.effect = row.effect;
}

}  // namespace

Item::Item(std::int32_t id, std::int32_t quantity) : itemId(id), number(quantity) {
  TakeRow(*this, Game::MasterDataAccessor::item().Find(id));
}

Item::Item(const Player::UserItem& userItem, std::int32_t eventIdOfItem)
    : itemId(userItem.itemId), number(userItem.number), expiredDate(kNeverExpires), eventId(eventIdOfItem) {
  ::DTO::DTOItem row;
  if (eventIdOfItem < 1) {
    row = Game::MasterDataAccessor::item().Find(userItem.itemId);
  } else {
    for (const ::DTO::DTOItem& candidate : EventMasterRules::Get().ItemAll(eventIdOfItem)) {
      if (candidate.id == userItem.itemId) {
        row = candidate;
        break;
      }
    }
  }
  // An event item with no match arrives here as a default-constructed row, while its id, count and
  // event id stay set.
  TakeRow(*this, row);
}

}  // namespace Velmo::Logic

// The entries of the item list page: every unexpired ticket, the items of
// each playable event and the normal items, each with the time after which
// it goes (a ticket's expiry, an event's end, or the end of the shop
// exchange that takes the item), sorted by master id. Built once per
// visit from the player state after the event item refresh.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "masterdata/records/shop.h"
#include "player/records/user_tables.h"

namespace Velmo::Pages::ItemList {

// One entry of the list.
struct UserItem {
  int cellId = 0;
  int assetId = 0;  // RewardType: Item 4, Ticket 5, EventItem 13
  int masterId = 0;
  int number = 0;
  int eventId = 0;
  std::string deletedAt;  // empty: the entry does not expire
  bool selected = false;
  // The handler of the cell that shows this entry (its selected look).
  std::function<void(bool)> selectedChanged;
};

// What the list is built from.
struct ItemListSource {
  struct EventItems {
    int eventId = 0;    // 0: the normal items
    std::string endAt;  // the event's end
    std::vector<Player::UserItem> items;
  };
  std::vector<Player::UserTicket> tickets;
  std::vector<EventItems> items;                  // the playable events in file order, then the normal items
  std::vector<::DTO::DTOShopExchange> exchanges;  // in table order
  Engine::DateTime now;
};

// Cell ids count from 1 in building order (tickets, the events' items,
// the normal items); the sort by master id keeps that order among equals.
std::vector<UserItem> BuildItemList(const ItemListSource& source);

// The source as the player state and the master tables hold it now.
ItemListSource CurrentItemListSource();

// Rows of a grid of `perRow` cells: ceil(entries / perRow); none for a
// row width below 1.
int RowCount(std::size_t entries, int perRow);

}  // namespace Velmo::Pages::ItemList

/*
 * Turns the player's tickets and items into the entries of the item list and works out how many
 * rows they fill. CurrentItemListSource gathers the live data, and BuildItemList works from that
 * source, judging every end time against source.now rather than the clock.
 */
#include "pages/item_list/itemlist/item_list_entries.h"

#include <algorithm>

#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_term.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/records/reward_type.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::ItemList {

namespace {

using ::EnumList::RewardType;

// Up to its end, inclusive; an empty or unreadable end never passes.
bool IsOpen(std::string_view endAt, Engine::DateTime now) { return MasterData::EventTerm::IsInTerm("", endAt, now); }

}  // namespace

std::vector<UserItem> BuildItemList(const ItemListSource& source) {
  std::vector<UserItem> list;
  int cellId = 0;
  for (const Player::UserTicket& ticket : source.tickets) {
    if (!IsOpen(ticket.expireAt, source.now)) continue;
    UserItem entry;
    // Counted only for entries that are kept, so ids have no gaps, and 0 matches no entry.
    entry.cellId = ++cellId;
    entry.assetId = static_cast<int>(RewardType::Ticket);
    entry.masterId = ticket.ticketId;
    entry.number = 1;
    entry.deletedAt = ticket.expireAt;
    list.push_back(std::move(entry));
  }
  for (const ItemListSource::EventItems& group : source.items) {
    for (const Player::UserItem& item : group.items) {
      if (item.number == 0) continue;
      UserItem entry;
      entry.masterId = item.itemId;
      entry.number = item.number;
      entry.eventId = group.eventId;
      entry.assetId = static_cast<int>(group.eventId == 0 ? RewardType::Item : RewardType::EventItem);
      if (group.eventId != 0) entry.deletedAt = group.endAt;
      // The first matching row decides, and its end replaces the event's: an event ending on day
      // 10 with an exchange ending on day 5 gives day 5.
      const auto exchange = std::find_if(source.exchanges.begin(), source.exchanges.end(),
                                         [&](const ::DTO::DTOShopExchange& row) { return row.itemId == item.itemId; });
      if (exchange != source.exchanges.end()) {
        // An item for an exchange that has ended is worth nothing now.
        if (!IsOpen(exchange->endAt, source.now)) continue;
        entry.deletedAt = exchange->endAt;
      }
      entry.cellId = ++cellId;
      list.push_back(std::move(entry));
    }
  }
  // Master ids order the list regardless of kind: a ticket with id 30 built first ends up behind
  // an item with id 10, though its cell id stays lower.
  std::stable_sort(list.begin(), list.end(),
                   [](const UserItem& a, const UserItem& b) { return a.masterId < b.masterId; });
  return list;
}

ItemListSource CurrentItemListSource() {
  ItemListSource source;
  // Read once, so all the terms are judged against the same moment.
  source.now = Game::GameDateTime::Now();
  source.tickets = Player::UserData::Ticket();
  const Logic::Event& events = Player::UserData::Event();
  auto& eventManager = Game::MasterDataAccessor::eventManager();
  for (int eventId : eventManager.GetPlayableEventIdList()) {
    source.items.push_back({eventId, eventManager.Find(eventId).endAt, events.GetModule(eventId).User.Item});
  }
  source.items.push_back({0, std::string(), Player::UserData::Item()});
  source.exchanges = Game::MasterDataAccessor::shopExchange().All();
  return source;
}

int RowCount(std::size_t entries, int perRow) {
  // Also keeps the division below from dividing by zero.
  if (perRow < 1) return 0;
  const std::size_t per = static_cast<std::size_t>(perRow);
  // Adding per - 1 rounds up: at five per row, 11 entries give 15 / 5 = 3, 10 give 14 / 5 = 2, and
  // none give 0.
  return static_cast<int>((entries + per - 1) / per);
}

}  // namespace Velmo::Pages::ItemList

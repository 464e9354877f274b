// The item list's rules over small records and a pinned clock: a ticket is
// listed up to its expiry (inclusive) and never merged with another of its
// kind, an item of count 0 is not listed, an event's item goes with the
// event's end, an item whose shop exchange has ended is left out and one
// whose exchange runs goes with its end, the entries are sorted by master
// id keeping the building order among equals, and the grid's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/event/event_term.h"
#include "pages/item_list/itemlist/item_list_entries.h"

namespace Velmo::Pages::ItemList {
namespace {

Engine::DateTime At(const char* text) { return *MasterData::EventTerm::ParseDate(text); }

::DTO::DTOShopExchange Exchange(int itemId, const char* endAt) {
  ::DTO::DTOShopExchange row;
  row.itemId = itemId;
  row.endAt = endAt;
  return row;
}

TEST(ItemListEntries, TicketsAreListedUpToTheirExpiryInclusive) {
  ItemListSource source;
  source.now = At("2030-04-01 12:00:00");
  source.tickets = {{1, 70, "2030-04-01 12:00:01"},
                    {2, 71, "2030-04-01 11:59:59"},
                    {3, 72, "2030-04-01 12:00:00"},
                    {4, 70, "2030-05-01 00:00:00"},
                    {5, 73, ""},
                    {6, 74, "not a date"}};
  const std::vector<UserItem> list = BuildItemList(source);
  struct Expected {
    int masterId;
    const char* deletedAt;
  };
  // Two tickets of kind 70 stay two entries; an empty or unreadable
  // expiry never passes.
  const Expected expected[] = {{70, "2030-04-01 12:00:01"},
                               {70, "2030-05-01 00:00:00"},
                               {72, "2030-04-01 12:00:00"},
                               {73, ""},
                               {74, "not a date"}};
  ASSERT_EQ(list.size(), std::size(expected));
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].masterId, expected[i].masterId);
    EXPECT_EQ(list[i].deletedAt, expected[i].deletedAt);
    EXPECT_EQ(list[i].assetId, 5);
    EXPECT_EQ(list[i].number, 1);
  }
}

TEST(ItemListEntries, ItemsEventItemsAndTheShopRule) {
  ItemListSource source;
  source.now = At("2030-04-01 12:00:00");
  source.tickets = {{1, 30, "2030-04-02 00:00:00"}};
  source.items = {{101, "2030-04-10 23:59:59", {{1, 30, 2}, {2, 31, 0}, {3, 12, 5}}},
                  {0, "", {{4, 30, 7}, {5, 40, 3}, {6, 41, 1}, {7, 42, 0}}}};
  // The first exchange row of an item decides: 40's has ended, 41's runs.
  source.exchanges = {Exchange(40, "2030-04-01 11:59:59"), Exchange(41, "2030-06-30 23:59:59"),
                      Exchange(41, "2020-01-01 00:00:00")};
  const std::vector<UserItem> list = BuildItemList(source);
  struct Expected {
    int masterId, assetId, number, eventId, cellId;
    const char* deletedAt;
  };
  const Expected expected[] = {
      {12, 13, 5, 101, 3, "2030-04-10 23:59:59"},
      // Equal ids keep the building order: the ticket, the event's, the normal one.
      {30, 5, 1, 0, 1, "2030-04-02 00:00:00"},
      {30, 13, 2, 101, 2, "2030-04-10 23:59:59"},
      {30, 4, 7, 0, 4, ""},
      {41, 4, 1, 0, 5, "2030-06-30 23:59:59"},
  };
  ASSERT_EQ(list.size(), std::size(expected));
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].masterId, expected[i].masterId);
    EXPECT_EQ(list[i].assetId, expected[i].assetId);
    EXPECT_EQ(list[i].number, expected[i].number);
    EXPECT_EQ(list[i].eventId, expected[i].eventId);
    EXPECT_EQ(list[i].cellId, expected[i].cellId);
    EXPECT_EQ(list[i].deletedAt, expected[i].deletedAt);
  }
}

TEST(ItemListEntries, TheGridHasARowForEveryFiveEntries) {
  const std::pair<std::size_t, int> cases[] = {{0, 0}, {1, 1}, {5, 1}, {6, 2}, {12, 3}, {15, 3}};
  for (const auto& [entries, rows] : cases) EXPECT_EQ(RowCount(entries, 5), rows) << entries;
  EXPECT_EQ(RowCount(12, 0), 0);
}

}  // namespace
}  // namespace Velmo::Pages::ItemList

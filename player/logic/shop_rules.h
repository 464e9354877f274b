// An entry of the item shop as the shop pages show it, built from the shop
// tables and the player's state: what it gives, its price and picture, how
// many more the player can take, and whether it can be bought now.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/records/progress.h"

namespace EnumList {

enum class ShopItemType : int { None = 0, Normal = 1, Inventory = 2, Costume = 3, Event = 4 };

}  // namespace EnumList

namespace Velmo::Logic {

// The picture name of a reward: one shared picture for the story kinds
// (10 to 12), for voices (8) and for movies (7), else the master id.
std::string IconImageName(std::int32_t rewardTypeId, std::int32_t masterId);

struct ShopItem {
  // The remaining count of an event entry whose event sets no limit.
  static constexpr std::int32_t kUnlimited = 2147483647;

  EnumList::ShopItemType type = EnumList::ShopItemType::None;
  std::int32_t masterId = 0;  // the row of the type's shop table
  std::string name;           // message names
  std::string description;
  std::int32_t remaining = 0;
  std::string imageName;
  std::int32_t price = 0;
  std::vector<Reward> rewardList;
  std::string startAt;
  std::string endAt;
  std::int32_t sort = 0;
  std::int32_t eventId = 0;
  bool showRemaining = false;
  bool hasRead = false;

  static ShopItem Create(EnumList::ShopItemType type, std::int32_t masterId, std::int32_t eventId);
  // The entries of many rows of one type, as Create builds each: the shop
  // list and the shop badge build every entry on each change of the store,
  // so the player's items are looked up through one index for the batch.
  // An event entry, alone or in a batch, finds its shop row by key and its
  // rewards through the reward group index.
  static std::vector<ShopItem> CreateList(EnumList::ShopItemType type, const std::vector<std::int32_t>& masterIds,
                                          std::int32_t eventId);

  // Not while nothing remains (of any kind); not before a readable
  // `startAt`; not after a readable `endAt`. Both ends are inclusive.
  bool CanPurchase() const;

  // The texts of `name` and `description`: from the message table, or from
  // the event's messages for an event entry.
  std::string Name() const;
  std::string Description() const;

  // Whether the player has seen the shop entry of that id before; the app
  // installs the check over its settings record. Without one nothing counts
  // as seen.
  using SeenCheck = std::function<bool(std::int32_t masterId)>;
  static void SetSeenCheck(SeenCheck check);
};

}  // namespace Velmo::Logic

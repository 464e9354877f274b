// Items prepared for display (lesson drops, point-recovery items) and the
// rows of the friend page: built by the client, never on the wire.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "player/records/card.h"
#include "player/records/user_tables.h"

namespace Velmo::Logic {

struct Item {
  // 9999-12-31 23:59:59.9999999, the last moment a date names: an owned
  // item does not expire.
  static constexpr Engine::DateTime kNeverExpires{3155378975999999999};

  std::int32_t userItemId = 0;
  std::int32_t itemId = 0;
  std::int32_t number = 0;
  Engine::DateTime expiredDate;  // the first moment a date names unless set
  Player::AttributeType attribute = Player::AttributeType::Sub;
  std::string name;  // message name of the item's name
  std::int32_t effect = 0;
  std::int32_t eventId = 0;

  Item() = default;
  // A plain item: its name, attribute and effect from the item table.
  Item(std::int32_t id, std::int32_t quantity);
  // An owned item, of the plain table (event id below 1) or of the
  // event's items.
  Item(const Player::UserItem& userItem, std::int32_t eventIdOfItem);
};

struct Friend {
  std::string nickName, firstName, lastName, introduction, loginAt, createdAt, playerId;
  std::int32_t cardId = 0;
  std::int32_t cardTalent = 0;
  std::int32_t levelId = 0;
  std::int32_t status = 0;
  bool canSendGift = false;
  std::vector<std::int32_t> emblemIds;
  bool isFake = false;  // a date heading of the gift history, not a player
  std::int32_t id = 0;
};

}  // namespace Velmo::Logic

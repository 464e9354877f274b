// The player tables every work answer carries (start, skip, end and retire
// here; the event work answers carry them too), and the post record of a
// work's end, which the event work end sends as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/endpoints/event_api_request.h"
#include "player/records/chara.h"
#include "player/records/user.h"
#include "player/records/work.h"

namespace Velmo::API {

namespace WorkResponse {

// Held by value in its answer: a key the answer lacks leaves its tables
// empty. The saved work play keeps a copy of it for the result page.
struct User {
  Player::UserMemory Memory;
  std::vector<Player::UserCurrency> Currency;
  std::vector<Player::UserItem> Item;
  std::vector<Player::Card> Card;
  std::vector<Logic::Chara> Chara;
  Logic::Work Work;
  std::int32_t experience = 0;
  std::int32_t lpStock = 0;
  std::optional<std::string> lpRecoveryAt;
  std::int32_t apStock = 0;
  std::optional<std::string> apRecoveryAt;
};
BOOST_DESCRIBE_STRUCT(User, (),
                      (Memory, Currency, Item, Card, Chara, Work, experience, lpStock, lpRecoveryAt, apStock,
                       apRecoveryAt))

}  // namespace WorkResponse

// One appeal set chosen in a turn: the owned card and the set's appeal type.
struct WorkSkill {
  std::int32_t userCardId = 0;
  std::int32_t attribute = 0;
};
BOOST_DESCRIBE_STRUCT(WorkSkill, (), (userCardId, attribute))

// The sets chosen in one turn, in choice order.
struct WorkTurn {
  std::vector<WorkSkill> skill;
};
BOOST_DESCRIBE_STRUCT(WorkTurn, (), (skill))

// The played turns in play order; `eventId` is the work page's own event
// id (0 for the plain works).
struct WorkEndPost : EventAPIRequestPostObject {
  using WorkTurn = API::WorkTurn;
  using WorkSkill = API::WorkSkill;
  std::int32_t workId = 0;
  std::vector<WorkTurn> turns;
};
BOOST_DESCRIBE_STRUCT(WorkEndPost, (EventAPIRequestPostObject), (workId, turns))

}  // namespace Velmo::API

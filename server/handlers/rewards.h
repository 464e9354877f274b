// Every kind of reward the game grants ("reward/type": currency, cards,
// points, items, tickets, costumes, movies, voices, card-box room, the
// three story kinds, event items, emblems), granted into the player's
// record and the answer's tables the client merges. A request that pays
// for a reward checks first that the reward can be granted whole
// (`Refusal`), so it refuses with nothing taken rather than take the price
// and grant nothing.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Server::Rewards {

namespace json = boost::json;

// The kinds of "reward/type".
enum Kind : std::int64_t {
  kCurrency = 1,
  kCard = 2,
  kPoint = 3,
  kItem = 4,
  kTicket = 5,
  kCostume = 6,
  kMovie = 7,
  kVoice = 8,
  kInventory = 9,
  kStoryMain = 10,
  kStoryChara = 11,
  kStoryCard = 12,
  kEventItem = 13,
  kEmblem = 14,
};

struct Reward {
  std::int64_t type = 0;
  std::int64_t masterId = 0;
  std::int64_t quantity = 0;
  // The event an event item belongs to (the reward row's "eventManagerId"
  // or the event the request plays); 0 for the other kinds.
  std::int64_t eventId = 0;
};

// A row of a master table that names a reward by these columns.
Reward FromRow(const json::object& row, std::string_view typeColumn = "rewardTypeId",
               std::string_view quantityColumn = "quantity");
// The "reward" row of the id; none when the table lacks it.
std::optional<Reward> RewardRow(const MasterTables& masters, std::int64_t rewardId);
// The rewards of a reward group ("reward/group" rows of the group, their
// "reward" rows in table order); a group id below 1 has none. A group row
// whose reward row is missing gives a reward of kind 0, which no request
// can grant.
std::vector<Reward> GroupRewards(const MasterTables& masters, std::int64_t groupId);

// Why the player cannot take the reward whole now (an unknown kind or
// master row, an item or the card box past its upper limit, a costume or
// emblem already owned, an event item without its event); none when it can
// be granted. `cardsBefore` counts cards granted by the same request ahead
// of this one, so a list of rewards is checked as one.
std::optional<std::string> Refusal(const MasterTables& masters, PlayerContext& context, const Reward& reward,
                                   std::int64_t cardsBefore = 0);
// The first refusal among the rewards, checked together.
std::optional<std::string> RefusalOfAll(const MasterTables& masters, PlayerContext& context,
                                        const std::vector<Reward>& rewards);

// Grants the reward into the stored record and the answer's tables and
// appends its row to `rewards` (type, masterId, number, reasonId,
// relationId, isPaid). Grants what it can of a reward that `Refusal` would
// refuse (an item up to its limit); the plays that pay rewards without a
// price call it directly.
void Grant(const MasterTables& masters, PlayerContext& context, const Reward& reward, std::int64_t reasonId,
           json::object& answerUser, json::array& rewards);
void GrantAll(const MasterTables& masters, PlayerContext& context, const std::vector<Reward>& list,
              std::int64_t reasonId, json::object& answerUser, json::array& rewards);

// The refusal answer of a reward that cannot be granted.
HandlerResult Refused(const std::string& why);

}  // namespace Velmo::Server::Rewards

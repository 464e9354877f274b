// The reward-bearing tables of the player record as an answer returns them
// after a grant, and their merge into the store: items by item id (a number
// below 1 removes the item), every other table by id. Endpoints that return
// more derive their own record from this one.
#pragma once

#include <vector>

#include <boost/describe.hpp>

#include "player/records/user.h"

namespace Velmo::API::RewardResponse {

struct User {
  virtual ~User() = default;
  std::vector<Logic::Present> Present;  // read through the present endpoints, never merged
  std::vector<Player::UserTicket> Ticket;
  std::vector<Player::UserItem> Item;
  std::vector<Player::UserCurrency> Currency;
  std::vector<Player::Card> Card;
  std::vector<Player::UserCostume> Costume;
  std::vector<Player::UserEmblem> Emblem;
  Player::UserMemory Memory;

  // Items, tickets, currencies (which marks the store), cards, costumes,
  // emblems and the six memory lists, in that order.
  void UpdateToUserData() const;
  void UpdateItem() const;
};
BOOST_DESCRIBE_STRUCT(User, (), (Present, Ticket, Item, Currency, Card, Costume, Emblem, Memory))

}  // namespace Velmo::API::RewardResponse

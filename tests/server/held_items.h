// The items a player holds, in the server's record of the player (its
// "User" object): one record per item, whatever the player held before (the
// fixture player holds some of every kind already).
#pragma once

#include <algorithm>
#include <cstdint>

#include <boost/json.hpp>

namespace Velmo::ServerTests {

// Drops every record of `itemId`.
inline void ForgetHeldItem(boost::json::object& user, std::int64_t itemId) {
  boost::json::array& items = user["Item"].as_array();
  items.erase(std::remove_if(items.begin(), items.end(),
                             [itemId](const boost::json::value& row) {
                               return row.as_object().at("itemId").to_number<std::int64_t>() == itemId;
                             }),
              items.end());
}

// Leaves one record of `itemId`, holding `number`, under the next free
// record id, which it returns.
inline std::int64_t SetHeldItem(boost::json::object& user, std::int64_t itemId, std::int64_t number) {
  ForgetHeldItem(user, itemId);
  boost::json::array& items = user["Item"].as_array();
  std::int64_t next = 1;
  for (const boost::json::value& row : items)
    next = std::max(next, row.as_object().at("id").to_number<std::int64_t>() + 1);
  items.push_back(boost::json::object{{"id", next}, {"itemId", itemId}, {"number", number}});
  return next;
}

}  // namespace Velmo::ServerTests

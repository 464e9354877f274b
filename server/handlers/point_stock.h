// Lesson points and activity points as the client counts them: the stock
// the player record holds comes on top of a regenerating part, which is the
// level's maximum less one point for every started interval of the point's
// recovery minutes still to run until the record's recovery time. A spend
// takes the stock first and then the regenerating part, whose recovery time
// moves on by one interval per point taken (from now, when it was full), so
// the client reads the same total the server keeps.
#pragma once

#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/master_tables.h"

namespace Velmo::Server::PointStock {

enum class Point { kLesson, kActivity };

// The points the player has now.
std::int64_t Current(const MasterTables& masters, const boost::json::object& user, Point point, const std::string& now);

// Takes `cost` points; false, with the record unchanged, when the player
// has fewer or the cost is negative.
bool Spend(const MasterTables& masters, boost::json::object& user, Point point, std::int64_t cost,
           const std::string& now);

// Adds `amount` points to the stock; false, with the record unchanged,
// when the amount is negative or the points would pass the upper limit of
// the point's row of "point" (the most a recovery may fill).
bool Add(const MasterTables& masters, boost::json::object& user, Point point, std::int64_t amount,
         const std::string& now);
// The point of a "point" row's or an item row's type ("Lesson",
// "Activity"); none for another type.
std::optional<Point> PointOfType(std::string_view type);

// The point stocks and their recovery times, as the answers carry them.
void AddStocks(boost::json::object& answer, const boost::json::object& user);

// The server time `seconds` after `now` (both "YYYY-MM-DD HH:MM:SS");
// `now` itself when it does not read as a time.
std::string Later(const std::string& now, std::int64_t seconds);

}  // namespace Velmo::Server::PointStock

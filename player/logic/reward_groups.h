// The rewards of a reward group: the reward ids of the group's rows of the
// reward group table, in file order. Shop entries and mission records ask
// it for every entry they build, so it answers from an index over the table,
// built on first use and again whenever the table's accessor hands out
// another container (a registry clear, a table that arrived late).
#pragma once

#include <cstdint>
#include <span>

namespace Velmo::Logic {

// Valid until the next call; callers read it at once. Empty for a group
// without rows or while the table cannot be had.
std::span<const std::int32_t> RewardGroupRewardIds(std::int32_t groupId);

}  // namespace Velmo::Logic

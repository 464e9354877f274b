/*
 * Collects one reward group by scanning every row and copying the matches; no match gives an empty
 * vector.
 */
#include "masterdata/records/reward.h"

namespace DTO {

std::vector<DTORewardGroup> FindRewardGroup(const std::vector<DTORewardGroup>& rows, int groupId) {
  std::vector<DTORewardGroup> group;
  for (const DTORewardGroup& row : rows)
    if (row.groupId == groupId) group.push_back(row);
  return group;
}

}  // namespace DTO

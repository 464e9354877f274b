// The ids of a list of rows, in list order, for comparing lookups' answers.
#pragma once

#include <vector>

namespace Velmo::Tools {

template <class Row>
std::vector<int> Ids(const std::vector<Row>& rows) {
  std::vector<int> ids;
  ids.reserve(rows.size());
  for (const Row& row : rows) ids.push_back(row.id);
  return ids;
}

}  // namespace Velmo::Tools

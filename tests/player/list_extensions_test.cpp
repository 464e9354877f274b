#include "player/store/list_extensions.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Velmo::Player {
namespace {

struct Row {
  int id = 0;
  int value = 0;
  bool operator==(const Row&) const = default;
};

// The merge as written down: each incoming row in turn replaces the first
// stored row with its id, or is appended.
void ReferenceMerge(std::vector<Row>& stored, const std::vector<Row>& incoming) {
  for (const Row& row : incoming) {
    std::size_t at = 0;
    while (at < stored.size() && stored[at].id != row.id) ++at;
    if (at < stored.size()) {
      stored[at] = row;
    } else {
      stored.push_back(row);
    }
  }
}

TEST(ListExtensionsTest, TheIndexedMergeMatchesTheScanOnListsWithRepeatedIds) {
  std::mt19937 random(7);  // NOLINT(cert-msc51-cpp): a fixed seed keeps the test repeatable
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    std::uniform_int_distribution<int> size(0, round % 2 ? 40 : 6);
    std::uniform_int_distribution<int> id(0, 30);
    std::vector<Row> stored(static_cast<std::size_t>(size(random)));
    std::vector<Row> incoming(static_cast<std::size_t>(size(random)));
    int value = 0;
    for (Row& row : stored) row = {id(random), ++value};
    for (Row& row : incoming) row = {id(random), ++value};
    std::vector<Row> expected = stored;
    ReferenceMerge(expected, incoming);
    ListExtensions::Update(stored, incoming);
    EXPECT_EQ(stored, expected);
  }
}

TEST(ListExtensionsTest, AnEmptyIncomingListChangesNothing) {
  std::vector<Row> stored{{1, 1}, {1, 2}};
  ListExtensions::Update(stored, std::vector<Row>{});
  EXPECT_EQ(stored, (std::vector<Row>{{1, 1}, {1, 2}}));
}

}  // namespace
}  // namespace Velmo::Player

#include "player/logic/reward_groups.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/key_order.h"

namespace Velmo::Logic {

namespace {

using Container = ::DTO::Accessor::RewardGroupMasterAccessor::ContainerType;

struct Index {
  std::weak_ptr<Container> source;
  std::vector<std::int32_t> groups;     // the group of each entry, ascending
  std::vector<std::int32_t> rewardIds;  // each group's in file order

  void Build(const std::shared_ptr<Container>& container) {
    std::vector<std::pair<std::int32_t, std::int32_t>> entries;
    for (const ::DTO::DTORewardGroup& row : container->datas().Values())
      entries.emplace_back(row.groupId, row.rewardId);
    StableSortByKey(entries);
    groups.clear();
    rewardIds.clear();
    groups.reserve(entries.size());
    rewardIds.reserve(entries.size());
    for (const auto& [group, reward] : entries) {
      groups.push_back(group);
      rewardIds.push_back(reward);
    }
    source = container;
  }
};

}  // namespace

std::span<const std::int32_t> RewardGroupRewardIds(std::int32_t groupId) {
  static Index index;
  std::shared_ptr<Container> container = Game::MasterDataAccessor::rewardGroup().Container();
  if (!container) return {};
  if (index.source.lock() != container) index.Build(container);
  auto [first, last] = std::equal_range(index.groups.begin(), index.groups.end(), groupId);
  return {index.rewardIds.data() + (first - index.groups.begin()), static_cast<std::size_t>(last - first)};
}

}  // namespace Velmo::Logic

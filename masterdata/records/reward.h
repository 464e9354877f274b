// Records of the reward tables: rewards, reward groups, reward kinds and the
// reasons shown on presents.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_container.h"

namespace DTO {

struct DTOReason {
  int id = 0;
  std::string message;
  int limitDays = 0;
};
BOOST_DESCRIBE_STRUCT(DTOReason, (), (id, message, limitDays))
class DTOReasonContainer : public Velmo::DTO::MasterDataContainer<int, DTOReason> {};

// What one reward gives: a kind (`EnumList.RewardType`), the master id in
// that kind's table and a number.
struct DTOReward {
  int id = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int quantity = 0;
  int eventManagerId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOReward, (), (id, rewardTypeId, masterId, quantity, eventManagerId))
class DTORewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOReward> {};

// A reward group is every row with one `groupId`, in file order.
struct DTORewardGroup {
  int id = 0;
  int groupId = 0;
  int rewardId = 0;
};
BOOST_DESCRIBE_STRUCT(DTORewardGroup, (), (id, groupId, rewardId))
class DTORewardGroupContainer : public Velmo::DTO::MasterDataContainer<int, DTORewardGroup> {};

struct DTORewardSchedule {
  int id = 0;
  int rewardGroupId = 0;
  int reasonId = 0;
  std::string userRegistedAt;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTORewardSchedule, (), (id, rewardGroupId, reasonId, userRegistedAt, startAt, endAt))
class DTORewardScheduleContainer : public Velmo::DTO::MasterDataContainer<int, DTORewardSchedule> {};

struct DTORewardType {
  int id = 0;
  std::string type;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(DTORewardType, (), (id, type, name))
class DTORewardTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTORewardType> {};

// The rows of one reward group, in file order.
std::vector<DTORewardGroup> FindRewardGroup(const std::vector<DTORewardGroup>& rows, int groupId);

}  // namespace DTO

// The accessors of the reward tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/reward.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;

class ReasonMasterAccessor : public MasterAccessor<ReasonMasterAccessor, DTOReasonContainer, DTOReason> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "reason";
};

class RewardGroupMasterAccessor
    : public MasterAccessor<RewardGroupMasterAccessor, DTORewardGroupContainer, DTORewardGroup> {
 public:
  static constexpr std::string_view FILE_PATH = "reward";
  static constexpr std::string_view FILE_NAME = "group";
};

class RewardMasterAccessor : public MasterAccessor<RewardMasterAccessor, DTORewardContainer, DTOReward> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "reward";
};

class RewardScheduleMasterAccessor
    : public MasterAccessor<RewardScheduleMasterAccessor, DTORewardScheduleContainer, DTORewardSchedule> {
 public:
  static constexpr std::string_view FILE_PATH = "reward";
  static constexpr std::string_view FILE_NAME = "schedule";
};

class RewardTypeMasterAccessor
    : public MasterAccessor<RewardTypeMasterAccessor, DTORewardTypeContainer, DTORewardType> {
 public:
  static constexpr std::string_view FILE_PATH = "reward";
  static constexpr std::string_view FILE_NAME = "type";
};

}  // namespace DTO::Accessor

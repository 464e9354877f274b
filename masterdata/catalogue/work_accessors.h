// The accessors of the work tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/work.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

class WorkMasterAccessor : public MasterAccessor<WorkMasterAccessor, DTOWorkContainer, DTOWork> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "work";
};

class WorkPartMasterAccessor
    : public SequenceMasterAccessor<WorkPartMasterAccessor, DTOWorkPartContainer, DTOWorkPart> {
 public:
  static constexpr std::string_view FILE_PATH = "work/part";
};

class WorkSkillPassiveMasterAccessor
    : public SequenceMasterAccessor<WorkSkillPassiveMasterAccessor, DTOWorkSkillPassiveContainer, DTOWorkSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "work/skill/passive";
};

class WorkStageMasterAccessor
    : public SequenceMasterAccessor<WorkStageMasterAccessor, DTOWorkStageContainer, DTOWorkStage> {
 public:
  static constexpr std::string_view FILE_PATH = "work/stage";
};

}  // namespace DTO::Accessor

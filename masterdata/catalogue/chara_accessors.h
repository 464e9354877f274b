// The accessors of the character tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/chara.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

// Ties each character table to its file and record types through template arguments and constants
// alone, with no method bodies. Every class passes itself as the first template argument, which
// lets the shared base reach the concrete accessor's constants without a virtual call. Tables on
// MasterAccessor give a FILE_PATH and a FILE_NAME, while tables on SequenceMasterAccessor give a
// FILE_PATH alone.
class CharaConciergeHomeMasterAccessor
    : public SequenceMasterAccessor<CharaConciergeHomeMasterAccessor, DTOCharaConciergeHomeContainer,
                                    DTOCharaConciergeHome> {
 public:
  // A sequence table has no FILE_NAME, so the class name is spelled out in full in the path:
  // Chara, Concierge, Home becomes chara/concierge/home.
  static constexpr std::string_view FILE_PATH = "chara/concierge/home";
};

class CharaConciergeHomeTypeMasterAccessor
    : public MasterAccessor<CharaConciergeHomeTypeMasterAccessor, DTOCharaConciergeHomeTypeContainer,
                            DTOCharaConciergeHomeType> {
 public:
  // Equal to the path of the home sequence table above. The two differ by base class and by the
  // FILE_NAME below, so moving this directory means editing both.
  static constexpr std::string_view FILE_PATH = "chara/concierge/home";
  static constexpr std::string_view FILE_NAME = "type";
};

class CharaConciergeLessonResultMasterAccessor
    : public MasterAccessor<CharaConciergeLessonResultMasterAccessor, DTOCharaConciergeLessonResultContainer,
                            DTOCharaConciergeLessonResult> {
 public:
  static constexpr std::string_view FILE_PATH = "chara/concierge/lesson";
  static constexpr std::string_view FILE_NAME = "result";
};

class CharaConciergeMemoryMasterAccessor
    : public SequenceMasterAccessor<CharaConciergeMemoryMasterAccessor, DTOCharaConciergeMemoryContainer,
                                    DTOCharaConciergeMemory> {
 public:
  static constexpr std::string_view FILE_PATH = "chara/concierge/memory";
};

class CharaConciergeMessageMasterAccessor
    : public MasterAccessor<CharaConciergeMessageMasterAccessor, DTOCharaConciergeMessageContainer,
                            DTOCharaConciergeMessage> {
 public:
  // Stops one level above the home, lesson, memory and work paths, because the last word goes into
  // FILE_NAME: chara/concierge plus message gives chara/concierge/message.
  static constexpr std::string_view FILE_PATH = "chara/concierge";
  static constexpr std::string_view FILE_NAME = "message";
};

class CharaConciergeWorkResultMasterAccessor
    : public MasterAccessor<CharaConciergeWorkResultMasterAccessor, DTOCharaConciergeWorkResultContainer,
                            DTOCharaConciergeWorkResult> {
 public:
  static constexpr std::string_view FILE_PATH = "chara/concierge/work";
  static constexpr std::string_view FILE_NAME = "result";
};

class CharaLevelMasterAccessor
    : public SequenceMasterAccessor<CharaLevelMasterAccessor, DTOCharaLevelContainer, DTOCharaLevel> {
 public:
  static constexpr std::string_view FILE_PATH = "chara/level";
};

class CharaMasterAccessor : public MasterAccessor<CharaMasterAccessor, DTOCharaContainer, DTOChara> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "chara";
};

}  // namespace DTO::Accessor

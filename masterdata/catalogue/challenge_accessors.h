// The accessors of the mission (challenge) tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/challenge.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;

// The class name is repeated as the first base argument, and that copy is what tells the base
// whose constants to read. When a class is copied to add a table, this argument has to change
// along with the container and record types; otherwise the base would be tied to another table's
// constants.
class ChallengeBeginnerCompleteMasterAccessor
    : public MasterAccessor<ChallengeBeginnerCompleteMasterAccessor, DTOChallengeBeginnerCompleteContainer,
                            DTOChallengeBeginnerComplete> {
 public:
  // The path is the full key of `ChallengeBeginnerMasterAccessor`, "challenge" plus "beginner".
  // Moving that table's file means deciding whether this folder moves with it, since nothing links
  // the two strings.
  static constexpr std::string_view FILE_PATH = "challenge/beginner";
  static constexpr std::string_view FILE_NAME = "complete";
};

class ChallengeBeginnerDetailMasterAccessor
    : public MasterAccessor<ChallengeBeginnerDetailMasterAccessor, DTOChallengeBeginnerDetailContainer,
                            DTOChallengeBeginnerDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/beginner";
  // Three classes here use the name "detail"; the path alone separates
  // "challenge/beginner/detail", "challenge/common/detail" and "challenge/daily/detail". A path
  // copied from the wrong neighbour still compiles, and shows up only when compared with the
  // challenge list.
  static constexpr std::string_view FILE_NAME = "detail";
};

class ChallengeBeginnerMasterAccessor
    : public MasterAccessor<ChallengeBeginnerMasterAccessor, DTOChallengeBeginnerContainer, DTOChallengeBeginner> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "beginner";
};

class ChallengeCommonDetailMasterAccessor
    : public MasterAccessor<ChallengeCommonDetailMasterAccessor, DTOChallengeCommonDetailContainer,
                            DTOChallengeCommonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
};

class ChallengeCommonMasterAccessor
    : public MasterAccessor<ChallengeCommonMasterAccessor, DTOChallengeCommonContainer, DTOChallengeCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "common";
};

class ChallengeContentMasterAccessor
    : public MasterAccessor<ChallengeContentMasterAccessor, DTOChallengeContentContainer, DTOChallengeContent> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "content";
};

class ChallengeDailyDetailMasterAccessor
    : public MasterAccessor<ChallengeDailyDetailMasterAccessor, DTOChallengeDailyDetailContainer,
                            DTOChallengeDailyDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/daily";
  static constexpr std::string_view FILE_NAME = "detail";
};

class ChallengeDailyMasterAccessor
    : public MasterAccessor<ChallengeDailyMasterAccessor, DTOChallengeDailyContainer, DTOChallengeDaily> {
 public:
  // Here the path stops at "challenge" and "daily" is the file. In the detail class above, "daily"
  // is already part of the path.
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "daily";
};

}  // namespace DTO::Accessor

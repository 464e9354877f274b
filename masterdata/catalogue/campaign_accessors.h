// The accessors of the campaign tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/campaign.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

// The first template argument is the class itself, which is how the base gets at the constants
// below. A class copied to add a table must change it too, or the base looks at another table's
// path.
class CampaignChallengeBoardDetailMasterAccessor
    : public SequenceMasterAccessor<CampaignChallengeBoardDetailMasterAccessor,
                                    DTOCampaignChallengeBoardDetailContainer, DTOCampaignChallengeBoardDetail> {
 public:
  // Sequence accessors here declare a path and no FILE_NAME; the last part, "detail", belongs to
  // the path.
  static constexpr std::string_view FILE_PATH = "campaign/challenge/board/detail";
};

// A one-file table: the base needs both constants to create the container, so a class derived from
// MasterAccessor has to declare the two together.
class CampaignChallengeBoardManagerMasterAccessor
    : public MasterAccessor<CampaignChallengeBoardManagerMasterAccessor, DTOCampaignChallengeBoardManagerContainer,
                            DTOCampaignChallengeBoardManager> {
 public:
  // Written without a leading or trailing slash; the file name below likewise has no extension.
  // The mission table shares this path, so FILE_NAME is what keeps the two apart.
  static constexpr std::string_view FILE_PATH = "campaign/challenge/board";
  static constexpr std::string_view FILE_NAME = "manager";
};

// The container and the record type must belong together, since reading a table hands out the
// container's rows as that record type.
class CampaignChallengeBoardMissionDetailMasterAccessor
    : public SequenceMasterAccessor<CampaignChallengeBoardMissionDetailMasterAccessor,
                                    DTOCampaignChallengeBoardMissionDetailContainer,
                                    DTOCampaignChallengeBoardMissionDetail> {
 public:
  // Lies below "campaign/challenge/board/mission", while the mission table itself is the file
  // "mission" one level up: the same word serves as file name and as folder.
  static constexpr std::string_view FILE_PATH = "campaign/challenge/board/mission/detail";
};

class CampaignChallengeBoardMissionMasterAccessor
    : public MasterAccessor<CampaignChallengeBoardMissionMasterAccessor, DTOCampaignChallengeBoardMissionContainer,
                            DTOCampaignChallengeBoardMission> {
 public:
  // The constants are public because the base reads them from outside the class; a base has no
  // access to private members of a class derived from it.
  static constexpr std::string_view FILE_PATH = "campaign/challenge/board";
  static constexpr std::string_view FILE_NAME = "mission";
};

// No key type is listed among the arguments, so the kind of id that lookups take is settled by the
// base.
class CampaignChallengeBoardPanelMasterAccessor
    : public SequenceMasterAccessor<CampaignChallengeBoardPanelMasterAccessor, DTOCampaignChallengeBoardPanelContainer,
                                    DTOCampaignChallengeBoardPanel> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/challenge/board/panel";
};

// The class adds no data members: whatever an accessor object remembers between calls sits in its
// base.
class CampaignChallengeBoardTipsMasterAccessor
    : public SequenceMasterAccessor<CampaignChallengeBoardTipsMasterAccessor, DTOCampaignChallengeBoardTipsContainer,
                                    DTOCampaignChallengeBoardTips> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/challenge/board/tips";
};

class CampaignChallengeCommonDetailMasterAccessor
    : public SequenceMasterAccessor<CampaignChallengeCommonDetailMasterAccessor,
                                    DTOCampaignChallengeCommonDetailContainer, DTOCampaignChallengeCommonDetail> {
 public:
  // The common tables have their own "common" branch, next to "board", so this path and the
  // board's detail path differ only in that part.
  static constexpr std::string_view FILE_PATH = "campaign/challenge/common/detail";
};

// A sequence table, so "type" is part of the path here; for the SNS type table the same word is
// the FILE_NAME.
class CampaignChallengeCommonTypeMasterAccessor
    : public SequenceMasterAccessor<CampaignChallengeCommonTypeMasterAccessor, DTOCampaignChallengeCommonTypeContainer,
                                    DTOCampaignChallengeCommonType> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/challenge/common/type";
};

class CampaignChallengeMasterAccessor
    : public MasterAccessor<CampaignChallengeMasterAccessor, DTOCampaignChallengeContainer, DTOCampaignChallenge> {
 public:
  // The shortest path of the group: the table is the file "challenge" directly in "campaign", and
  // the folder of the same name holds the board and common tables.
  static constexpr std::string_view FILE_PATH = "campaign";
  static constexpr std::string_view FILE_NAME = "challenge";
};

class CampaignFreebieDetailMasterAccessor
    : public SequenceMasterAccessor<CampaignFreebieDetailMasterAccessor, DTOCampaignFreebieDetailContainer,
                                    DTOCampaignFreebieDetail> {
 public:
  // Static constexpr members are implicitly inline, so the constants need no definition in a .cpp
  // file.
  static constexpr std::string_view FILE_PATH = "campaign/freebie/detail";
};

class CampaignFreebieManagerMasterAccessor
    : public MasterAccessor<CampaignFreebieManagerMasterAccessor, DTOCampaignFreebieManagerContainer,
                            DTOCampaignFreebieManager> {
 public:
  // "manager" is the FILE_NAME of four campaign tables (board, freebie, SNS and voting); only the
  // path tells them apart, so a wrong path could name another table's file.
  static constexpr std::string_view FILE_PATH = "campaign/freebie";
  static constexpr std::string_view FILE_NAME = "manager";
};

class CampaignFreebieTipsMasterAccessor
    : public SequenceMasterAccessor<CampaignFreebieTipsMasterAccessor, DTOCampaignFreebieTipsContainer,
                                    DTOCampaignFreebieTips> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/freebie/tips";
};

// The name's words split across both constants: "daily" closes the path and "unlock" is the file.
class CampaignLessonDailyUnlockMasterAccessor
    : public MasterAccessor<CampaignLessonDailyUnlockMasterAccessor, DTOCampaignLessonDailyUnlockContainer,
                            DTOCampaignLessonDailyUnlock> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/lesson/daily";
  static constexpr std::string_view FILE_NAME = "unlock";
};

class CampaignLessonExtendMasterAccessor
    : public MasterAccessor<CampaignLessonExtendMasterAccessor, DTOCampaignLessonExtendContainer,
                            DTOCampaignLessonExtend> {
 public:
  // Shared with the lesson message table, which differs only in FILE_NAME.
  static constexpr std::string_view FILE_PATH = "campaign/lesson";
  static constexpr std::string_view FILE_NAME = "extend";
};

class CampaignLessonMessageMasterAccessor
    : public MasterAccessor<CampaignLessonMessageMasterAccessor, DTOCampaignLessonMessageContainer,
                            DTOCampaignLessonMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/lesson";
  static constexpr std::string_view FILE_NAME = "message";
};

// Three one-file tables use the path "campaign/sns": manager, member and type. Moving that folder
// means changing all three, and the tweet table's path as well.
class CampaignSnsManagerMasterAccessor
    : public MasterAccessor<CampaignSnsManagerMasterAccessor, DTOCampaignSnsManagerContainer, DTOCampaignSnsManager> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/sns";
  static constexpr std::string_view FILE_NAME = "manager";
};

class CampaignSnsMemberMasterAccessor
    : public MasterAccessor<CampaignSnsMemberMasterAccessor, DTOCampaignSnsMemberContainer, DTOCampaignSnsMember> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/sns";
  static constexpr std::string_view FILE_NAME = "member";
};

class CampaignSnsTypeMasterAccessor
    : public MasterAccessor<CampaignSnsTypeMasterAccessor, DTOCampaignSnsTypeContainer, DTOCampaignSnsType> {
 public:
  // The file "type" stands beside a folder "type" that holds the tweet table, so the two constants
  // must not be merged into one path.
  static constexpr std::string_view FILE_PATH = "campaign/sns";
  static constexpr std::string_view FILE_NAME = "type";
};

// One level deeper than the type table, and loaded independently of it: having this table's rows
// does not mean the type rows are present.
class CampaignSnsTypeTweetMasterAccessor
    : public MasterAccessor<CampaignSnsTypeTweetMasterAccessor, DTOCampaignSnsTypeTweetContainer,
                            DTOCampaignSnsTypeTweet> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/sns/type";
  static constexpr std::string_view FILE_NAME = "tweet";
};

class CampaignTwitterRewardMasterAccessor
    : public MasterAccessor<CampaignTwitterRewardMasterAccessor, DTOCampaignTwitterRewardContainer,
                            DTOCampaignTwitterReward> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/twitter";
  // A file name here, whereas "reward" ends the path of the voting rewards, which form a sequence
  // table.
  static constexpr std::string_view FILE_NAME = "reward";
};

// Of the five voting tables, detail, reward and tips are sequence tables; manager and message are
// single files in "campaign/voting".
class CampaignVotingDetailMasterAccessor
    : public SequenceMasterAccessor<CampaignVotingDetailMasterAccessor, DTOCampaignVotingDetailContainer,
                                    DTOCampaignVotingDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/voting/detail";
};

class CampaignVotingManagerMasterAccessor
    : public MasterAccessor<CampaignVotingManagerMasterAccessor, DTOCampaignVotingManagerContainer,
                            DTOCampaignVotingManager> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/voting";
  static constexpr std::string_view FILE_NAME = "manager";
};

class CampaignVotingMessageMasterAccessor
    : public MasterAccessor<CampaignVotingMessageMasterAccessor, DTOCampaignVotingMessageContainer,
                            DTOCampaignVotingMessage> {
 public:
  // Lesson, voting and work each have a "message" file with its own container and record type, so
  // the path and the template arguments have to change together.
  static constexpr std::string_view FILE_PATH = "campaign/voting";
  static constexpr std::string_view FILE_NAME = "message";
};

class CampaignVotingRewardMasterAccessor
    : public SequenceMasterAccessor<CampaignVotingRewardMasterAccessor, DTOCampaignVotingRewardContainer,
                                    DTOCampaignVotingReward> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/voting/reward";
};

// All the tips tables of the campaigns (board, freebie and voting) are sequence tables, so none of
// them declares a FILE_NAME.
class CampaignVotingTipsMasterAccessor
    : public SequenceMasterAccessor<CampaignVotingTipsMasterAccessor, DTOCampaignVotingTipsContainer,
                                    DTOCampaignVotingTips> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/voting/tips";
};

// Mirrors the lesson extend table in its file name, but with its own record type; the rows of one
// cannot stand in for the other's.
class CampaignWorkExtendMasterAccessor
    : public MasterAccessor<CampaignWorkExtendMasterAccessor, DTOCampaignWorkExtendContainer, DTOCampaignWorkExtend> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/work";
  static constexpr std::string_view FILE_NAME = "extend";
};

class CampaignWorkMessageMasterAccessor
    : public MasterAccessor<CampaignWorkMessageMasterAccessor, DTOCampaignWorkMessageContainer,
                            DTOCampaignWorkMessage> {
 public:
  // With the extend table this makes up the "campaign/work" folder as far as these accessors go;
  // both are one-file tables.
  static constexpr std::string_view FILE_PATH = "campaign/work";
  static constexpr std::string_view FILE_NAME = "message";
};

}  // namespace DTO::Accessor

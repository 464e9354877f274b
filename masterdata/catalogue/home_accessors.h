// The accessors of the home page tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/home.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

// Gives each home page table its file location and its container and record types, and inherits
// the reading from the base. The class name supplies the location: its words before
// MasterAccessor, in lower case, become the directories and then the file name. Banner, Detail
// thus becomes banner/detail.
class BannerDetailMasterAccessor
    : public MasterAccessor<BannerDetailMasterAccessor, DTOBannerDetailContainer, DTOBannerDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "banner";
  static constexpr std::string_view FILE_NAME = "detail";
};

class BannerTypeMasterAccessor
    : public MasterAccessor<BannerTypeMasterAccessor, DTOBannerTypeContainer, DTOBannerType> {
 public:
  // Shared with the detail table above, so FILE_NAME is what keeps the two banner files apart.
  static constexpr std::string_view FILE_PATH = "banner";
  static constexpr std::string_view FILE_NAME = "type";
};

class BirthdayMasterAccessor : public MasterAccessor<BirthdayMasterAccessor, DTOBirthdayContainer, DTOBirthday> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "birthday";
};

class CampaignMypageLessonMasterAccessor
    : public MasterAccessor<CampaignMypageLessonMasterAccessor, DTOCampaignMypageLessonContainer,
                            DTOCampaignMypageLesson> {
 public:
  // Two directories deep, since the name has three words: campaign/mypage plus lesson gives
  // campaign/mypage/lesson. The work table below repeats this path and changes the file name.
  static constexpr std::string_view FILE_PATH = "campaign/mypage";
  static constexpr std::string_view FILE_NAME = "lesson";
};

class CampaignMypageWorkMasterAccessor
    : public MasterAccessor<CampaignMypageWorkMasterAccessor, DTOCampaignMypageWorkContainer, DTOCampaignMypageWork> {
 public:
  static constexpr std::string_view FILE_PATH = "campaign/mypage";
  static constexpr std::string_view FILE_NAME = "work";
};

class IntroduceMasterAccessor : public MasterAccessor<IntroduceMasterAccessor, DTOIntroduceContainer, DTOIntroduce> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "introduce";
};

class LoginBonusMasterAccessor
    : public MasterAccessor<LoginBonusMasterAccessor, DTOLoginBonusContainer, DTOLoginBonus> {
 public:
  // Together with the name below this gives login/bonus, which is also the start of the reward and
  // setting paths. Renaming that part means changing all three classes.
  static constexpr std::string_view FILE_PATH = "login";
  static constexpr std::string_view FILE_NAME = "bonus";
};

class LoginBonusRewardMasterAccessor
    : public SequenceMasterAccessor<LoginBonusRewardMasterAccessor, DTOLoginBonusRewardContainer, DTOLoginBonusReward> {
 public:
  // Unlike the bonus table above, the last word stays in the path, because the sequence base is
  // used and no FILE_NAME is declared.
  static constexpr std::string_view FILE_PATH = "login/bonus/reward";
};

class LoginBonusSettingMasterAccessor
    : public SequenceMasterAccessor<LoginBonusSettingMasterAccessor, DTOLoginBonusSettingContainer,
                                    DTOLoginBonusSetting> {
 public:
  // A sibling of the reward path. Exchanging the two strings would still compile, as the compiler
  // checks the record types but not which file they are paired with.
  static constexpr std::string_view FILE_PATH = "login/bonus/setting";
};

class ReviewMasterAccessor : public MasterAccessor<ReviewMasterAccessor, DTOReviewContainer, DTOReview> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "review";
};

class ReviewTypeMasterAccessor
    : public MasterAccessor<ReviewTypeMasterAccessor, DTOReviewTypeContainer, DTOReviewType> {
 public:
  // The review table above puts its word in FILE_NAME, whereas here the same word is the directory
  // and type is the file.
  static constexpr std::string_view FILE_PATH = "review";
  static constexpr std::string_view FILE_NAME = "type";
};

}  // namespace DTO::Accessor

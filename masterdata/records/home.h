// Records of the tables read by the home page and its entry sequence: banners,
// introduction movies, login bonuses, home campaign balloons, review prompts.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"

namespace DTO {

struct DTOBannerDetail {
  int id = 0;
  std::string type;
  int typeId = 0;
  std::string fileName;
};
BOOST_DESCRIBE_STRUCT(DTOBannerDetail, (), (id, type, typeId, fileName))
class DTOBannerDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOBannerDetail> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOBannerType {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOBannerType, (), (id))
class DTOBannerTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOBannerType> {};

// No part of the client gives this table's columns: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOBirthday {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOBirthday, (), (id))
class DTOBirthdayContainer : public Velmo::DTO::MasterDataContainer<int, DTOBirthday> {};

struct DTOCampaignMypageLesson {
  int id = 0;
  std::string titleMessageId;
  std::string valueMessageId;
  std::string descriptionMessageId;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignMypageLesson, (),
                      (id, titleMessageId, valueMessageId, descriptionMessageId, startAt, endAt))
class DTOCampaignMypageLessonContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignMypageLesson> {};

struct DTOCampaignMypageWork {
  int id = 0;
  std::string titleMessageId;
  std::string valueMessageId;
  std::string descriptionMessageId;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignMypageWork, (),
                      (id, titleMessageId, valueMessageId, descriptionMessageId, startAt, endAt))
class DTOCampaignMypageWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignMypageWork> {};

struct DTOIntroduce {
  int id = 0;
  int sort = 0;
  std::string nameJp;
  std::string nameKr;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOIntroduce, (), (id, sort, nameJp, nameKr, startAt, endAt))
class DTOIntroduceContainer : public Velmo::DTO::MasterDataContainer<int, DTOIntroduce> {};

struct DTOLoginBonus {
  int id = 0;
  std::string type;
  std::string name;
  int isRepeatable = 0;
  std::string startAt;
  std::string endAt;
  int reasonId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLoginBonus, (), (id, type, name, isRepeatable, startAt, endAt, reasonId))
class DTOLoginBonusContainer : public Velmo::DTO::MasterDataContainer<int, DTOLoginBonus> {};

struct DTOLoginBonusReward {
  int id = 0;
  int day = 0;
  int rewardGroupId = 0;
  std::string thumbnail;
  std::string name;
  int isPickup = 0;
};
BOOST_DESCRIBE_STRUCT(DTOLoginBonusReward, (), (id, day, rewardGroupId, thumbnail, name, isPickup))
class DTOLoginBonusRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOLoginBonusReward> {};

// One file per bonus: the talk script of each day. `charaImgId` + S + M
// names the picture of member slot S during talk line M.
struct DTOLoginBonusSetting {
  int id = 0;
  int day = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  std::string charaImgId11;
  std::string charaImgId12;
  std::string charaImgId13;
  std::string charaImgId21;
  std::string charaImgId22;
  std::string charaImgId23;
  std::string charaImgId31;
  std::string charaImgId32;
  std::string charaImgId33;
  std::string message1;
  std::string message2;
  std::string message3;
  std::string voice;
};
BOOST_DESCRIBE_STRUCT(DTOLoginBonusSetting, (),
                      (id, day, charaId1, charaId2, charaId3, charaImgId11, charaImgId12, charaImgId13, charaImgId21,
                       charaImgId22, charaImgId23, charaImgId31, charaImgId32, charaImgId33, message1, message2,
                       message3, voice))
class DTOLoginBonusSettingContainer : public Velmo::DTO::MasterDataContainer<int, DTOLoginBonusSetting> {};

struct DTOReview {
  int id = 0;
  std::string name;
  int score = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOReview, (), (id, name, score, startAt, endAt))
class DTOReviewContainer : public Velmo::DTO::MasterDataContainer<int, DTOReview> {};

struct DTOReviewType {
  int id = 0;
  int threshold = 0;
  int score = 0;
};
BOOST_DESCRIBE_STRUCT(DTOReviewType, (), (id, threshold, score))
class DTOReviewTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOReviewType> {};

}  // namespace DTO

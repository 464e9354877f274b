// Records of the mission (challenge) tables: mission headers, their steps and
// the content rows that give a mission its texts, link and category.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_container.h"

namespace DTO {

struct DTOChallengeBeginner {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOChallengeBeginner, (), (id, challengeContentType, condition))
class DTOChallengeBeginnerContainer : public Velmo::DTO::MasterDataContainer<int, DTOChallengeBeginner> {};

struct DTOChallengeBeginnerComplete {
  int id = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOChallengeBeginnerComplete, (), (id, rewardGroupId))
class DTOChallengeBeginnerCompleteContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOChallengeBeginnerComplete> {};

struct DTOChallengeBeginnerDetail {
  int id = 0;
  int challengeBeginnerId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOChallengeBeginnerDetail, (), (id, challengeBeginnerId, value, step, rewardGroupId))
class DTOChallengeBeginnerDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOChallengeBeginnerDetail> {};

struct DTOChallengeCommon {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOChallengeCommon, (), (id, challengeContentType, condition))
class DTOChallengeCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOChallengeCommon> {};

struct DTOChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOChallengeCommonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOChallengeCommonDetail> {};

// The texts, link and category of a mission, found by `type`.
struct DTOChallengeContent {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text description;
  Velmo::DTO::Text howto;
  Velmo::DTO::Text transition;
  Velmo::DTO::Text categoryText;
  Velmo::DTO::Text categoryColor;
  int showNameByCondition = 0;
};
BOOST_DESCRIBE_STRUCT(DTOChallengeContent, (),
                      (id, type, description, howto, transition, categoryText, categoryColor, showNameByCondition))
class DTOChallengeContentContainer : public Velmo::DTO::MasterDataContainer<int, DTOChallengeContent> {};

struct DTOChallengeDaily {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOChallengeDaily, (), (id, challengeContentType, condition))
class DTOChallengeDailyContainer : public Velmo::DTO::MasterDataContainer<int, DTOChallengeDaily> {};

struct DTOChallengeDailyDetail {
  int id = 0;
  int challengeDailyId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOChallengeDailyDetail, (), (id, challengeDailyId, value, step, rewardGroupId))
class DTOChallengeDailyDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOChallengeDailyDetail> {};

// The label colour of a mission category: "#" and eight hexadecimal digits
// (red, green, blue, opacity). The names compare exactly, so "red" is not
// "Red" and gets the default grey like an empty name.
std::string_view ChallengeCategoryColor(std::string_view categoryColor);

}  // namespace DTO

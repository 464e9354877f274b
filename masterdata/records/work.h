// Records of the work tables: works, their stage levels, parts and the part
// skills of members; and the two kinds the work game and the event stage
// rows share (the combo of a turn, the type of an appeal set).
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "masterdata/csv_container.h"

namespace WorkConfig {
// The combo of three picked appeal sets.
enum class AppealChanceType : std::int32_t { Normal = 0, Straight = 1, Flush = 2, StraightFlush = 3 };
// The type printed on an appeal set.
enum class AppealCardType : std::int32_t { None = 0, Heart = 1, Star = 2, Cool = 3 };
}  // namespace WorkConfig

namespace DTO {

// A work (or, for events, an encore). Event works come in this shape too.
struct DTOWork {
  int id = 0;
  int type = 0;
  int hasMovie = 0;
  Velmo::DTO::Text movieName;
  Velmo::DTO::Text name;
  int image = 0;
  Velmo::DTO::Text successExpression;
  Velmo::DTO::Text failureExpression;
  int attribute = 0;
  Velmo::DTO::Text icon;
  Velmo::DTO::Text bg;
  int nextUnlockLevel = 0;
  int expireTime = 0;
  Velmo::DTO::Text startAt;
  Velmo::DTO::Text encoreStartAt;
  Velmo::DTO::Text encoreEndAt;
  Velmo::DTO::Text encoreCharaImage;
  Velmo::DTO::Text encoreType;
  int encoreRate = 0;
  int encoreCharaId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOWork, (),
                      (id, type, hasMovie, movieName, name, image, successExpression, failureExpression, attribute,
                       icon, bg, nextUnlockLevel, expireTime, startAt, encoreStartAt, encoreEndAt, encoreCharaImage,
                       encoreType, encoreRate, encoreCharaId))
class DTOWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOWork> {};

struct DTOWorkPart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOWorkPart, (), (id, name))
class DTOWorkPartContainer : public Velmo::DTO::MasterDataContainer<int, DTOWorkPart> {};

struct DTOWorkSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOWorkSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOWorkSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOWorkSkillPassive> {};

// One file per work id; the row of a stage level is the row whose `id` is
// that level.
struct DTOWorkStage {
  int id = 0;
  int level = 0;
  int score = 0;
  int userExperience = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int quantity = 0;
  int cardExperience = 0;
  int charaExperience = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOWorkStage, (),
                      (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience,
                       charaExperience, rewardGroupId))
class DTOWorkStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOWorkStage> {};

}  // namespace DTO

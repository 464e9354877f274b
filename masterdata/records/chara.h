// Records of the character tables: members, their levels and the guide
// character's (concierge) lines.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"

namespace DTO {

// A member. Also carried built into the app for the character profile.
struct DTOChara {
  int id = 0;
  std::string name;
  std::string roma;
  std::string birthday;
  std::string zodiac;
  std::string blood;
  std::string hobby;
  std::string specialty;
  int levelUpperLimit = 0;
  std::string description;
  std::string serif;
};
BOOST_DESCRIBE_STRUCT(DTOChara, (),
                      (id, name, roma, birthday, zodiac, blood, hobby, specialty, levelUpperLimit, description, serif))
class DTOCharaContainer : public Velmo::DTO::MasterDataContainer<int, DTOChara> {};

struct DTOCharaConciergeHome {
  int id = 0;
  int type = 0;
  int time = 0;
  std::string serif;
  std::string voice;
};
BOOST_DESCRIBE_STRUCT(DTOCharaConciergeHome, (), (id, type, time, serif, voice))
class DTOCharaConciergeHomeContainer : public Velmo::DTO::MasterDataContainer<int, DTOCharaConciergeHome> {};

struct DTOCharaConciergeHomeType {
  int id = 0;
  int type = 0;
  std::string startAt;
  std::string endAt;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOCharaConciergeHomeType, (), (id, type, startAt, endAt, description))
class DTOCharaConciergeHomeTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOCharaConciergeHomeType> {};

struct DTOCharaConciergeLessonResult {
  int id = 0;
  int kind = 0;
  int charaId = 0;
  std::string serif;
  std::string voice;
};
BOOST_DESCRIBE_STRUCT(DTOCharaConciergeLessonResult, (), (id, kind, charaId, serif, voice))
class DTOCharaConciergeLessonResultContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCharaConciergeLessonResult> {};

struct DTOCharaConciergeMemory {
  int id = 0;
  int charaLevel = 0;
  std::string charaImgId;
  std::string serif;
};
BOOST_DESCRIBE_STRUCT(DTOCharaConciergeMemory, (), (id, charaLevel, charaImgId, serif))
class DTOCharaConciergeMemoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOCharaConciergeMemory> {};

struct DTOCharaConciergeMessage {
  int id = 0;
  std::string messageId;
  std::string message;
  std::string messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOCharaConciergeMessage, (), (id, messageId, message, messageKo))
class DTOCharaConciergeMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOCharaConciergeMessage> {};

struct DTOCharaConciergeWorkResult {
  int id = 0;
  int kind = 0;
  int charaId = 0;
  std::string serif;
  std::string voice;
};
BOOST_DESCRIBE_STRUCT(DTOCharaConciergeWorkResult, (), (id, kind, charaId, serif, voice))
class DTOCharaConciergeWorkResultContainer : public Velmo::DTO::MasterDataContainer<int, DTOCharaConciergeWorkResult> {
};

// One file per character id: the experience at which each character level
// is reached.
struct DTOCharaLevel {
  int id = 0;
  int totalExperience = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCharaLevel, (), (id, totalExperience))
class DTOCharaLevelContainer : public Velmo::DTO::MasterDataContainer<int, DTOCharaLevel> {};

}  // namespace DTO

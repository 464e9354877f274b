// Records of small tables shared by several pages: constants, attributes,
// grades, tips, lotteries, banks, random profile names and the music list.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"

namespace DTO {

struct DTOAttribute {
  int id = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(DTOAttribute, (), (id, name))
class DTOAttributeContainer : public Velmo::DTO::MasterDataContainer<int, DTOAttribute> {};

// Banks of the refund form; read only from the copy built into the app.
struct DTOBank {
  int id = 0;
  std::string nameKr;
  std::string nameJp;
};
BOOST_DESCRIBE_STRUCT(DTOBank, (), (id, nameKr, nameJp))
class DTOBankContainer : public Velmo::DTO::MasterDataContainer<int, DTOBank> {};

// Settings of the game by id; `value` is text that callers read as an
// integer or a decimal where they use it. Also carried built into the app.
struct DTOConstant {
  int id = 0;
  std::string name;
  std::string value;
};
BOOST_DESCRIBE_STRUCT(DTOConstant, (), (id, name, value))
class DTOConstantContainer : public Velmo::DTO::MasterDataContainer<int, DTOConstant> {};

struct DTOGrade {
  int id = 0;
  std::string name;
  std::string description;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOGrade, (), (id, name, description, startAt))
class DTOGradeContainer : public Velmo::DTO::MasterDataContainer<int, DTOGrade> {};

struct DTOGradeDetail {
  int id = 0;
  int rank = 0;
  int gradeId = 0;
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(DTOGradeDetail, (), (id, rank, gradeId, level))
class DTOGradeDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOGradeDetail> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOHelp {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOHelp, (), (id))
class DTOHelpContainer : public Velmo::DTO::MasterDataContainer<int, DTOHelp> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOHelpDetail {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOHelpDetail, (), (id))
class DTOHelpDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOHelpDetail> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOHelpMessage {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOHelpMessage, (), (id))
class DTOHelpMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOHelpMessage> {};

struct DTOInformationType {
  int id = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(DTOInformationType, (), (id, name))
class DTOInformationTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOInformationType> {};

struct DTOLottery {
  int id = 0;
  int eventManagerId = 0;
  std::string campaignType;
  int campaignManagerId = 0;
  int preferentialItemId = 0;
  int notDuplicateLotteryId = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOLottery, (),
                      (id, eventManagerId, campaignType, campaignManagerId, preferentialItemId, notDuplicateLotteryId,
                       startAt, endAt))
class DTOLotteryContainer : public Velmo::DTO::MasterDataContainer<int, DTOLottery> {};

struct DTOLotteryMailMessage {
  int id = 0;
  int lotteryId = 0;
  std::string message;
  std::string messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOLotteryMailMessage, (), (id, lotteryId, message, messageKo))
class DTOLotteryMailMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOLotteryMailMessage> {};

struct DTOMusic {
  int id = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(DTOMusic, (), (id, name))
class DTOMusicContainer : public Velmo::DTO::MasterDataContainer<int, DTOMusic> {};

struct DTONgword {
  int id = 0;
  std::string type;
  std::string word;
};
BOOST_DESCRIBE_STRUCT(DTONgword, (), (id, type, word))
class DTONgwordContainer : public Velmo::DTO::MasterDataContainer<int, DTONgword> {};

// Random first names of the registration popup; read only from the copy
// built into the app.
struct DTOProfileFirstname {
  int id = 0;
  std::string firstName;
  std::string firstNameko;
};
BOOST_DESCRIBE_STRUCT(DTOProfileFirstname, (), (id, firstName, firstNameko))
class DTOProfileFirstnameContainer : public Velmo::DTO::MasterDataContainer<int, DTOProfileFirstname> {};

// Random last names of the registration popup; read only from the copy
// built into the app.
struct DTOProfileLastname {
  int id = 0;
  std::string lastName;
  std::string lastNameko;
};
BOOST_DESCRIBE_STRUCT(DTOProfileLastname, (), (id, lastName, lastNameko))
class DTOProfileLastnameContainer : public Velmo::DTO::MasterDataContainer<int, DTOProfileLastname> {};

struct DTOTips {
  int id = 0;
  Velmo::DTO::Text pageKey;
  Velmo::DTO::Text image;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOTips, (), (id, pageKey, image, description))
class DTOTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOTips> {};

}  // namespace DTO

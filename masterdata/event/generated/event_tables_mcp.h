// Written by tools/event_tables_gen.py from its table description; do not edit.
// The tables of the Mcp event kind: for each its record (one CSV row,
// fields as the columns in file order, key `id`), its container and its
// accessor, which names the table's file below the event's folder and
// carries the table's conversions into the common shapes.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_container.h"
#include "masterdata/master_accessor.h"
#include "masterdata/records/challenge.h"
#include "masterdata/records/item.h"
#include "masterdata/records/lesson.h"
#include "masterdata/records/memory.h"
#include "masterdata/records/misc.h"
#include "masterdata/records/shop.h"
#include "masterdata/records/work.h"

namespace DTO {

struct DTOEventMcpChallengeBoard {
  int id = 0;
  Velmo::DTO::Text panelName;
  int conditionPanelId = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventMcpChallengeBoard, (), (id, panelName, conditionPanelId, rewardGroupId))
class DTOEventMcpChallengeBoardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventMcpChallengeBoard> {};

struct DTOEventMcpChallengeBoardPanel {
  int id = 0;
  int challengeDetailId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventMcpChallengeBoardPanel, (), (id, challengeDetailId))
class DTOEventMcpChallengeBoardPanelContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventMcpChallengeBoardPanel> {};

struct DTOEventMcpChallengeCommon {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventMcpChallengeCommon, (), (id, challengeContentType, condition))
class DTOEventMcpChallengeCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventMcpChallengeCommon> {};

struct DTOEventMcpChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventMcpChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOEventMcpChallengeCommonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventMcpChallengeCommonDetail> {};

struct DTOEventMcpChallengeContent {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text description;
  Velmo::DTO::Text transition;
  Velmo::DTO::Text categoryText;
  Velmo::DTO::Text categoryColor;
  int showNameByCondition = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventMcpChallengeContent, (), (id, type, description, transition, categoryText, categoryColor, showNameByCondition))
class DTOEventMcpChallengeContentContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventMcpChallengeContent> {};

struct DTOEventMcpMessage {
  int id = 0;
  Velmo::DTO::Text messageId;
  Velmo::DTO::Text message;
  Velmo::DTO::Text messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOEventMcpMessage, (), (id, messageId, message, messageKo))
class DTOEventMcpMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventMcpMessage> {};

struct DTOEventMcpTips {
  int id = 0;
  Velmo::DTO::Text pageKey;
  Velmo::DTO::Text image;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventMcpTips, (), (id, pageKey, image, description))
class DTOEventMcpTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventMcpTips> {};

}  // namespace DTO

namespace DTO::Accessor {

class EventMcpChallengeBoardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventMcpChallengeBoardMasterAccessor, DTOEventMcpChallengeBoardContainer, DTOEventMcpChallengeBoard> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "board";
};

class EventMcpChallengeBoardPanelMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventMcpChallengeBoardPanelMasterAccessor, DTOEventMcpChallengeBoardPanelContainer, DTOEventMcpChallengeBoardPanel> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/board/panel";
};

class EventMcpChallengeCommonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventMcpChallengeCommonMasterAccessor, DTOEventMcpChallengeCommonContainer, DTOEventMcpChallengeCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "common";
  std::vector<DTOChallengeCommon> AllAsChallengeCommon(int eventId);
};

class EventMcpChallengeCommonDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventMcpChallengeCommonDetailMasterAccessor, DTOEventMcpChallengeCommonDetailContainer, DTOEventMcpChallengeCommonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeCommonDetail> AllAsChallengeCommonDetail(int eventId);
};

class EventMcpChallengeContentMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventMcpChallengeContentMasterAccessor, DTOEventMcpChallengeContentContainer, DTOEventMcpChallengeContent> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "content";
  std::vector<DTOChallengeContent> AllAsMain(int eventId);
};

class EventMcpMessageMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventMcpMessageMasterAccessor, DTOEventMcpMessageContainer, DTOEventMcpMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "message";
  // The message of that name in the UI language; the name itself when the
  // table has no row of that name.
  std::string GetMessage(int eventId, std::string_view messageId);
};

class EventMcpTipsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventMcpTipsMasterAccessor, DTOEventMcpTipsContainer, DTOEventMcpTips> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "tips";
  std::vector<DTOTips> AllAsTips(int eventId);
};

}  // namespace DTO::Accessor

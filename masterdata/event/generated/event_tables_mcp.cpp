// Written by tools/event_tables_gen.py from its table description; do not edit.
// The registry members and conversions of the Mcp event kind's tables.
#include "masterdata/event/generated/event_tables_mcp.h"

#include "masterdata/event/event_message_lookup.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_registry.h"

namespace {
// The tables find their event's folder through the schedule table.
[[maybe_unused]] const bool kModuleResolver = (Velmo::MasterData::InstallEventModuleResolver(), true);
}  // namespace

namespace Velmo::Game {

::DTO::Accessor::EventMcpChallengeBoardMasterAccessor& MasterDataAccessorEventTables::eventMcpChallengeBoard() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventMcpChallengeBoardMasterAccessor>();
}

::DTO::Accessor::EventMcpChallengeBoardPanelMasterAccessor& MasterDataAccessorEventTables::eventMcpChallengeBoardPanel() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventMcpChallengeBoardPanelMasterAccessor>();
}

::DTO::Accessor::EventMcpChallengeCommonMasterAccessor& MasterDataAccessorEventTables::eventMcpChallengeCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventMcpChallengeCommonMasterAccessor>();
}

::DTO::Accessor::EventMcpChallengeCommonDetailMasterAccessor& MasterDataAccessorEventTables::eventMcpChallengeCommonDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventMcpChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::EventMcpChallengeContentMasterAccessor& MasterDataAccessorEventTables::eventMcpChallengeContent() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventMcpChallengeContentMasterAccessor>();
}

::DTO::Accessor::EventMcpMessageMasterAccessor& MasterDataAccessorEventTables::eventMcpMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventMcpMessageMasterAccessor>();
}

::DTO::Accessor::EventMcpTipsMasterAccessor& MasterDataAccessorEventTables::eventMcpTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventMcpTipsMasterAccessor>();
}

}  // namespace Velmo::Game

namespace DTO::Accessor {

std::vector<DTOChallengeCommon> EventMcpChallengeCommonMasterAccessor::AllAsChallengeCommon(int eventId) {
  std::vector<DTOEventMcpChallengeCommon> rows = All(eventId);
  std::vector<DTOChallengeCommon> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOChallengeCommon& out = list.emplace_back();
    out.id = row.id;
    out.challengeContentType = row.challengeContentType;
    out.condition = row.condition;
  }
  return list;
}

std::vector<DTOChallengeCommonDetail> EventMcpChallengeCommonDetailMasterAccessor::AllAsChallengeCommonDetail(int eventId) {
  std::vector<DTOEventMcpChallengeCommonDetail> rows = All(eventId);
  std::vector<DTOChallengeCommonDetail> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOChallengeCommonDetail& out = list.emplace_back();
    out.id = row.id;
    out.challengeCommonId = row.challengeCommonId;
    out.value = row.value;
    out.step = row.step;
    out.rewardGroupId = row.rewardGroupId;
  }
  return list;
}

std::vector<DTOChallengeContent> EventMcpChallengeContentMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventMcpChallengeContent> rows = All(eventId);
  std::vector<DTOChallengeContent> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOChallengeContent& out = list.emplace_back();
    out.id = row.id;
    out.type = row.type;
    out.description = row.description;
    out.transition = row.transition;
    out.categoryText = row.categoryText;
    out.categoryColor = row.categoryColor;
    out.showNameByCondition = row.showNameByCondition;
  }
  return list;
}

std::string EventMcpMessageMasterAccessor::GetMessage(int eventId, std::string_view messageId) {
  return Velmo::MasterData::EventMessageLookup(All(eventId), messageId);
}

std::vector<DTOTips> EventMcpTipsMasterAccessor::AllAsTips(int eventId) {
  std::vector<DTOEventMcpTips> rows = All(eventId);
  std::vector<DTOTips> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOTips& out = list.emplace_back();
    out.id = row.id;
    out.pageKey = row.pageKey;
    out.image = row.image;
    out.description = row.description;
  }
  return list;
}

}  // namespace DTO::Accessor

/*
 * Turns event data into what the ranking tabs display, as stateless functions. The text functions
 * format messages and write them through null-tolerant setters, so a layout may lack a label. The
 * filters select from rows that are already loaded, and the converters bring the reward tables of
 * the two event kinds into common structs, so that later code need not know the source table.
 */
#include "pages/event/ranking/ranking_scene_view_helper.h"

#include <string>

#include "app/widgets/header.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward_type.h"
#include "pages/event/ranking/pvr_point_reward_component.h"

namespace Velmo::Pages::Event::RankingSceneViewHelper {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// Skips null rows and keeps the input order. The result shares the row objects with the input, so
// a change to a row shows in both lists.
template <class Keep>
PointRows Filter(const PointRows& rows, Keep keep) {
  PointRows kept;
  for (const auto& row : rows) {
    if (row && keep(row->PntCommonRewardDto())) kept.push_back(row);
  }
  return kept;
}

}  // namespace

void SetText(UI::TextBase* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetPointText(const Logic::EventRankingScore& score, UI::TextBase* rankText, UI::TextBase* pointText) {
  const std::string unit = MessageMasterAccessor::GetMessage(MessageDefine::event_point_text);
  // Without participation the score's own numbers are ignored: the rank is "-" and the points are
  // "0" plus the unit, whatever score.point holds.
  if (!score.isJoin) {
    SetText(rankText, MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {std::string("-")}));
    SetText(pointText, "0" + unit);
    return;
  }
  SetText(rankText, MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {score.ranking}));
  SetText(pointText, std::to_string(score.point) + unit);
}

void SetCommonEventHeaderText(std::int32_t eventId) {
  // The title is simply not set while no header exists, so the instance is never requested too
  // early.
  if (!App::Header::exists()) return;
  auto& events = Game::MasterDataAccessor::eventManager();
  App::Header::instance().SetTitle(events.GetMessage(eventId, std::string(events.Find(eventId).title)), std::nullopt,
                                   0);
}

std::string GetPointRewardFilterButtonText(PointRankingFilterType filter) {
  switch (filter) {
    case PointRankingFilterType::CARD: return MessageMasterAccessor::GetMessage(MessageDefine::event_reward_sort_card);
    case PointRankingFilterType::PICK_UP:
      return MessageMasterAccessor::GetMessage(MessageDefine::event_reward_sort_pickup);
    // Covers ALL and also a value outside the enum, so the button always gets a label.
    default: return MessageMasterAccessor::GetMessage(MessageDefine::info_all_text);
  }
}

PointRows GetPickupRewardItemList(const PointRows& rows) {
  return Filter(rows, [](const DTOCommonEventPointReward& row) { return row.isPickup == 1; });
}

PointRows GetCardRewardItemList(const PointRows& rows) {
  return Filter(rows, [](const DTOCommonEventPointReward& row) {
    return row.rewardTypeId == static_cast<std::int32_t>(::EnumList::RewardType::Card);
  });
}

DTOCommonEventPointReward ConvertPointRewardDtoToCommonDto(const ::DTO::DTOEventPvrPointReward& row) {
  // Filled by position, so the order must follow the field order of DTOCommonEventPointReward;
  // most fields are 32-bit integers and a swap would go unnoticed.
  return DTOCommonEventPointReward{row.id,       row.point,    row.rewardTypeId, row.masterId,
                                   row.reasonId, row.quantity, row.isPickup,     row.isRepeatable};
}

DTOCommonEventPointReward ConvertPointRewardDtoToCommonDto(const ::DTO::DTOEventTvrTeamPointReward& row) {
  // The final 0 is isRepeatable: team point rewards are always marked as not repeatable in the
  // common shape.
  return DTOCommonEventPointReward{row.id,       row.point,    row.rewardTypeId, row.masterId,
                                   row.reasonId, row.quantity, row.isPickup,     0};
}

DTOEventCommonReward ConvertToCommonRankingReward(const ::DTO::DTOEventPvrRankingReward& row) {
  // Keeps rewardGroupId as the key by which the rewards of the range are looked up later.
  return DTOEventCommonReward{row.id, row.startRank, row.endRank, row.rewardGroupId};
}

DTOEventCommonReward ConvertToCommonRankingReward(const ::DTO::DTOEventTvrRankingTeamReward& row) {
  return DTOEventCommonReward{row.id, row.startRank, row.endRank, row.rewardGroupId};
}

}  // namespace Velmo::Pages::Event::RankingSceneViewHelper

// The view functions every tab of the event ranking page uses: the own rank
// and points texts, the header title of the event, the filter label of the
// point rewards and its filters, and the common shapes of the kinds' point
// and ranking reward rows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/event/generated/event_tables_pvr.h"
#include "masterdata/event/generated/event_tables_tvr.h"
#include "player/event/event_records.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Event {

enum class PointRankingFilterType : std::int32_t { ALL = 0, PICK_UP = 1, CARD = 2 };

// A point reward row of any kind in one shape.
struct DTOCommonEventPointReward {
  std::int32_t id = 0;
  std::int64_t point = 0;
  std::int32_t rewardTypeId = 0;
  std::int32_t masterId = 0;
  std::int32_t reasonId = 0;
  std::int32_t quantity = 0;
  std::int32_t isPickup = 0;
  std::int32_t isRepeatable = 0;
};

// A ranking-reward range of any kind in one shape.
struct DTOEventCommonReward {
  std::int32_t id = 0;
  std::int32_t startRank = 0;
  std::int32_t endRank = 0;
  std::int32_t rewardGroupId = 0;
};

class EventRankingPointRewardItemData;

namespace RankingSceneViewHelper {

// A text or an object the layout may leave out: set when it is there.
void SetText(UI::TextBase* text, const std::string& value);
inline void SetText(const Engine::Handle<UI::TextBase>& text, const std::string& value) { SetText(text.get(), value); }
void SetActive(Engine::GameObject* object, bool active);

// "{rank}位" (or "-" for a player who has not joined) and "{points}pt".
void SetPointText(const Logic::EventRankingScore& score, UI::TextBase* rankText, UI::TextBase* pointText);
// The header title: the event's own title message.
void SetCommonEventHeaderText(std::int32_t eventId);
std::string GetPointRewardFilterButtonText(PointRankingFilterType filter);
using PointRows = std::vector<std::shared_ptr<EventRankingPointRewardItemData>>;
PointRows GetPickupRewardItemList(const PointRows& rows);
PointRows GetCardRewardItemList(const PointRows& rows);
DTOCommonEventPointReward ConvertPointRewardDtoToCommonDto(const ::DTO::DTOEventPvrPointReward& row);
DTOCommonEventPointReward ConvertPointRewardDtoToCommonDto(const ::DTO::DTOEventTvrTeamPointReward& row);
DTOEventCommonReward ConvertToCommonRankingReward(const ::DTO::DTOEventPvrRankingReward& row);
DTOEventCommonReward ConvertToCommonRankingReward(const ::DTO::DTOEventTvrRankingTeamReward& row);

}  // namespace RankingSceneViewHelper

}  // namespace Velmo::Pages::Event

#include "player/logic/challenge_rules.h"

#include <algorithm>
#include <string_view>

#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;
using Message = ::DTO::Accessor::MessageMasterAccessor;

// Replaces the placeholder by the message named by `name(id)` when the text
// holds it and the condition reads as a number.
template <class Name>
std::string FillNamed(std::string text, std::int32_t placeholderId, const std::optional<std::string>& condition,
                      Name name) {
  const std::string placeholder = Message::GetMessage(placeholderId);
  if (placeholder.empty() || text.find(placeholder) == std::string::npos) return text;
  std::optional<std::int32_t> id = ParseDecimal(condition.value_or(std::string()));
  if (!id) return text;
  return ReplaceAll(std::move(text), placeholder, Message::GetMessage(std::string_view(name(*id)), ""));
}

}  // namespace

void Challenge::Fill(const ChallengeTables& tables, std::int32_t missionId, std::int32_t atStep,
                     std::int32_t playerValue) {
  if (tables.ReadsMissions()) {
    for (const ChallengeStep& row : tables.Steps(missionId)) {
      detailId = row.id;
      maxValue = row.value;
      step = row.step;
      rewardGroupId = row.rewardGroupId;
      if (row.step == atStep) {
        valid_ = true;
        break;
      }
    }
    const ChallengeMission& mission = tables.Mission(missionId);
    contentType = mission.contentType;
    condition = mission.condition;
    receivedStep = tables.Progress(missionId).receivedStep;
  }
  ApplyContent(tables.Content(contentType));
  value = std::min(maxValue, playerValue);
}

void Challenge::ApplyContent(const ::DTO::DTOChallengeContent& content) {
  description = CopyText(content.description);
  howTo = CopyText(content.howto);
  transition = CopyText(content.transition);
  categoryText = CopyText(content.categoryText);
  categoryColor = std::string(::DTO::ChallengeCategoryColor(content.categoryColor));
}

void Challenge::Initialize(std::int32_t eventIdOfMission, EnumList::ChallengeType kind, std::int32_t missionId,
                           std::int32_t atStep, std::int32_t playerValue) {
  Initialize(ChallengeTables(eventIdOfMission, kind), missionId, atStep, playerValue);
}

void Challenge::Initialize(const ChallengeTables& tables, std::int32_t missionId, std::int32_t atStep,
                           std::int32_t playerValue) {
  type = tables.Type();
  eventId = tables.EventId();
  masterId = missionId;
  valid_ = false;
  Fill(tables, missionId, atStep, playerValue);
}

std::string Challenge::Description() const {
  const std::string name = description.value_or(std::string());
  std::string text = eventId < 1 ? Message::GetMessage(std::string_view(name), "")
                                 : MasterDataAccessor::eventManager().GetMessage(eventId, name);
  text = ReplaceAll(std::move(text), Message::GetMessage(MessageDefine::replace_condition),
                    condition.value_or(std::string()));
  text = FillNamed(std::move(text), MessageDefine::replace_memberId, condition,
                   [](std::int32_t id) { return std::string(MasterDataAccessor::chara().Find(id).name); });
  text = FillNamed(std::move(text), MessageDefine::replace_gachaId, condition,
                   [](std::int32_t id) { return std::string(MasterDataAccessor::gacha().Find(id).name); });
  text = FillNamed(std::move(text), MessageDefine::replace_pointname, condition,
                   [](std::int32_t id) { return std::string(MasterDataAccessor::point().Find(id).name); });
  return ReplaceAll(std::move(text), Message::GetMessage(MessageDefine::replace_value), std::to_string(maxValue));
}

std::vector<Reward> Challenge::Rewards() const {
  std::vector<Reward> rewards;
  for (const ::DTO::DTORewardGroup& group : MasterData::TableRows(MasterDataAccessor::rewardGroup())) {
    if (group.groupId != rewardGroupId) continue;
    const ::DTO::DTOReward row = MasterDataAccessor::reward().Find(group.rewardId);
    Reward reward;
    reward.type = row.rewardTypeId;
    reward.masterId = row.masterId;
    reward.number = row.quantity;
    rewards.push_back(reward);
  }
  return rewards;
}

std::optional<ChallengeTransition> Challenge::CreateTransitionAction() const {
  if (!transition) return std::nullopt;
  return ParseTransition(*transition, Message::GetMessage(MessageDefine::replace_condition),
                         condition.value_or(std::string()));
}

}  // namespace Velmo::Logic

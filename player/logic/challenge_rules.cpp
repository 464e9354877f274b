/*
 * Builds a mission record from master tables and player progress, and derives its texts, rewards
 * and transition on demand. The Initialize overloads lead into one another: the first builds the
 * tables, the second finds the mission, and the third sets the identity fields and calls Fill for
 * the step, progress and content. Description, Rewards and CreateTransitionAction then work from
 * those stored fields, so a record has to be filled before they are of use.
 */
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
#include "player/event/event_master_rules.h"
#include "player/logic/reward_groups.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;
using Message = ::DTO::Accessor::MessageMasterAccessor;

// Description() binds a reference to this when the record has no description, so it has to be an
// object that outlives the call.
const std::string kNoText;

// Replaces the placeholder by the message named by `name(id)` when the text
// holds it and the condition reads as a number.
template <class Name>
std::string FillNamed(std::string text, std::int32_t placeholderId, const std::optional<std::string>& condition,
                      Name name) {
  const std::string placeholder = Message::GetMessage(placeholderId);
  // The test for an empty placeholder comes first because find() reports an empty string as
  // present in any text.
  if (placeholder.empty() || text.find(placeholder) == std::string::npos) return text;
  std::optional<std::int32_t> id = ParseDecimal(condition.value_or(std::string()));
  // Without a numeric condition the placeholder stays in the text.
  if (!id) return text;
  // The temporary string from name() lives until the end of this statement, so the view of it is
  // valid for the whole lookup.
  return ReplaceAll(std::move(text), placeholder, Message::GetMessage(std::string_view(name(*id)), ""));
}

}  // namespace

// Copies each step row before testing it, so a step without a row leaves the last row's values in
// place and the record not valid. With rows 1, 2 and 3, asking for 2 stops at 2 as valid, while
// asking for 4 ends with step 3 and `valid_` still false.
void Challenge::Fill(const ChallengeTables& tables, const ChallengeMission& mission, std::int32_t atStep,
                     std::int32_t playerValue) {
  if (tables.ReadsMissions()) {
    for (const ChallengeStep& row : mission.steps) {
      detailId = row.id;
      maxValue = row.value;
      step = row.step;
      rewardGroupId = row.rewardGroupId;
      if (row.step == atStep) {
        valid_ = true;
        break;
      }
    }
    contentType = mission.contentType;
    condition = mission.condition;
    receivedStep = mission.progress.receivedStep;
    // `mission.content` is dereferenced directly, so tables that read missions must have set it.
    ApplyContent(*mission.content);
  } else {
    // Without mission rows, the content is chosen by the `contentType` the record already holds,
    // and the step fields stay as they were.
    ApplyContent(tables.Content(contentType));
  }
  value = std::min(maxValue, playerValue);
}

// Replaces all five display fields at once, so any edit to `description` has to come after this
// call. `contentType` and `condition` are not touched.
void Challenge::ApplyContent(const ChallengeContent& content) {
  description = content.description;
  howTo = content.howTo;
  transition = content.transition;
  categoryText = content.categoryText;
  categoryColor = content.categoryColor;
}

// Builds the tables for one mission only; for a list, build them once and pass them in.
void Challenge::Initialize(std::int32_t eventIdOfMission, EnumList::ChallengeType kind, std::int32_t missionId,
                           std::int32_t atStep, std::int32_t playerValue) {
  Initialize(ChallengeTables(eventIdOfMission, kind), missionId, atStep, playerValue);
}

void Challenge::Initialize(const ChallengeTables& tables, std::int32_t missionId, std::int32_t atStep,
                           std::int32_t playerValue) {
  Initialize(tables, tables.Mission(missionId), atStep, playerValue);
}

void Challenge::Initialize(const ChallengeTables& tables, const ChallengeMission& mission, std::int32_t atStep,
                           std::int32_t playerValue) {
  type = tables.Type();
  eventId = tables.EventId();
  masterId = mission.id;
  // Must precede Fill, which sets the flag but never clears it.
  valid_ = false;
  Fill(tables, mission, atStep, playerValue);
}

std::string Challenge::Description() const {
  const std::string& name = description ? description->str() : kNoText;
  // Ids below 1 mean a mission outside any event, whose text comes from the general messages;
  // event 12 asks the event rules for its text.
  std::string text =
      eventId < 1 ? Message::GetMessage(std::string_view(name), "") : EventMasterRules::Get().GetMessage(eventId, name);
  // The condition goes in first, so the later replacements also scan the text it brought in.
  text = ReplaceAll(std::move(text), Message::GetMessage(MessageDefine::replace_condition),
                    condition.value_or(std::string()));
  // The three named fills read the same condition as an id, each in its own table: a condition of
  // "12" is member 12, gacha 12 or point 12, depending on which placeholder the text holds.
  text = FillNamed(std::move(text), MessageDefine::replace_memberId, condition,
                   [](std::int32_t id) { return std::string(MasterDataAccessor::chara().Find(id).name); });
  text = FillNamed(std::move(text), MessageDefine::replace_gachaId, condition,
                   [](std::int32_t id) { return std::string(MasterDataAccessor::gacha().Find(id).name); });
  text = FillNamed(std::move(text), MessageDefine::replace_pointname, condition,
                   [](std::int32_t id) { return std::string(MasterDataAccessor::point().Find(id).name); });
  // Shows the target, not the player's progress in `value`.
  return ReplaceAll(std::move(text), Message::GetMessage(MessageDefine::replace_value), std::to_string(maxValue));
}

std::vector<Reward> Challenge::Rewards() const {
  const std::span<const std::int32_t> rewardIds = RewardGroupRewardIds(rewardGroupId);
  std::vector<Reward> rewards;
  rewards.reserve(rewardIds.size());
  for (std::int32_t rewardId : rewardIds) {
    const ::DTO::DTOReward* row = MasterData::FindRow(MasterDataAccessor::reward(), rewardId);
    Reward reward;
    // A reward id without a row still adds a default Reward, so the result keeps the length and
    // order of the group's ids.
    if (row) {
      reward.type = row->rewardTypeId;
      reward.masterId = row->masterId;
      reward.number = row->quantity;
    }
    rewards.push_back(reward);
  }
  return rewards;
}

// Empty when the record has no transition; otherwise the outcome is ParseTransition's, which gets
// a missing condition as an empty string.
std::optional<ChallengeTransition> Challenge::CreateTransitionAction() const {
  if (!transition) return std::nullopt;
  return ParseTransition(transition->str(), Message::GetMessage(MessageDefine::replace_condition),
                         condition.value_or(std::string()));
}

}  // namespace Velmo::Logic

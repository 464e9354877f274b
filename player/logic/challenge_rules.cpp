#include "player/logic/challenge_rules.h"

#include <algorithm>
#include <string_view>

#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/lookups/challenge_lookups.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;
using Message = ::DTO::Accessor::MessageMasterAccessor;

// The mission row's content type and condition.
struct MissionColumns {
  std::optional<std::string> contentType;
  std::optional<std::string> condition;
};

template <class Row>
MissionColumns ColumnsOf(const Row& row) {
  return {CopyText(row.challengeContentType), CopyText(row.condition)};
}

template <class Row>
MissionColumns FirstMission(const std::vector<Row>& rows, std::int32_t id) {
  for (const Row& row : rows)
    if (row.id == id) return ColumnsOf(row);
  return ColumnsOf(Row{});
}

// The received step of the first progress record of the mission; 0 when none.
template <class Record, class Key>
std::int32_t ReceivedStep(const std::vector<Record>& records, Key key, std::int32_t missionId) {
  for (const Record& record : records)
    if (record.*key == missionId) return record.receivedStep;
  return 0;
}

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

bool Challenge::TakeDetail(std::int32_t id, std::int32_t target, std::int32_t rowStep, std::int32_t group,
                           std::int32_t atStep) {
  detailId = id;
  maxValue = target;
  step = rowStep;
  rewardGroupId = group;
  if (rowStep != atStep) return false;
  valid_ = true;
  return true;
}

void Challenge::ApplyContent(bool fromEvent) {
  ::DTO::DTOChallengeContent content;
  if (contentType) {
    if (fromEvent) {
      for (const ::DTO::DTOChallengeContent& row : MasterDataAccessor::eventManager().ChallengeContentAll(eventId))
        if (row.type.IsSet() && row.type == *contentType) {
          content = row;
          break;
        }
    } else {
      content = MasterData::Lookups::ChallengeContent::FindByType(*contentType);
      if (!content.type.IsSet()) content = {};
    }
  }
  description = CopyText(content.description);
  howTo = CopyText(content.howto);
  transition = CopyText(content.transition);
  categoryText = CopyText(content.categoryText);
  categoryColor = std::string(::DTO::ChallengeCategoryColor(content.categoryColor));
}

void Challenge::Initialize(std::int32_t eventIdOfMission, EnumList::ChallengeType kind, std::int32_t missionId,
                           std::int32_t atStep, std::int32_t playerValue) {
  type = kind;
  eventId = eventIdOfMission;
  masterId = missionId;
  valid_ = false;
  const bool fromEvent = eventId >= 1;
  auto& events = MasterDataAccessor::eventManager();
  const Player::UserChallengeAchieve& achieve = Player::UserData::data().Challenge.Achieve;
  MissionColumns mission;
  switch (kind) {
    case EnumList::ChallengeType::Common: {
      std::vector<::DTO::DTOChallengeCommonDetail> details =
          fromEvent ? events.ChallengeCommonDetailAll(eventId) : MasterDataAccessor::challengeCommonDetail().All();
      for (const auto& row : details)
        if (row.challengeCommonId == missionId && TakeDetail(row.id, row.value, row.step, row.rewardGroupId, atStep))
          break;
      mission = fromEvent ? FirstMission(events.ChallengeCommonAll(eventId), missionId)
                          : ColumnsOf(MasterDataAccessor::challengeCommon().Find(missionId));
      receivedStep = fromEvent
                         ? ReceivedStep(Player::UserData::Event().GetModule(eventId).User.Challenge.Achieve.Common,
                                        &Player::UserChallengeCommon::challengeCommonId, missionId)
                         : ReceivedStep(achieve.Common, &Player::UserChallengeCommon::challengeCommonId, missionId);
      break;
    }
    case EnumList::ChallengeType::Daily: {
      std::vector<::DTO::DTOChallengeDailyDetail> details =
          fromEvent ? events.ChallengeDailyDetailAll(eventId) : MasterDataAccessor::challengeDailyDetail().All();
      for (const auto& row : details)
        if (row.challengeDailyId == missionId && TakeDetail(row.id, row.value, row.step, row.rewardGroupId, atStep))
          break;
      mission = fromEvent ? FirstMission(events.ChallengeDailyAll(eventId), missionId)
                          : ColumnsOf(MasterDataAccessor::challengeDaily().Find(missionId));
      receivedStep = fromEvent ? ReceivedStep(Player::UserData::Event().GetModule(eventId).User.Challenge.Achieve.Daily,
                                              &Player::UserChallengeDaily::challengeDailyId, missionId)
                               : ReceivedStep(achieve.Daily, &Player::UserChallengeDaily::challengeDailyId, missionId);
      break;
    }
    case EnumList::ChallengeType::Beginner: {
      // Beginner missions have no event tables: the plain ones serve also
      // when an event id is given.
      for (const auto& row : MasterData::TableRows(MasterDataAccessor::challengeBeginnerDetail()))
        if (row.challengeBeginnerId == missionId && TakeDetail(row.id, row.value, row.step, row.rewardGroupId, atStep))
          break;
      mission = ColumnsOf(MasterDataAccessor::challengeBeginner().Find(missionId));
      receivedStep = ReceivedStep(achieve.Beginner, &Player::UserChallengeBeginner::challengeBeginnerId, missionId);
      break;
    }
    default: break;
  }
  if (kind != EnumList::ChallengeType::None && kind != EnumList::ChallengeType::Board) {
    contentType = mission.contentType;
    condition = mission.condition;
  }
  ApplyContent(fromEvent);
  value = std::min(maxValue, playerValue);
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

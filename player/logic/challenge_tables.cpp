#include "player/logic/challenge_tables.h"

#include <algorithm>

#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;
using EnumList::ChallengeType;

bool ById(const std::pair<std::int32_t, std::size_t>& a, const std::pair<std::int32_t, std::size_t>& b) {
  return a.first < b.first;
}

// The player's mission lists of the event's kind; none for an event of no
// kind, whose missions no module holds.
const EventUserChallengeAchieve* EventAchieve(std::int32_t eventId) {
  const EventModule* module = Player::UserData::Event().ModuleOfKind(EventMasterRules::Get().GetType(eventId));
  return module ? &module->User.Challenge.Achieve : nullptr;
}

}  // namespace

template <class Rows>
void ChallengeTables::TakeMissions(const Rows& rows) {
  missions_.reserve(rows.size());
  for (const auto& row : rows) missions_.push_back({row.id, CopyText(row.challengeContentType), CopyText(row.condition)});
  missionById_.reserve(missions_.size());
  for (std::size_t i = 0; i < missions_.size(); ++i) missionById_.emplace_back(missions_[i].id, i);
  std::stable_sort(missionById_.begin(), missionById_.end(), ById);
}

template <class Rows, class Key>
void ChallengeTables::TakeSteps(const Rows& rows, Key key) {
  std::vector<std::pair<std::int32_t, std::size_t>> order;
  order.reserve(rows.size());
  std::vector<ChallengeStep> inFileOrder;
  inFileOrder.reserve(rows.size());
  for (const auto& row : rows) {
    order.emplace_back(row.*key, inFileOrder.size());
    inFileOrder.push_back({row.id, row.value, row.step, row.rewardGroupId});
  }
  // Grouped by mission, each mission's rows keeping their table order.
  std::stable_sort(order.begin(), order.end(), ById);
  steps_.reserve(order.size());
  stepMission_.reserve(order.size());
  for (const auto& [mission, at] : order) {
    stepMission_.push_back(mission);
    steps_.push_back(inFileOrder[at]);
  }
}

template <class Records, class Key>
void ChallengeTables::TakeProgress(const Records& records, Key key) {
  progress_.reserve(records.size());
  for (const auto& record : records)
    progress_.emplace_back(record.*key, ChallengeProgress{record.currentStep, record.receivedStep, record.value});
  // The first record of a mission counts, as a walk over the list finds it.
  std::stable_sort(progress_.begin(), progress_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

template <class Rows>
void ChallengeTables::TakeContent(const Rows& rows) {
  for (const ::DTO::DTOChallengeContent& row : rows)
    if (row.type.IsSet()) content_.push_back(row);
  auto byType = [](const ::DTO::DTOChallengeContent& a, const ::DTO::DTOChallengeContent& b) {
    return static_cast<const std::string&>(a.type) < static_cast<const std::string&>(b.type);
  };
  std::stable_sort(content_.begin(), content_.end(), byType);
  // Only the first row of a type is ever found.
  content_.erase(std::unique(content_.begin(), content_.end(),
                             [](const auto& a, const auto& b) {
                               return static_cast<const std::string&>(a.type) ==
                                      static_cast<const std::string&>(b.type);
                             }),
                 content_.end());
}

ChallengeTables::ChallengeTables(std::int32_t eventId, ChallengeType type) : type_(type), eventId_(eventId) {
  const bool fromEvent = eventId >= 1;
  auto& events = MasterDataAccessor::eventManager();
  const Player::UserChallengeAchieve& achieve = Player::UserData::data().Challenge.Achieve;
  const EventUserChallengeAchieve* eventAchieve = fromEvent ? EventAchieve(eventId) : nullptr;
  readsMissions_ = type == ChallengeType::Common || type == ChallengeType::Daily || type == ChallengeType::Beginner;
  switch (type) {
    case ChallengeType::Common:
      if (fromEvent) {
        TakeMissions(events.ChallengeCommonAll(eventId));
        TakeSteps(events.ChallengeCommonDetailAll(eventId), &::DTO::DTOChallengeCommonDetail::challengeCommonId);
        if (eventAchieve) TakeProgress(eventAchieve->Common, &Player::UserChallengeCommon::challengeCommonId);
      } else {
        TakeMissions(MasterData::TableRows(MasterDataAccessor::challengeCommon()));
        TakeSteps(MasterData::TableRows(MasterDataAccessor::challengeCommonDetail()),
                  &::DTO::DTOChallengeCommonDetail::challengeCommonId);
        TakeProgress(achieve.Common, &Player::UserChallengeCommon::challengeCommonId);
      }
      break;
    case ChallengeType::Daily:
      if (fromEvent) {
        TakeMissions(events.ChallengeDailyAll(eventId));
        TakeSteps(events.ChallengeDailyDetailAll(eventId), &::DTO::DTOChallengeDailyDetail::challengeDailyId);
        if (eventAchieve) TakeProgress(eventAchieve->Daily, &Player::UserChallengeDaily::challengeDailyId);
      } else {
        TakeMissions(MasterData::TableRows(MasterDataAccessor::challengeDaily()));
        TakeSteps(MasterData::TableRows(MasterDataAccessor::challengeDailyDetail()),
                  &::DTO::DTOChallengeDailyDetail::challengeDailyId);
        TakeProgress(achieve.Daily, &Player::UserChallengeDaily::challengeDailyId);
      }
      break;
    case ChallengeType::Beginner:
      TakeMissions(MasterData::TableRows(MasterDataAccessor::challengeBeginner()));
      TakeSteps(MasterData::TableRows(MasterDataAccessor::challengeBeginnerDetail()),
                &::DTO::DTOChallengeBeginnerDetail::challengeBeginnerId);
      TakeProgress(achieve.Beginner, &Player::UserChallengeBeginner::challengeBeginnerId);
      break;
    default: break;
  }
  if (fromEvent) {
    TakeContent(events.ChallengeContentAll(eventId));
  } else {
    TakeContent(MasterData::TableRows(MasterDataAccessor::challengeContent()));
  }
}

ChallengeTables ChallengeTables::OfCampaign(std::int32_t campaignId, ChallengeType type) {
  ChallengeTables tables;
  tables.type_ = type;
  if (campaignId == 0) return tables;
  if (type == ChallengeType::Common) {
    tables.readsMissions_ = true;
    tables.TakeMissions(MasterData::TableRows(MasterDataAccessor::campaignChallengeCommonType(), campaignId));
    tables.TakeSteps(MasterData::TableRows(MasterDataAccessor::campaignChallengeCommonDetail(), campaignId),
                     &::DTO::DTOCampaignChallengeCommonDetail::challengeCommonId);
    // The campaign id of a progress record is not compared: the server
    // sends the records of the running campaigns only.
    tables.TakeProgress(Player::UserData::data().Campaign.Challenge.Common,
                        &Player::UserCampaignChallengeCommon::challengeCommonId);
  }
  tables.TakeContent(MasterData::TableRows(MasterDataAccessor::challengeContent()));
  return tables;
}

ChallengeTables ChallengeTables::OfEventContent(std::int32_t eventId) {
  ChallengeTables tables;
  tables.type_ = ChallengeType::Board;
  tables.eventId_ = eventId;
  tables.TakeContent(MasterDataAccessor::eventManager().ChallengeContentAll(eventId));
  return tables;
}

const ChallengeMission& ChallengeTables::Mission(std::int32_t missionId) const {
  static const ChallengeMission kNone;
  auto it = std::lower_bound(missionById_.begin(), missionById_.end(), std::pair<std::int32_t, std::size_t>{missionId, 0},
                             ById);
  return it != missionById_.end() && it->first == missionId ? missions_[it->second] : kNone;
}

std::span<const ChallengeStep> ChallengeTables::Steps(std::int32_t missionId) const {
  auto [first, last] = std::equal_range(stepMission_.begin(), stepMission_.end(), missionId);
  const auto from = static_cast<std::size_t>(first - stepMission_.begin());
  return {steps_.data() + from, static_cast<std::size_t>(last - first)};
}

ChallengeProgress ChallengeTables::Progress(std::int32_t missionId) const {
  auto it = std::lower_bound(progress_.begin(), progress_.end(), missionId,
                             [](const auto& entry, std::int32_t id) { return entry.first < id; });
  return it != progress_.end() && it->first == missionId ? it->second : ChallengeProgress{};
}

const ::DTO::DTOChallengeContent& ChallengeTables::Content(const std::optional<std::string>& contentType) const {
  static const ::DTO::DTOChallengeContent kNone;
  if (!contentType) return kNone;
  auto it = std::lower_bound(content_.begin(), content_.end(), *contentType,
                             [](const ::DTO::DTOChallengeContent& row, const std::string& type) {
                               return static_cast<const std::string&>(row.type) < type;
                             });
  return it != content_.end() && static_cast<const std::string&>(it->type) == *contentType ? *it : kNone;
}

}  // namespace Velmo::Logic

// One mission at one step as the mission pages show it: target and player
// value, step and highest received step, reward group, texts, category
// colour and the target of its link button. Built from the mission tables
// (plain ones, or an event's own when an event id is given) and the player's
// mission progress; pages build the records anew for every list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/logic/challenge_tables.h"
#include "player/logic/challenge_transition.h"
#include "player/records/progress.h"

namespace Velmo::Logic {

class Challenge {
 public:
  EnumList::ChallengeType type = EnumList::ChallengeType::None;
  std::int32_t masterId = 0;
  std::int32_t detailId = 0;
  std::int32_t maxValue = 0;
  std::int32_t value = 0;  // capped at maxValue
  std::int32_t step = 0;
  std::int32_t receivedStep = 0;
  std::int32_t rewardGroupId = 0;
  std::int32_t eventId = 0;
  std::optional<std::string> condition;
  std::optional<std::string> contentType;
  // The texts of the content row, which every record of its content type
  // shares.
  std::optional<SharedText> transition;
  std::optional<SharedText> description;  // message name
  std::optional<SharedText> howTo;
  std::optional<SharedText> categoryText;
  SharedText categoryColor;

  Challenge() = default;
  Challenge(std::int32_t eventIdOfMission, EnumList::ChallengeType kind, std::int32_t missionId, std::int32_t atStep,
            std::int32_t playerValue) {
    Initialize(eventIdOfMission, kind, missionId, atStep, playerValue);
  }
  Challenge(EnumList::ChallengeType kind, std::int32_t missionId, std::int32_t atStep, std::int32_t playerValue)
      : Challenge(0, kind, missionId, atStep, playerValue) {}
  // A mission of a list, from the tables the list indexed once.
  Challenge(const ChallengeTables& tables, std::int32_t missionId, std::int32_t atStep, std::int32_t playerValue) {
    Initialize(tables, missionId, atStep, playerValue);
  }
  // The same for one of the tables' missions, found without a lookup.
  Challenge(const ChallengeTables& tables, const ChallengeMission& mission, std::int32_t atStep,
            std::int32_t playerValue) {
    Initialize(tables, mission, atStep, playerValue);
  }

  // Walks the mission's detail rows in table order, copying each into the
  // record until one is of the asked step (then IsValid); so an unknown step
  // leaves the last matching row's values with IsValid false.
  void Initialize(std::int32_t eventIdOfMission, EnumList::ChallengeType kind, std::int32_t missionId,
                  std::int32_t atStep, std::int32_t playerValue);
  // The same from tables indexed once (their type and event).
  void Initialize(const ChallengeTables& tables, std::int32_t missionId, std::int32_t atStep, std::int32_t playerValue);
  void Initialize(const ChallengeTables& tables, const ChallengeMission& mission, std::int32_t atStep,
                  std::int32_t playerValue);

  bool IsValid() const { return valid_; }
  bool CanReceiveReward() const { return value >= maxValue && receivedStep < step; }
  bool IsReceivedReward() const { return receivedStep >= step; }

  // The description message with its placeholders filled: the condition,
  // the target value, and the character, gacha or point named by the
  // condition. A placeholder whose condition is not a number stays as it is.
  std::string Description() const;
  // The rewards of the reward group, in table order; a missing reward row
  // gives an all-zero reward.
  std::vector<Reward> Rewards() const;
  // The link button's target; none when the mission has no transition.
  std::optional<ChallengeTransition> CreateTransitionAction() const;

 protected:
  // The step, mission, progress and content rows of the tables and the
  // capped value; the identity fields are the caller's.
  void Fill(const ChallengeTables& tables, const ChallengeMission& mission, std::int32_t atStep,
            std::int32_t playerValue);
  // The content row's texts and colour.
  void ApplyContent(const ChallengeContent& content);

  bool valid_ = false;
};

}  // namespace Velmo::Logic

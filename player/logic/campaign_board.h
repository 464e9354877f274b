// Missions bound to a campaign: a common mission of a campaign's own tables
// (CampaignChallenge), and one mission panel of a campaign's challenge board
// (CampaignBoardChallenge), whose reward rules are the board page's flags.
#pragma once

#include <cstdint>

#include "player/logic/challenge_rules.h"

namespace Velmo::Logic {

class CampaignChallenge : public Challenge {
 public:
  std::int32_t campaignId = 0;

  CampaignChallenge() = default;
  CampaignChallenge(std::int32_t campaign, EnumList::ChallengeType kind, std::int32_t missionId, std::int32_t atStep,
                    std::int32_t playerValue) {
    InitializeWithCampaignId(campaign, kind, missionId, atStep, playerValue);
  }
  // A mission of a campaign's list, from the tables the list indexed once
  // (ChallengeTables::OfCampaign of the same campaign).
  CampaignChallenge(const ChallengeTables& tables, std::int32_t campaign, std::int32_t missionId, std::int32_t atStep,
                    std::int32_t playerValue) {
    InitializeWithCampaignId(tables, campaign, missionId, atStep, playerValue);
  }

  // Campaign 0 stops after the identity fields, the value staying 0. Only
  // common missions read detail, mission and progress rows, from the
  // campaign's numbered tables; the content row is the plain table's.
  void InitializeWithCampaignId(std::int32_t campaign, EnumList::ChallengeType kind, std::int32_t missionId,
                                std::int32_t atStep, std::int32_t playerValue);
  void InitializeWithCampaignId(const ChallengeTables& tables, std::int32_t campaign, std::int32_t missionId,
                                std::int32_t atStep, std::int32_t playerValue);
};

class CampaignBoardChallenge : public Challenge {
 public:
  std::int32_t campaignId = 0;  // the board's campaign manager
  bool IsCleared = false;       // set by the board page
  bool IsReceived = false;

  CampaignBoardChallenge() = default;
  CampaignBoardChallenge(std::int32_t campaignManagerId, std::int32_t challengeEventId, std::int32_t missionMasterId,
                         std::int32_t missionDetailId, std::int32_t challengeValue) {
    BoardCampaignInitialize(campaignManagerId, challengeEventId, missionMasterId, missionDetailId, challengeValue);
  }

  // A board panel is never IsValid. Its step is the panel record's current
  // step, or the detail row's target while the player has no panel record.
  void BoardCampaignInitialize(std::int32_t campaignManagerId, std::int32_t challengeEventId,
                               std::int32_t missionMasterId, std::int32_t missionDetailId, std::int32_t challengeValue);

  // The board's own rules; a caller holding the record as a plain Challenge
  // gets the base rules.
  bool CanReceiveReward() const { return IsCleared && !IsReceived; }
  bool IsReceivedReward() const { return IsReceived; }
};

}  // namespace Velmo::Logic

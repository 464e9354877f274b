/*
 * Fills Challenge records for missions that belong to a campaign, along two paths. A common
 * mission goes through ChallengeTables and the inherited Fill. A board panel reads its detail row,
 * the mission that row names and the content for that mission's type, then lays the player's panel
 * progress from the shared user data over the result.
 */
#include "player/logic/campaign_board.h"

#include <algorithm>
#include <string>

#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;

}  // namespace

// Builds the campaign's tables for this single mission. A caller with many missions should build
// them once and use the overload below.
void CampaignChallenge::InitializeWithCampaignId(std::int32_t campaign, EnumList::ChallengeType kind,
                                                 std::int32_t missionId, std::int32_t atStep,
                                                 std::int32_t playerValue) {
  InitializeWithCampaignId(ChallengeTables::OfCampaign(campaign, kind), campaign, missionId, atStep, playerValue);
}

void CampaignChallenge::InitializeWithCampaignId(const ChallengeTables& tables, std::int32_t campaign,
                                                 std::int32_t missionId, std::int32_t atStep,
                                                 std::int32_t playerValue) {
  type = tables.Type();
  eventId = 0;
  campaignId = campaign;
  // Fill only ever raises this flag, so it has to be cleared first; otherwise a reused record
  // could stay valid for a step that has no row.
  valid_ = false;
  masterId = missionId;
  if (campaign == 0) return;
  Fill(tables, tables.Mission(missionId), atStep, playerValue);
}

void CampaignBoardChallenge::BoardCampaignInitialize(std::int32_t campaignManagerId, std::int32_t challengeEventId,
                                                     std::int32_t missionMasterId, std::int32_t missionDetailId,
                                                     std::int32_t challengeValue) {
  campaignId = campaignManagerId;
  type = EnumList::ChallengeType::Board;
  masterId = missionMasterId;
  eventId = challengeEventId;
  valid_ = false;
  const ::DTO::DTOCampaignChallengeBoardMissionDetail detail =
      MasterDataAccessor::campaignChallengeBoardMissionDetail().Find(campaignManagerId, missionDetailId);
  detailId = missionDetailId;
  maxValue = detail.missionValue;
  rewardGroupId = detail.rewardGroupId;
  step = detail.missionValue;
  // Found through the detail row, so the detail must be read first. `missionMasterId` serves to
  // match the player's panel instead.
  const ::DTO::DTOCampaignChallengeBoardMission mission =
      MasterDataAccessor::campaignChallengeBoardMission().Find(detail.missionId);
  contentType = CopyText(mission.missionContentType);
  condition = CopyText(mission.missionCondition);
  // Needs `contentType` from the lines above, and overwrites `description`, so the placeholder can
  // only be filled afterwards.
  ApplyContent(ChallengeTables::OfEventContent(challengeEventId).Content(contentType));
  // The board's description fills its own placeholder here; the message
  // placeholders are left to Description().
  if (description) *description = ReplaceAll(description->str(), "[:condition:]", condition.value_or(std::string()));
  for (const auto& panel : Player::UserData::data().Campaign.Challenge.Board.Achieve.Panel)
    if (panel.missionId == missionMasterId) {
      // The first panel with this mission id wins, and its current step replaces the target set
      // above.
      receivedStep = panel.receivedStep;
      step = panel.currentStep;
      break;
    }
  // Progress is capped at the target: with a target of 10, a value of 14 becomes 10 and 4 stays 4.
  value = std::min(maxValue, challengeValue);
}

}  // namespace Velmo::Logic

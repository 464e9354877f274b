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

void CampaignChallenge::InitializeWithCampaignId(std::int32_t campaign, EnumList::ChallengeType kind,
                                                 std::int32_t missionId, std::int32_t atStep,
                                                 std::int32_t playerValue) {
  type = kind;
  eventId = 0;
  campaignId = campaign;
  valid_ = false;
  masterId = missionId;
  if (campaign == 0) return;
  if (kind == EnumList::ChallengeType::Common) {
    for (const auto& row : MasterData::TableRows(MasterDataAccessor::campaignChallengeCommonDetail(), campaign))
      if (row.challengeCommonId == missionId && TakeDetail(row.id, row.value, row.step, row.rewardGroupId, atStep))
        break;
    const ::DTO::DTOCampaignChallengeCommonType mission =
        MasterDataAccessor::campaignChallengeCommonType().Find(campaign, missionId);
    contentType = CopyText(mission.challengeContentType);
    condition = CopyText(mission.condition);
    // The campaign id of the progress record is not compared: the server
    // sends the records of the running campaigns only.
    for (const Player::UserCampaignChallengeCommon& record : Player::UserData::data().Campaign.Challenge.Common)
      if (record.challengeCommonId == missionId) {
        receivedStep = record.receivedStep;
        break;
      }
  }
  ApplyContent(false);
  value = std::min(maxValue, playerValue);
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
  const ::DTO::DTOCampaignChallengeBoardMission mission =
      MasterDataAccessor::campaignChallengeBoardMission().Find(detail.missionId);
  contentType = CopyText(mission.missionContentType);
  condition = CopyText(mission.missionCondition);
  ApplyContent(true);
  // The board's description fills its own placeholder here; the message
  // placeholders are left to Description().
  if (description) *description = ReplaceAll(*description, "[:condition:]", condition.value_or(std::string()));
  for (const auto& panel : Player::UserData::data().Campaign.Challenge.Board.Achieve.Panel)
    if (panel.missionId == missionMasterId) {
      receivedStep = panel.receivedStep;
      step = panel.currentStep;
      break;
    }
  value = std::min(maxValue, challengeValue);
}

}  // namespace Velmo::Logic

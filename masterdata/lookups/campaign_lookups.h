// What the campaign tables say is running now: challenge, freebie, voting,
// daily-lesson unlock, and lesson and work bonus campaigns, and the phases of
// one freebie or voting campaign. Each answer is a function of the rows,
// their file order and the server clock: a first-row lookup stops at the
// first row in file order that is in term; a list keeps file order and is
// new on every call. Terms are DateTimeUtil::IsInTerm, both ends inclusive,
// an empty or unreadable date open.
#pragma once

#include <vector>

#include "masterdata/records/campaign.h"
#include "masterdata/records/lesson.h"

// One namespace per table, named after it.
namespace Velmo::MasterData::Lookups {

namespace CampaignChallenge {
// Challenge campaigns (extra mission tabs) in term.
std::vector<::DTO::DTOCampaignChallenge> FetchInTermCampaigns();
}  // namespace CampaignChallenge

namespace CampaignFreebieManager {
// The freebie campaign shown now: the first row within [startAt,
// completedAt]; 0 when none.
int GetCurrentShowCampaignId();
}  // namespace CampaignFreebieManager

namespace CampaignVotingManager {
// Shown within [startAt, completedAt], playable within [canVoteAt,
// completedAt]; 0 or false when none.
int GetCurrentShowCampaignId();
int GetCurrentCanPlayCampaignId();
bool HasAnyCampaign();
}  // namespace CampaignVotingManager

namespace CampaignLessonDailyUnlock {
// Unlock rows in term, and the daily chapter of each in the same order:
// duplicates stay, and a chapter id without a row gives the empty chapter at
// its place.
std::vector<::DTO::DTOCampaignLessonDailyUnlock> FetchInTermChapters();
std::vector<::DTO::DTOLessonDailyChapter> FetchUnlockCapter();
}  // namespace CampaignLessonDailyUnlock

namespace CampaignLessonExtend {
// The lesson bonus running now; the empty record (id 0) when none.
::DTO::DTOCampaignLessonExtend FetchCurrentCampaign();
}  // namespace CampaignLessonExtend

namespace CampaignWorkExtend {
// Work bonus campaigns in term, and the first of them for one work (term
// first, then work); the empty record when none.
std::vector<::DTO::DTOCampaignWorkExtend> FetchInTermCampaigns();
::DTO::DTOCampaignWorkExtend FindInTermCampaignWithWorkId(int workId);
}  // namespace CampaignWorkExtend

}  // namespace Velmo::MasterData::Lookups

namespace DTO {

// The phases of one campaign row, each a term between two of its own dates;
// a shared date belongs to both phases it separates.
bool IsBeforeApplyTerm(const DTOCampaignFreebieManager& row);
bool IsApplyTerm(const DTOCampaignFreebieManager& row);
bool IsAggregatingTerm(const DTOCampaignFreebieManager& row);
bool IsResultTerm(const DTOCampaignFreebieManager& row);

bool IsBeforeVotingTerm(const DTOCampaignVotingManager& row);
bool IsVotingTerm(const DTOCampaignVotingManager& row);
bool IsAggregatingTerm(const DTOCampaignVotingManager& row);
bool IsResultTerm(const DTOCampaignVotingManager& row);

}  // namespace DTO

/*
 * Answers which campaigns are running by scanning a campaign table in file order and testing two
 * date columns of each row. Two templates carry most of the scans, one collecting the passing rows
 * and one stopping at the first id; the lookups supply the table and the pair of dates. Nothing is
 * cached here, so each call evaluates the terms again. The phase tests at the end work on a row
 * the caller already holds.
 */
#include "masterdata/lookups/campaign_lookups.h"

#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::Lookups {

namespace {

using DateTimeUtil::IsInTerm;
using Game::MasterDataAccessor;

// The rows of a table whose [start, end] holds now, in file order.
template <class TAccessor, class Pass>
std::vector<typename TAccessor::ValueType> InTerm(TAccessor& accessor, Pass pass) {
  // Passing rows are copied, so the caller may keep or change the list without touching the table.
  std::vector<typename TAccessor::ValueType> rows;
  for (const auto& row : TableRows(accessor))
    if (pass(row)) rows.push_back(row);
  return rows;
}

// The id of the first row that passes; 0 when none does.
template <class TAccessor, class Pass>
int FirstId(TAccessor& accessor, Pass pass) {
  for (const auto& row : TableRows(accessor))
    if (pass(row)) return row.id;
  // Callers read 0 as "no campaign", so a row whose own id is 0 could not be told apart from none.
  return 0;
}

}  // namespace

std::vector<::DTO::DTOCampaignChallenge> CampaignChallenge::FetchInTermCampaigns() {
  return InTerm(MasterDataAccessor::campaignChallenge(),
                [](const ::DTO::DTOCampaignChallenge& row) { return IsInTerm(row.startAt, row.endAt); });
}

int CampaignFreebieManager::GetCurrentShowCampaignId() {
  // The window closes at completedAt, not endAt, so a campaign stays current through its
  // aggregating and result phases.
  return FirstId(MasterDataAccessor::campaignFreebieManager(),
                 [](const ::DTO::DTOCampaignFreebieManager& row) { return IsInTerm(row.startAt, row.completedAt); });
}

int CampaignVotingManager::GetCurrentShowCampaignId() {
  return FirstId(MasterDataAccessor::campaignVotingManager(),
                 [](const ::DTO::DTOCampaignVotingManager& row) { return IsInTerm(row.startAt, row.completedAt); });
}

int CampaignVotingManager::GetCurrentCanPlayCampaignId() {
  // Opens at canVoteAt, later than the shown window when canVoteAt follows startAt; in between,
  // the campaign has a shown id but no playable one.
  return FirstId(MasterDataAccessor::campaignVotingManager(),
                 [](const ::DTO::DTOCampaignVotingManager& row) { return IsInTerm(row.canVoteAt, row.completedAt); });
}

bool CampaignVotingManager::HasAnyCampaign() {
  // Same window as GetCurrentCanPlayCampaignId, but the answer does not depend on the row's id. A
  // campaign that is shown but not yet open for votes does not count.
  for (const auto& row : TableRows(MasterDataAccessor::campaignVotingManager()))
    if (IsInTerm(row.canVoteAt, row.completedAt)) return true;
  return false;
}

std::vector<::DTO::DTOCampaignLessonDailyUnlock> CampaignLessonDailyUnlock::FetchInTermChapters() {
  return InTerm(MasterDataAccessor::campaignLessonDailyUnlock(),
                [](const ::DTO::DTOCampaignLessonDailyUnlock& row) { return IsInTerm(row.startAt, row.endAt); });
}

std::vector<::DTO::DTOLessonDailyChapter> CampaignLessonDailyUnlock::FetchUnlockCapter() {
  std::vector<::DTO::DTOLessonDailyChapter> chapters;
  // The terms are evaluated afresh here, so the result lines up by position with an earlier
  // FetchInTermChapters list only if no term began or ended in between.
  for (const ::DTO::DTOCampaignLessonDailyUnlock& row : FetchInTermChapters())
    chapters.push_back(MasterDataAccessor::lessonDailyChapter().Find(row.chapterId));
  return chapters;
}

::DTO::DTOCampaignLessonExtend CampaignLessonExtend::FetchCurrentCampaign() {
  // When terms overlap, the row nearer the top of the file wins, whatever its dates.
  for (const auto& row : TableRows(MasterDataAccessor::campaignLessonExtend()))
    if (IsInTerm(row.startAt, row.endAt)) return row;
  return {};
}

std::vector<::DTO::DTOCampaignWorkExtend> CampaignWorkExtend::FetchInTermCampaigns() {
  return InTerm(MasterDataAccessor::campaignWorkExtend(),
                [](const ::DTO::DTOCampaignWorkExtend& row) { return IsInTerm(row.startAt, row.endAt); });
}

::DTO::DTOCampaignWorkExtend CampaignWorkExtend::FindInTermCampaignWithWorkId(int workId) {
  // Both conditions are tested on the same row, so an earlier in-term campaign for another work
  // does not hide the one asked for.
  for (const auto& row : TableRows(MasterDataAccessor::campaignWorkExtend()))
    if (IsInTerm(row.startAt, row.endAt) && row.workId == workId) return row;
  return {};
}

}  // namespace Velmo::MasterData::Lookups

namespace DTO {

using Velmo::MasterData::DateTimeUtil::IsInTerm;

// The four phases chain startAt, applyAt, endAt, aggregatedAt and completedAt. At exactly applyAt
// both this test and IsApplyTerm hold, so the order in which a caller asks decides the phase. An
// empty applyAt leaves both sides open there: the two tests then overlap from startAt to endAt.
bool IsBeforeApplyTerm(const DTOCampaignFreebieManager& row) { return IsInTerm(row.startAt, row.applyAt); }
bool IsApplyTerm(const DTOCampaignFreebieManager& row) { return IsInTerm(row.applyAt, row.endAt); }
bool IsAggregatingTerm(const DTOCampaignFreebieManager& row) { return IsInTerm(row.endAt, row.aggregatedAt); }
bool IsResultTerm(const DTOCampaignFreebieManager& row) { return IsInTerm(row.aggregatedAt, row.completedAt); }

bool IsBeforeVotingTerm(const DTOCampaignVotingManager& row) { return IsInTerm(row.startAt, row.canVoteAt); }
// Ends at endAt, while GetCurrentCanPlayCampaignId runs on to completedAt, so a campaign found by
// that lookup can already be past its voting phase.
bool IsVotingTerm(const DTOCampaignVotingManager& row) { return IsInTerm(row.canVoteAt, row.endAt); }
bool IsAggregatingTerm(const DTOCampaignVotingManager& row) { return IsInTerm(row.endAt, row.aggregatedAt); }
bool IsResultTerm(const DTOCampaignVotingManager& row) { return IsInTerm(row.aggregatedAt, row.completedAt); }

}  // namespace DTO

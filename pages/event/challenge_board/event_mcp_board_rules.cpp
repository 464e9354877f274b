/*
 * Derives the state of the challenge board by joining the event's board tables with the player's
 * event records. A panel row leads to a mission step, the step to a mission, and the mission to
 * the player's record; the board's own record tells whether the centre reward was taken. Nothing
 * is cached: each call reads tables and records again, so results follow the data of that moment.
 * A failed lookup yields a default-built row instead of an error.
 */
#include "pages/event/challenge_board/event_mcp_board_rules.h"

#include <algorithm>

#include "masterdata/event/generated/event_tables_mcp.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_state.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::EventChallengeBoard {

namespace {

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

::DTO::DTOChallengeCommonDetail DetailOf(std::int32_t eventId, std::int32_t detailId) {
  for (const ::DTO::DTOChallengeCommonDetail& row : Events().ChallengeCommonDetailAll(eventId)) {
    if (row.id == detailId) return row;
  }
  return {};
}

// The player's records in the event (a copy; empty for an event of no kind).
Logic::EventUser PlayerOf(std::int32_t eventId) { return Player::UserData::Event().GetModule(eventId).User; }

Player::UserChallengeCommon MissionRecord(std::int32_t eventId, std::int32_t missionId) {
  // The loop runs over a part of a temporary copy. That copy lives until the loop ends only
  // because the path to the list is plain member access; a function call returning a reference in
  // between could leave the loop with a dead list.
  for (const Player::UserChallengeCommon& record : PlayerOf(eventId).Challenge.Achieve.Common) {
    if (record.challengeCommonId == missionId) return record;
  }
  return {};
}

}  // namespace

Logic::Challenge PanelChallenge(std::int32_t eventId, std::int32_t boardId, std::int32_t panelId) {
  ::DTO::DTOEventMcpChallengeBoardPanel panel;
  for (const auto& row : Events().ChallengeBoardPanelAll(eventId, boardId)) {
    if (row.id == panelId) panel = row;
  }
  // If panel 4 names detail 12, and detail 12 is step 2 of mission 3, the progress comes from the
  // player's record of mission 3 and the challenge is built for step 2.
  const ::DTO::DTOChallengeCommonDetail detail = DetailOf(eventId, panel.challengeDetailId);
  const Player::UserChallengeCommon record = MissionRecord(eventId, detail.challengeCommonId);
  return Logic::Challenge(eventId, EnumList::ChallengeType::Common, detail.challengeCommonId, detail.step,
                          record.value);
}

bool IsBoardReceived(std::int32_t eventId, std::int32_t boardId) {
  // The copy needs a name here, since `boards` refers into it and both iterators must come from
  // the same list.
  const Logic::EventUser user = PlayerOf(eventId);
  const auto& boards = user.Challenge.Board.Common;
  return std::any_of(boards.begin(), boards.end(),
                     [boardId](const auto& record) { return record.boardId == boardId && !record.receivedAt.empty(); });
}

Logic::Challenge CenterChallenge(std::int32_t eventId, std::int32_t boardId, std::int32_t achieved,
                                 const std::string& conditionKey) {
  Logic::Challenge challenge;
  std::int32_t rewardGroupId = 0;
  for (const auto& row : Events().ChallengeBoardAll(eventId)) {
    if (row.id == boardId) rewardGroupId = row.rewardGroupId;
  }
  challenge.value = achieved;
  // The target is the number of panel rows: with 9 rows and 7 achieved the centre stands at 7 of
  // 9. It has a single step, so the received step is 0 or 1.
  challenge.maxValue = static_cast<std::int32_t>(Events().ChallengeBoardPanelAll(eventId, boardId).size());
  challenge.step = 1;
  challenge.receivedStep = IsBoardReceived(eventId, boardId) ? 1 : 0;
  challenge.rewardGroupId = rewardGroupId;
  challenge.description = conditionKey;
  return challenge;
}

bool IsReceivedAllRewards(std::int32_t eventId, std::int32_t boardId) {
  for (const auto& panel : Events().ChallengeBoardPanelAll(eventId, boardId)) {
    const ::DTO::DTOChallengeCommonDetail detail = DetailOf(eventId, panel.challengeDetailId);
    // The comparison uses the panel's own step: for a panel of step 3, a record with received step
    // 2 fails and one with 3 passes. A board without panel rows is decided by the centre record
    // alone.
    if (MissionRecord(eventId, detail.challengeCommonId).receivedStep < detail.step) return false;
  }
  return IsBoardReceived(eventId, boardId);
}

// By position: the board after the last completely received one. (Taking
// the received board's id as the index, clamped, agrees only while the ids
// run 1, 2, 3... in table order.)
int FirstBoardIndex(std::int32_t eventId, const std::vector<int>& boardIds) {
  if (boardIds.empty()) return 0;
  const int last = static_cast<int>(boardIds.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    // The scan ends at the first incomplete board, whatever follows it. For ids 5, 7, 9 with 5 and
    // 9 complete the result is 1, an index and not the id 7.
    if (!IsReceivedAllRewards(eventId, boardIds[i])) return i;
  }
  return last;
}

}  // namespace Velmo::Pages::EventChallengeBoard

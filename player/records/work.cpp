/*
 * Answers look-ups over the player's work and encore records and finds their master rows. The list
 * methods of Work and Encore build base-class pointers to the stored records, and the look-ups in
 * BaseWork scan those lists, so one set of code serves both families. The pointers own nothing and
 * dangle once the record vector reallocates or is destroyed. Validity is tested against the game
 * clock on each call.
 */
#include "player/records/work.h"

#include "engine/core/date_time.h"
#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"

namespace Velmo::Logic {

namespace {

// A time test of the player's state: an empty or unreadable time is false,
// and a time equal to now is over.
bool IsAfterNow(const std::string& text) {
  if (text.empty()) return false;
  std::optional<Engine::DateTime> time = Engine::DateTime::Parse(text);
  return time && Game::GameDateTime::Now() < *time;
}

template <class Record, class Base>
std::vector<const Base*> Pointers(const std::vector<Record>& records) {
  std::vector<const Base*> out;
  out.reserve(records.size());
  // The loop variable must stay a reference: a copy would leave pointers to a dead local.
  for (const Record& record : records) out.push_back(&record);
  return out;
}

}  // namespace

bool BaseWorkScore::IsProgressing() const { return score > 0 && IsAfterNow(expireAt); }

bool EncoreStage::IsValid() const { return IsAfterNow(endAt); }

const BaseWorkScore* BaseWork::GetScore(std::int32_t workId) const {
  for (const BaseWorkScore* record : ScoreList()) {
    if (record->WorkId() == workId) return record;
  }
  return nullptr;
}

const BaseWorkStage* BaseWork::GetStage(std::int32_t workId) const {
  for (const BaseWorkStage* record : StageList()) {
    if (record->WorkId() == workId) return record;
  }
  return nullptr;
}

const BaseWorkStatus* BaseWork::GetStatus() const {
  const std::vector<const BaseWorkStatus*> list = StatusList();
  // The list ends with this call, but its pointer refers to a stored record and outlives it.
  return list.empty() ? nullptr : list.front();
}

std::int32_t BaseWork::GetNextLevel(std::int32_t workId) const {
  const BaseWorkStage* stage = GetStage(workId);
  if (!stage) return 1;
  // Completion is tested first: isComplete 1 with nextLevel 7 gives 50, isComplete 0 gives 7.
  if (stage->isComplete == 1) return 50;
  return stage->nextLevel;
}

std::vector<const BaseWorkScore*> Work::ScoreList() const { return Pointers<WorkScore, BaseWorkScore>(Score); }
std::vector<const BaseWorkStage*> Work::StageList() const { return Pointers<WorkStage, BaseWorkStage>(Stage); }
std::vector<const BaseWorkStatus*> Work::StatusList() const { return Pointers<WorkStatus, BaseWorkStatus>(Status); }

::DTO::DTOWork Work::GetDTOWorkMaster(std::int32_t workId, std::int32_t eventId, bool isEncore) {
  // An event id of 0 or below selects the plain table, where isEncore plays no part.
  if (eventId < 1) return Game::MasterDataAccessor::work().Find(workId);
  for (const ::DTO::DTOWork& row : EventMasterRules::Get().WorkAll(eventId, isEncore)) {
    if (row.id == workId) return row;
  }
  return {};
}

::DTO::DTOWorkStage Work::GetDTOWorkStageMaster(std::int32_t workId, std::int32_t eventId, std::int32_t level,
                                                bool isEncore) {
  if (eventId < 1) return Game::MasterDataAccessor::workStage().Find(workId, level);
  for (const ::DTO::DTOWorkStage& row : EventMasterRules::Get().WorkStageAll(eventId, workId, isEncore)) {
    // A stage row's id is matched against the level, so level 3 picks the row with id 3.
    if (row.id == level) return row;
  }
  return {};
}

std::vector<const BaseWorkScore*> Encore::ScoreList() const { return Pointers<EncoreScore, BaseWorkScore>(Score); }
std::vector<const BaseWorkStage*> Encore::StageList() const { return Pointers<EncoreStage, BaseWorkStage>(Stage); }
std::vector<const BaseWorkStatus*> Encore::StatusList() const { return Pointers<EncoreStatus, BaseWorkStatus>(Status); }

bool Encore::HasAnyEncore() const {
  for (const EncoreStage& stage : Stage) {
    if (stage.IsValid()) return true;
  }
  return false;
}

std::optional<std::string> Encore::EncoreEndAt() const {
  for (const EncoreStage& stage : Stage) {
    if (stage.IsValid()) return stage.endAt;
  }
  return std::nullopt;
}

// Scans in the same order as EncoreEndAt, so both describe the same first valid stage unless one
// expires between the calls; 0 means none is valid.
std::int32_t Encore::EncoreWorkId() const {
  for (const EncoreStage& stage : Stage) {
    if (stage.IsValid()) return stage.encoreId;
  }
  return 0;
}

}  // namespace Velmo::Logic

// The player's work and encore records: scores, stage levels and the running
// work, for the plain works (the player record's `Work`) and for each
// event's works and encores. Both families answer the same look-ups by work
// id; an encore is addressed by its encore id wherever a work id is asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "masterdata/records/work.h"

namespace Velmo::Logic {

struct BaseWorkScore {
  virtual ~BaseWorkScore() = default;
  std::int32_t id = 0;
  std::int32_t score = 0;
  std::string expireAt;  // until when the record runs

  virtual std::int32_t WorkId() const = 0;
  virtual bool IsEncore() const = 0;
  // A score above 0 whose readable expiry lies after the server's now.
  bool IsProgressing() const;
};
BOOST_DESCRIBE_STRUCT(BaseWorkScore, (), (id, score, expireAt))

struct BaseWorkStage {
  virtual ~BaseWorkStage() = default;
  std::int32_t id = 0;
  std::int32_t nextLevel = 0;
  std::int32_t isComplete = 0;
  std::string receivedAt;  // when the work's reward was received; empty while not
  std::string endAt;       // end of an encore's validity

  virtual std::int32_t WorkId() const = 0;
  virtual bool IsEncore() const = 0;
  bool IsReceivedReward() const { return !receivedAt.empty(); }
};
BOOST_DESCRIBE_STRUCT(BaseWorkStage, (), (id, nextLevel, isComplete, receivedAt, endAt))

struct BaseWorkStatus {
  virtual ~BaseWorkStatus() = default;
  std::int32_t id = 0;
  std::int32_t deckNo = 0;
  std::int32_t usedAp = 0;
  std::int32_t useEventItemId = 0;
  std::int32_t status = 0;  // above 0 while the work runs

  virtual std::int32_t WorkId() const = 0;
  virtual bool IsEncore() const = 0;
  bool IsUseEventItem() const { return useEventItemId != 0; }
};
BOOST_DESCRIBE_STRUCT(BaseWorkStatus, (), (id, deckNo, usedAp, useEventItemId, status))

#define VELMO_WORK_RECORD(Name, Base, KeyField, Encore) \
  struct Name : Base { \
    std::int32_t KeyField = 0; \
    std::int32_t WorkId() const override { return KeyField; } \
    bool IsEncore() const override { return Encore; } \
  }; \
  BOOST_DESCRIBE_STRUCT(Name, (Base), (KeyField))

VELMO_WORK_RECORD(WorkScore, BaseWorkScore, workId, false)
VELMO_WORK_RECORD(WorkStage, BaseWorkStage, workId, false)
VELMO_WORK_RECORD(WorkStatus, BaseWorkStatus, workId, false)
VELMO_WORK_RECORD(EncoreScore, BaseWorkScore, encoreId, true)
VELMO_WORK_RECORD(EncoreStatus, BaseWorkStatus, encoreId, true)

#undef VELMO_WORK_RECORD

struct EncoreStage : BaseWorkStage {
  std::int32_t encoreId = 0;
  std::int32_t WorkId() const override { return encoreId; }
  bool IsEncore() const override { return true; }
  // A readable end after the server's now.
  bool IsValid() const;
};
BOOST_DESCRIBE_STRUCT(EncoreStage, (BaseWorkStage), (encoreId))

struct EncoreRewardStatus : EncoreStatus {
  std::int32_t clearCount = 0;
  std::string confirmedAt;
  bool HasReceivedReward() const { return !confirmedAt.empty(); }
};
BOOST_DESCRIBE_STRUCT(EncoreRewardStatus, (EncoreStatus), (clearCount, confirmedAt))

class BaseWork {
 public:
  virtual ~BaseWork() = default;
  // New lists of the stored records, in order: editing a record through
  // them edits the stored one.
  virtual std::vector<const BaseWorkScore*> ScoreList() const = 0;
  virtual std::vector<const BaseWorkStage*> StageList() const = 0;
  virtual std::vector<const BaseWorkStatus*> StatusList() const = 0;

  const BaseWorkScore* GetScore(std::int32_t workId) const;
  const BaseWorkStage* GetStage(std::int32_t workId) const;
  // The running work or encore: the first status record.
  const BaseWorkStatus* GetStatus() const;
  // 1 for a work never played, 50 once complete, else the next level.
  std::int32_t GetNextLevel(std::int32_t workId) const;
};

class Work : public BaseWork {
 public:
  std::vector<WorkScore> Score;
  std::vector<WorkStage> Stage;
  std::vector<WorkStatus> Status;

  std::vector<const BaseWorkScore*> ScoreList() const override;
  std::vector<const BaseWorkStage*> StageList() const override;
  std::vector<const BaseWorkStatus*> StatusList() const override;

  // The work's master row, from the plain table or the event's works (or
  // encores); an all-empty row when there is none.
  static ::DTO::DTOWork GetDTOWorkMaster(std::int32_t workId, std::int32_t eventId, bool isEncore);
  static ::DTO::DTOWorkStage GetDTOWorkStageMaster(std::int32_t workId, std::int32_t eventId, std::int32_t level,
                                                   bool isEncore);
};
BOOST_DESCRIBE_STRUCT(Work, (), (Score, Stage, Status))

class Encore : public BaseWork {
 public:
  std::vector<EncoreScore> Score;
  std::vector<EncoreStage> Stage;
  std::vector<EncoreStatus> Status;
  std::vector<EncoreRewardStatus> Reward;

  std::vector<const BaseWorkScore*> ScoreList() const override;
  std::vector<const BaseWorkStage*> StageList() const override;
  std::vector<const BaseWorkStatus*> StatusList() const override;

  bool HasAnyEncore() const;
  std::optional<std::string> EncoreEndAt() const;
  std::int32_t EncoreWorkId() const;
};
BOOST_DESCRIBE_STRUCT(Encore, (), (Score, Stage, Status, Reward))

}  // namespace Velmo::Logic

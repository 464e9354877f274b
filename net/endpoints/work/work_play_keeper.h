// Where the work endpoints leave their answers for the work result page:
// the saved plays, which live in the app settings record above this layer.
// The regular works and the event works each have a play of their own, so
// each has its own keeper. The app installs them at start-up; without one
// the answers are merged into the store and nothing is kept for a result
// page.
#pragma once

#include <memory>
#include <vector>

#include "net/endpoints/response_base.h"
#include "net/endpoints/work/work_response.h"

namespace Velmo::API {

class IWorkPlayKeeper {
 public:
  virtual ~IWorkPlayKeeper() = default;
  // A start, skip or end answer: the play keeps the user tables and the
  // extra record, in memory until the work pages next write the record.
  virtual void KeepAnswer(WorkResponse::User user, const Extra& extra) = 0;
  // A skip or end answer's rewards.
  virtual void KeepReward(const std::vector<Logic::Reward>& reward) = 0;
  // A retire answer: the play state is cleared and the record written now.
  virtual void ClearPlay() = 0;
};

class WorkPlayKeeper {
 public:
  static void Set(std::shared_ptr<IWorkPlayKeeper> keeper);
  // None when nothing is installed.
  static IWorkPlayKeeper* Get();
  // The keeper of the event works' play.
  static void SetEventKeeper(std::shared_ptr<IWorkPlayKeeper> keeper);
  static IWorkPlayKeeper* EventKeeper();
};

}  // namespace Velmo::API

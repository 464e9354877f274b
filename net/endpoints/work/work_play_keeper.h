// Where the work endpoints leave their answers for the work result page:
// the saved play of the regular works, which lives in the app settings
// record above this layer. The app installs its keeper when the record
// comes up; without one the answers are merged into the store and nothing
// is kept for a result page.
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
};

}  // namespace Velmo::API

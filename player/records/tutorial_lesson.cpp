/*
 * Looks up a tutorial stage's master row lazily; the const call writes a mutable member, so
 * threads sharing a stage need a lock.
 */
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/records/progress.h"

namespace Velmo::Logic {

const ::DTO::DTOTutorialLesson& TutorialLesson::Master() const {
  if (master_.id < 1) master_ = Game::MasterDataAccessor::tutorialLesson().Find(masterId);
  return master_;
}

}  // namespace Velmo::Logic

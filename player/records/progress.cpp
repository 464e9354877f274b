/*
 * Fetches a daily or main stage's master row on demand and keeps a copy in the stage; after a hit,
 * changing masterId still returns the kept row.
 */
#include "player/records/progress.h"

#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Logic {

const ::DTO::DTOLessonDaily& DailyLesson::Master() const {
  if (master_.id < 1) master_ = Game::MasterDataAccessor::lessonDaily().Find(masterId);
  return master_;
}

const ::DTO::DTOLessonMain& MainLesson::Master() const {
  if (master_.id < 1) master_ = Game::MasterDataAccessor::lessonMain().Find(masterId);
  return master_;
}

}  // namespace Velmo::Logic

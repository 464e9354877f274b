#include "player/records/progress.h"

#include "masterdata/master_data_accessor.h"
#include "masterdata/catalogue/lesson_accessors.h"

namespace Velmo::Logic {

const ::DTO::DTOLessonDaily& DailyLesson::Master() const {
  if (master_.id < 1) master_ = Game::MasterDataAccessor::lessonDaily().Find(masterId);
  return master_;
}

}  // namespace Velmo::Logic
